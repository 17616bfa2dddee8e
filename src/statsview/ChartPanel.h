#pragma once

#include "StatsCharts.h"

#include <QWidget>

class QAbstractScrollArea;
class QChartView;
class QPushButton;
class QTableWidget;

// One chart with a table beside it that holds the same numbers for the
// keyboard and screen readers, and the buttons that save and copy the chart.
// A click on a bar, a click on a table row or Enter on one asks the find box
// for that bar's DVDs.
class ChartPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget* parent = nullptr);

    void setData(const ChartData& data);
    const ChartData& data() const { return m_data; }
    // The chart's view, whose viewport takes the mouse.
    QAbstractScrollArea* chartView() const;
    QTableWidget* table() const { return m_table; }
    // The centre of a bar in the chart view's coordinates.
    QPoint barPosition(int bar) const;

    // Writes the chart as a PNG or SVG picture; the reason when it could not.
    QString save(const QString& path) const;
    void copy() const;
    // Asks for a file and saves the chart there, telling of a failure.
    void saveAs();

signals:
    void findRequested(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillTable();
    void redraw();
    void askForRow(int row);
    void showMenu(const QPoint& position);

    ChartData m_data;
    QChartView* m_view = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_copyButton = nullptr;
};
