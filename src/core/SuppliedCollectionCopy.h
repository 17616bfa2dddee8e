#pragma once

#include <QString>

// Copies the supplied collection to the user's collection file, creating its
// folder: the bytes go to a temporary file beside the target, reach the disk
// and are then renamed, so a failed copy leaves no half-made file. An
// existing target is never replaced. Returns a message for the user, empty on
// success.
QString copySuppliedCollection(const QString& suppliedFile, const QString& targetFile);

// Makes a new collection at the file from the schema itself, with the
// supplied lookup rows and no DVDs, so no supplied file is needed: it is laid
// out in a temporary file beside the target and then renamed, in the same
// safe way as the copy. An existing target is never replaced. Returns a
// message for the user, empty on success.
QString makeNewCollection(const QString& targetFile);
