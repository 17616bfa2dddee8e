#include "NodeIndex.h"

#include "TreeNode.h"

#include <limits>

qint32 dvdIdOfKey(const QString& key) {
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

void NodeIndex::insert(TreeNode* node) {
    if (node->isDVD())
        m_byID.insert(node->id, node);
    else
        m_byText.insert(node->name, node);
}

void NodeIndex::remove(const TreeNode* node) {
    if (node->isDVD())
        m_byID.remove(node->id);
    else
        m_byText.remove(node->name);
}

TreeNode* NodeIndex::find(qint32 id) const {
    return m_byID.value(id, nullptr);
}

TreeNode* NodeIndex::find(const QString& key) const {
    const qint32 id = dvdIdOfKey(key);
    return id >= 0 ? m_byID.value(id, nullptr) : m_byText.value(key, nullptr);
}

void NodeIndex::clear() {
    m_byID.clear();
    m_byText.clear();
}
