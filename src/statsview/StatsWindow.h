#pragma once

#include "StatsFigures.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class ChartPanel;
class Collection;
class Connection;
class QPushButton;
class QScrollArea;
class TotalsBox;

// The statistics window beside the main window: the totals, then each chart
// with its table. It follows every change the collection announces.
class StatsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatsWindow(Collection& collection, QWidget* parent = nullptr);

    // Reads the figures anew and shows them.
    void refresh();
    const StatsFigures& figures() const { return m_figures; }
    TotalsBox& totals() const { return *m_totals; }
    const QVector<ChartPanel*>& panels() const { return m_panels; }
    ChartPanel* panel(const QString& key) const;
    // The totals and the charts, in the order the page shows them.
    QList<QWidget*> sections() const;
    void print();

signals:
    // The find box's text that shows the DVDs of a bar or a table row.
    void findRequested(const QString& text);

private:
    void buildPage();
    void addCommands();
    void refreshSoon(int parts);
    void refreshDue();
    void listen(Collection& collection);
    void addMissingIndexes(Connection& connection);

    QPointer<Collection> m_collection;
    StatsFigures m_figures;
    TotalsBox* m_totals = nullptr;
    QVector<ChartPanel*> m_panels;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    // The figures a change announced since the last reading may have changed.
    int m_dueParts = 0;
    bool m_refreshQueued = false;
};
