/*
 * Serves the TreeNodes tree to a Qt view as a one-column model. Each index carries its TreeNode as
 * the internal pointer, and the root is the single top-level row. Text and picture come from the
 * node, and a DVD's mark can replace its picture, tool tip and text colour. The root's caption
 * also counts the wanted DVDs. Marks are set all at once or one at a time; each change recounts
 * the wanted DVDs and raises dataChanged for the touched DVD rows, and for the root when the count
 * changed. Marked pictures are drawn once for each picture and mark kind, then cached.
 */
#include "DiscTreeModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMimeData>
#include <QPainter>
#include <QPalette>

DiscTreeModel::DiscTreeModel(QObject* parent) : QAbstractItemModel(parent), m_nodes(*this) {}

TreeNode* DiscTreeModel::nodeAt(const QModelIndex& index) {
    // An invalid index stands for the invisible top above the root, so it gives null; index,
    // parent and rowCount read null that way.
    return index.isValid() ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex DiscTreeModel::indexOf(const TreeNode* node) const {
    if (!node)
        return QModelIndex();
    // The index is built from the node's own row field, so that field must match the node's place
    // among its parent's children; TreeNodes renumbers it on every insert and remove.
    return createIndex(node->row, 0, const_cast<TreeNode*>(node));
}

QModelIndex DiscTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return QModelIndex();
    const TreeNode* parentNode = nodeAt(parent);
    // Below the invisible top there is only the root, at row 0; any other row there, or row 0 of
    // an empty tree, is invalid.
    if (!parentNode)
        return row == 0 && m_nodes.root() ? createIndex(0, 0, m_nodes.root()) : QModelIndex();
    if (row >= parentNode->childCount())
        return QModelIndex();
    return createIndex(row, 0, parentNode->children[size_t(row)]);
}

QModelIndex DiscTreeModel::parent(const QModelIndex& child) const {
    const TreeNode* node = nodeAt(child);
    // The root's parent is null, so its parent index is invalid, as Qt expects of a top-level
    // item.
    return node ? indexOf(node->parent) : QModelIndex();
}

int DiscTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    const TreeNode* node = nodeAt(parent);
    if (!node)
        return m_nodes.root() ? 1 : 0;
    return node->childCount();
}

int DiscTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant DiscTreeModel::data(const QModelIndex& index, int role) const {
    const TreeNode* node = nodeAt(index);
    if (!node)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return node->parent ? node->text : rootCaption(node->text);
    // A role the mark gives nothing for falls through to the plain value: a DVD that is only lent
    // keeps the normal text colour, because ForegroundRole is set only for wanted ones.
    if (node->isDisc() && m_marks.contains(node->id))
        if (QVariant marked = markData(*node, role); marked.isValid())
            return marked;
    if (role == Qt::DecorationRole)
        return m_images.value(node->image());
    return QVariant();
}

QVariant DiscTreeModel::markData(const TreeNode& node, int role) const {
    const DiscMark mark = m_marks.value(node.id);
    switch (role) {
    case Qt::DecorationRole:
        return markedIcon(node.image(), mark);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QStringList says;
        if (!mark.borrower.isEmpty())
            says << QCoreApplication::translate("DiscTree", "lent to %1").arg(mark.borrower);
        if (mark.wanted)
            says << QCoreApplication::translate("DiscTree", "wanted, not owned");
        // A DVD that is both lent and wanted shows both phrases joined by "; ".
        return says.join(QStringLiteral("; "));
    }
    case Qt::ForegroundRole:
        if (mark.wanted)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return QVariant();
    default:
        return QVariant();
    }
}

