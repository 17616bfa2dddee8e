#pragma once

#include "OldCollection.h"

#include <QCoreApplication>

// The name the original Access file keeps after its conversion, beside the
// converted collection: "Reelbox (Access).mdb" for "Reelbox.mdb".
QString keptAccessFileName(const QString& collectionFile);

// Writes the older collection as a new collection file at target (which
// must not exist): the lookup rows and every DVD with their own ids, the
// pictures taken out of their OLE wrappers. Returns a message for the user,
// empty on success; on failure the target is removed.
QString writeConvertedCollection(OldCollectionReader& reader, const QString& target);

// Converts the Access collection file in place: the new collection is
// written under a temporary name beside it, and only when complete the
// original is renamed to keptAccessFileName() and the new file takes the
// collection's name. Any failure removes the temporary file and leaves the
// original where and as it was. Returns a message, empty on success.
QString convertOldCollection(OldCollectionReader& reader, const QString& collectionFile);
