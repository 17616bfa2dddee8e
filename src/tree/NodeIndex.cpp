#include "NodeIndex.h"

#include "fillTree.h"

#include <limits>

namespace {
// The id of a key written as the DVD prefix and QString::number(id) of an id
// from 0 up, -1 for any other key: each such key names one id and back.
qint32 dvdID(const QString& key) {
    if (!key.startsWith(kDVDNodePrefix))
        return -1;
    const QStringView digits = QStringView(key).mid(kDVDNodePrefix.size());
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
} // namespace

void NodeIndex::insert(const QString& key, TreeNode* node) {
    const qint32 id = dvdID(key);
    if (id >= 0)
        m_byID.insert(id, node);
    else
        m_byText.insert(key, node);
}

void NodeIndex::remove(const QString& key) {
    const qint32 id = dvdID(key);
    if (id >= 0)
        m_byID.remove(id);
    else
        m_byText.remove(key);
}

TreeNode* NodeIndex::find(const QString& key) const {
    const qint32 id = dvdID(key);
    return id >= 0 ? m_byID.value(id, nullptr) : m_byText.value(key, nullptr);
}

void NodeIndex::clear() {
    m_byID.clear();
    m_byText.clear();
}
