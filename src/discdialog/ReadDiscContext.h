#pragma once

#include "DvdProposal.h"

#include <QString>
#include <functional>
#include <optional>

// What the read-from-disc dialog asks of the collection it writes into.
struct ReadDiscContext {
    struct KnownDisc {
        qint32 id = 0;
        QString title;
    };
    // The fields the facts give values for, against the DVD being filled.
    std::function<DvdProposal(const DvdFacts&)> propose;
    // The DVD already holding a disc of this identity, if any.
    std::function<std::optional<KnownDisc>(const QByteArray& discId)> knownDisc;
    // A field's caption and a value as the pages show it.
    std::function<QString(const DiscColumn&)> caption;
    std::function<QString(const DiscColumn&, const QVariant&)> valueText;
    // Add from Disc: whether a new DVD may take this title (the duplicate
    // question); false keeps the dialog open on its title.
    std::function<bool(const QString& title)> acceptTitle;
};
