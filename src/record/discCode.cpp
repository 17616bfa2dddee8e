/*
 * Helpers for the current DVD: an id's position in a lookup id list, and the newest DVD's id with
 * its message.
 */
#include "discCode.h"

#include "Session.h"

#include <QCoreApplication>

qint16 findItemIndex(const QVector<qint32>& ids, qint16 count, qint32 id) {
    // Position 0 is skipped, and k < ids.size() keeps a count larger than the vector inside it.
    for (qint16 k = 1; k <= count && k < ids.size(); ++k)
        if (ids.at(k) == id)
            return k;
    return -1;
}

qint32 setLatestDisc(Session& global) {
    return global.database.discStore.newestId();
}

QString noLatestDiscMessage() {
    return QCoreApplication::translate(
        "CurrentDisc", "Error: Your database seems to be corrupted, no records found "
                       "for clsDVD.setLatestDVD");
}
