/*
 * Turns SQLite result codes into the refusals a user can mend, and words each refusal as a
 * translated message whose last part is the caller's retry text.
 */
#include "WriteResult.h"

#include "DiscColumns.h"

#include <QCoreApplication>
#include <sqlite3.h>

QString WriteResult::message(const QString& retry) const {
    // No refusal means the write was stored, so there is nothing to tell.
    if (!m_refusal)
        return QString();
    switch (*m_refusal) {
    case WriteRefusal::DiskFull:
        return QCoreApplication::translate(
                   "WriteResult",
                   "The change could not be saved: the disk is full. Free some space, then %1")
            .arg(retry);
    case WriteRefusal::ReadOnly:
        return QCoreApplication::translate(
                   "WriteResult", "The change could not be saved: the collection file or its "
                                  "folder is read-only. Make them writable, then %1")
            .arg(retry);
    case WriteRefusal::InUse:
        return QCoreApplication::translate(
                   "WriteResult", "The change could not be saved: another program is using the "
                                  "collection. Close that program or wait a moment, then %1")
            .arg(retry);
    case WriteRefusal::DiskError:
        return QCoreApplication::translate(
                   "WriteResult", "The change could not be saved: the disk reported an error "
                                  "while writing (it may be full or removed). Check the disk, "
                                  "then %1")
            .arg(retry);
    case WriteRefusal::Title:
        return QCoreApplication::translate(
                   "WriteResult", "The change could not be saved: a DVD's title must have 1 to "
                                  "%2 characters. Mend the title, then %1")
            .arg(retry, QString::number(mostTitleCharacters()));
    case WriteRefusal::Changed:
        return QCoreApplication::translate(
                   "WriteResult", "The change could not be saved: another program has changed "
                                  "this DVD's loan or wish list entry since it was shown. It is "
                                  "shown again as the file holds it; %1")
            .arg(retry);
    // The collection is reopened from the new file, so this message takes no retry text.
    case WriteRefusal::Replaced:
        return QCoreApplication::translate(
            "WriteResult", "The change could not be saved: another program has put another file "
                           "in the place of the collection file since it was opened (a backup "
                           "restored, perhaps). The collection is now opened again from that "
                           "file; make the change again if it is still needed.");
    }
    // Reached only if the refusal holds a value that none of the cases above names, since the
    // switch has no default.
    return QString();
}

// An I/O error while writing, syncing or truncating is most often a full or
// removed medium; the journal rolls the write back, so the file stays whole
// and the write can be tried again. Errors while reading, and the codes of a
// damaged file, are not mended by the user and stay fatal.
std::optional<WriteRefusal> writeRefusalOf(int resultCode) {
    // These extended codes are matched exactly first: SQLITE_READONLY_DBMOVED shares its low byte
    // with SQLITE_READONLY and would otherwise count as ReadOnly, and the listed write-side I/O
    // codes share SQLITE_IOERR with reading errors, which must stay fatal.
    switch (resultCode) {
    case SQLITE_READONLY_DBMOVED:
        return WriteRefusal::Replaced;
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_DELETE:
        return WriteRefusal::DiskError;
    default:
        break;
    }
    // Masking with 0xff keeps the primary code, so any extended code of SQLITE_BUSY, for example,
    // counts as InUse.
    switch (resultCode & 0xff) {
    case SQLITE_FULL:
        return WriteRefusal::DiskFull;
    case SQLITE_READONLY:
    // A file that cannot be opened for the write is reported as read-only.
    case SQLITE_CANTOPEN:
        return WriteRefusal::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return WriteRefusal::InUse;
    default:
        // Every other code, SQLITE_IOERR_READ included, is not one the user can mend.
        return std::nullopt;
    }
}
