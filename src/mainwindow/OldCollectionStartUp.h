#pragma once

#include "OldCollection.h"

#include <functional>

enum class OldCollectionOutcome {
    NotOld,    // not a collection of the older Access layout: start as ever
    Converted, // converted: start on the new file
    Declined,  // the user said No: start as ever, which refuses the file
    Failed,    // the conversion failed and was reported: end start-up
};

// When the collection file is an Access collection of the older layout,
// asks whether to convert it and does so on Yes.
OldCollectionOutcome offerOldCollectionConversion(const QString& collectionFile);

// How start-up reads an older collection; tests give a source of their own.
using OldCollectionOpener = std::function<std::unique_ptr<OldCollectionReader>(const QString&)>;
// An empty opener restores the Access reader.
void setOldCollectionOpener(OldCollectionOpener opener);
