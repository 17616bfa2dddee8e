/*
 * Keeps image keys in one list for the whole process, so nodes can store a small number instead of
 * the text, and turns DVD node keys back into ids.
 */
#include "TreeNode.h"

#include <QStringList>
#include <limits>

namespace {
QStringList& imageKeys() {
    // Slot 0 is an empty key, so a node whose imageKey was never set reads back an empty image.
    static QStringList keys{QString()};
    return keys;
}
} // namespace

quint16 imageNumber(const QString& image) {
    QStringList& keys = imageKeys();
    const qsizetype known = keys.indexOf(image);
    if (known >= 0)
        return quint16(known);
    keys.append(image);
    return quint16(keys.size() - 1);
}

const QString& imageOfNumber(quint16 number) {
    return imageKeys().at(number);
}

qint32 dvdIdOfKey(const QString& key) {
    if (!key.startsWith(kDiscNodePrefix))
        return -1;
    const QStringView digits = QStringView(key).mid(kDiscNodePrefix.size());
    // Leading zeros are refused, so "Node_007" stays a text key and each id has exactly one key.
    // Ten digits fit in a qint64 without overflow, and ids above 2147483647 give -1.
    if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == u'0'))
        return -1;
    qint64 id = 0;
    for (QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return -1;
        id = id * 10 + (digit.unicode() - u'0');
    }
    return id <= std::numeric_limits<qint32>::max() ? qint32(id) : -1;
}
