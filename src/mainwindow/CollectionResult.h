#pragma once

#include <QString>

// The outcome of opening a collection: the message for the user when it
// could not be opened, empty when it was.
struct CollectionResult {
    QString errorMessage;

    bool ok() const { return errorMessage.isEmpty(); }
};
