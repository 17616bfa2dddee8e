#pragma once

#include "TreeNodes.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>

// What a DVD node shows beside its title: lent (to whom), or only wanted.
struct DiscMark {
    QString borrower; // empty: not lent
    bool wanted = false;

    bool isEmpty() const { return borrower.isEmpty() && !wanted; }
};

// Presents the tree's nodes to the view: text, picture and the drag of a DVD
// node. A lent DVD's picture carries a small overlay and its tool tip and
// accessible description name the borrower; a wanted one is greyed, with a
// mark of its own.
class DiscTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit DiscTreeModel(QObject* parent = nullptr);

    TreeNodes& nodes() { return m_nodes; }
    QModelIndex indexOf(const TreeNode* node) const;
    static TreeNode* nodeAt(const QModelIndex& index);
    void setImageList(const QHash<QString, QIcon>& ilsTreeView) { m_images = ilsTreeView; }
    // Every DVD's mark at once, or one DVD's.
    void setMarks(const QHash<qint32, DiscMark>& marks);
    void setMark(qint32 id, const DiscMark& mark);
    DiscMark mark(qint32 id) const { return m_marks.value(id); }
    int wantedCount() const { return m_wantedCount; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    friend class TreeNodes;
    QVariant markData(const TreeNode& node, int role) const;
    QString rootCaption(const QString& text) const;
    void countWanted();
    QIcon markedIcon(const QString& image, const DiscMark& mark) const;

    TreeNodes m_nodes;
    QHash<QString, QIcon> m_images;
    QHash<qint32, DiscMark> m_marks;
    int m_wantedCount = 0;
    mutable QHash<QString, QIcon> m_markedImages;
};
