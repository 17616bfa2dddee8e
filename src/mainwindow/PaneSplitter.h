#pragma once

#include <QHash>
#include <QList>
#include <QSplitter>

// The splitter between the list of DVDs (the tree or the details table) and
// the pages. Each arrangement keeps a position of its own, remembered with
// the window's other settings: the tree with the pages beside it, the table
// with the pages beside it, and the table across the whole width with the
// pages below it. Neither side can be dragged smaller than it needs.
class PaneSplitter : public QSplitter {
    Q_OBJECT
public:
    enum class Arrangement { TreeBeside, TableBeside, TableBelow };

    explicit PaneSplitter(QWidget* parent = nullptr);

    Arrangement arrangement() const { return m_arrangement; }
    void arrange(Arrangement arrangement);
    // Every arrangement's position, for the next run.
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static QString settingsKey(Arrangement arrangement);
    // The share of the list at first, before the user moved the handle.
    static QList<int> firstSizes(Arrangement arrangement);

    Arrangement m_arrangement = Arrangement::TreeBeside;
    QHash<int, QList<int>> m_sizes; // by arrangement, once known
    QList<int> m_pendingSizes;      // set while hidden
};