// The picture with a small mark in its lower right corner: a filled orange
// arrow for a lent DVD, a hollow star-like ring for a wanted one.
QIcon DiscTreeModel::markedIcon(const QString& image, const DiscMark& mark) const {
    // The cache key is the image key plus one suffix per mark, so "Disc" both lent and wanted is
    // cached as "Disc/lent/wanted", and every DVD with the same picture and marks shares one icon.
    const QString key = image + (mark.borrower.isEmpty() ? QString() : QStringLiteral("/lent")) +
                        (mark.wanted ? QStringLiteral("/wanted") : QString());
    if (const auto it = m_markedImages.constFind(key); it != m_markedImages.cend())
        return *it;
    QPixmap picture = m_images.value(image).pixmap(16, 16);
    // An image missing from the list still gets a transparent 16 by 16 canvas, so the mark alone
    // shows.
    if (picture.isNull()) {
        picture = QPixmap(16, 16);
        picture.fill(Qt::transparent);
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lower right quarter, pulled in by half a pixel: on a 16 by 16 picture it starts at (8,
    // 8) and is 7.5 wide and high.
    const QRectF corner(picture.width() * 0.5, picture.height() * 0.5, picture.width() * 0.5 - 0.5,
                        picture.height() * 0.5 - 0.5);
    if (!mark.borrower.isEmpty()) {
        painter.setPen(QPen(Qt::black, 0.8));
        painter.setBrush(QColor(0xf0, 0x80, 0x10));
        // A triangle pointing right, with corners at (8, 8), (8, 15.5) and a tip at (15.5, 11.75)
        // on a 16 pixel picture.
        painter.drawPolygon(QPolygonF({corner.topLeft(), corner.bottomLeft(),
                                       QPointF(corner.right(), corner.center().y())}));
    }
    if (mark.wanted) {
        painter.setPen(QPen(QColor(0x20, 0x60, 0xc0), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The ring is inset one pixel inside the corner, so on 16 by 16 it is 5.5 across at (9,
        // 9); when both marks apply it is drawn over the arrow.
        painter.drawEllipse(corner.adjusted(1, 1, -1, -1));
    }
    // Painting is finished before the pixmap becomes the icon.
    painter.end();
    const QIcon icon(picture);
    m_markedImages.insert(key, icon);
    return icon;
}

void DiscTreeModel::setMarks(const QHash<qint32, DiscMark>& marks) {
    // Both the old and the new marked ids are refreshed, so a DVD that lost its mark repaints too;
    // an id in both lists is refreshed twice.
    QList<qint32> touched = m_marks.keys();
    touched += marks.keys();
    m_marks = marks;
    countWanted();
    // Ids with no node in the current tree are skipped.
    for (qint32 id : std::as_const(touched))
        if (const TreeNode* node = m_nodes.findDisc(id)) {
            const QModelIndex at = indexOf(node);
            emit dataChanged(at, at);
        }
}

void DiscTreeModel::setMark(qint32 id, const DiscMark& mark) {
    // An empty mark is removed rather than stored, so m_marks only holds DVDs that show something.
    if (mark.isEmpty())
        m_marks.remove(id);
    else
        m_marks.insert(id, mark);
    countWanted();
    if (const TreeNode* node = m_nodes.findDisc(id)) {
        const QModelIndex at = indexOf(node);
        emit dataChanged(at, at);
    }
}

// The wanted DVDs are counted apart in the root's count: "DVD Collection
// (120, 14 wanted)".
QString DiscTreeModel::rootCaption(const QString& text) const {
    const qsizetype open = text.lastIndexOf(u'(');
    // With no wanted DVDs, or no trailing "(count)", the text is shown as given.
    if (m_wantedCount == 0 || open < 0 || !text.endsWith(u')'))
        return text;
    // This takes the text between the last "(" and the final ")". For "DVD Collection (120)" that
    // is "120", and with 14 wanted the caption becomes "DVD Collection (120, 14 wanted)".
    const QString count = text.mid(open + 1, text.size() - open - 2);
    return text.left(open + 1) +
           QCoreApplication::translate("DiscTree", "%1, %2 wanted").arg(count).arg(m_wantedCount) +
           u')';
}

void DiscTreeModel::countWanted() {
    int count = 0;
    for (const DiscMark& mark : std::as_const(m_marks))
        count += mark.wanted ? 1 : 0;
    // std::exchange stores the new count and returns the old one; if the count is unchanged, the
    // root is not repainted.
    if (count == std::exchange(m_wantedCount, count))
        return;
    if (const QModelIndex root = indexOf(m_nodes.root()); root.isValid())
        emit dataChanged(root, root);
}

Qt::ItemFlags DiscTreeModel::flags(const QModelIndex& index) const {
    // The area outside every item accepts drops as well, so a drop below the last node still
    // reaches the view.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
