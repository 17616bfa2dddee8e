/*
 * Shows one ChartData as a chart beside a table of the same numbers, with save and copy buttons
 * and a context menu on the chart. setData stores the data, names the widgets after its key and
 * title, fills the table and redraws. redraw builds a new chart from m_data and the palette and
 * hooks up its bar clicks. Bar clicks, table clicks and table activation all go through askForRow,
 * which emits the bar's find text.
 */
#include "ChartPanel.h"

#include "ChartDrawing.h"
#include "ChartFiles.h"
#include "FileDialogs.h"
#include "Guarded.h"
#include "MsgBox.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QChartView>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

ChartPanel::ChartPanel(QWidget* parent) : QWidget(parent) {
    m_view = new QChartView(this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(480, 320);
    // The chart's menu comes from showMenu through customContextMenuRequested.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_table = new QTableWidget(this);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setTabKeyNavigation(false);
    m_saveButton = new QPushButton(tr("Save Chart..."), this);
    m_copyButton = new QPushButton(tr("Copy Chart"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    buttons->addStretch();
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(m_view, 1);
    chartColumn->addLayout(buttons);
    auto* row = new QHBoxLayout(this);
    row->addLayout(chartColumn, 3);
    row->addWidget(m_table, 2);

    connect(m_saveButton, &QPushButton::clicked, this, guarded(this, &ChartPanel::saveAs));
    connect(m_copyButton, &QPushButton::clicked, this, guarded([this] { copy(); }));
    connect(m_view, &QWidget::customContextMenuRequested, this,
            guarded(this, &ChartPanel::showMenu));
    // The row alone picks the bar; the column of the click is ignored.
    connect(m_table, &QTableWidget::cellClicked, this,
            guarded([this](int row) { askForRow(row); }));
    connect(m_table, &QTableWidget::cellActivated, this,
            guarded([this](int row) { askForRow(row); }));
}

void ChartPanel::setData(const ChartData& data) {
    // A chart whose numbers stayed is left as drawn.
    if (m_view->chart() && data.title == m_data.title && data.bars == m_data.bars)
        return;
    m_data = data;
    const QString name = data.title;
    // Each object name is a prefix plus the key, e.g. key Genre gives chtGenre and tblGenre, so
    // each panel's widgets can be found by name.
    setObjectName(QStringLiteral("fra") + data.key);
    m_view->setObjectName(QStringLiteral("cht") + data.key);
    m_table->setObjectName(QStringLiteral("tbl") + data.key);
    m_saveButton->setObjectName(QStringLiteral("cmdSave") + data.key);
    m_copyButton->setObjectName(QStringLiteral("cmdCopy") + data.key);
    m_view->setAccessibleName(tr("%1, chart").arg(name));
    m_table->setAccessibleName(tr("%1, table").arg(name));
    m_table->setAccessibleDescription(
        tr("The numbers of the chart \"%1\". Enter shows the row's DVDs in the main window.")
            .arg(name));
    m_saveButton->setAccessibleName(tr("Save the chart \"%1\"").arg(name));
    m_copyButton->setAccessibleName(tr("Copy the chart \"%1\"").arg(name));
    fillTable();
    // Lying bars take room by their number, so that every name can be read.
    const int rows = data.kind == ChartData::Categories ? int(data.bars.size()) : 0;
    // Example: 12 category bars need 26*12+150 = 462 pixels, while 6 bars give 306, which is
    // raised to the floor of 320. Other kinds keep 320.
    m_view->setMinimumHeight(std::max(320, 26 * rows + 150));
    redraw();
}

void ChartPanel::fillTable() {
    // Only the purchase chart has a third column, for the money spent.
    const bool money = m_data.kind == ChartData::Purchases;
    m_table->clear();
    m_table->setColumnCount(money ? 3 : 2);
    QStringList headers{m_data.categoryAxis, m_data.countAxis};
    if (money)
        headers << m_data.moneyAxis;
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setRowCount(int(m_data.bars.size()));
    for (int row = 0; row < m_data.bars.size(); ++row) {
        const StatsBar& bar = m_data.bars[row];
        m_table->setItem(row, 0, new QTableWidgetItem(m_data.label(bar)));
        auto* count = new QTableWidgetItem(QLocale().toString(bar.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, 1, count);
        if (money) {
            auto* spent = new QTableWidgetItem(StatsTexts::money(bar.money));
            spent->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, 2, spent);
        }
    }
    m_table->resizeColumnsToContents();
}

void ChartPanel::redraw() {
    QChart* old = m_view->chart();
    QChart* chart = drawChart(m_data, palette());
    // Each bar series of the new chart reports clicks by its own bar index, which seriesIndex
    // turns back into the row of m_data.bars.
    for (QAbstractSeries* series : chart->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
            connect(bars, &QAbstractBarSeries::clicked, this, guarded([this](int index) {
                        askForRow(seriesIndex(m_data, index));
                    }));
    // setChart gives the view the new chart and lets go of the old one, so the old one is deleted
    // here. The check keeps a chart from being deleted while it is shown.
    m_view->setChart(chart);
    if (old != chart)
        delete old;
}

// A light or dark palette chosen while the window is open draws anew.
void ChartPanel::changeEvent(QEvent* event) {
    // redraw needs the view, so a palette change while m_view is still null draws nothing.
    if (event->type() == QEvent::PaletteChange && m_view)
        redraw();
    QWidget::changeEvent(event);
}

void ChartPanel::askForRow(int row) {
    // Rows outside the bars, such as -1, emit nothing.
    if (row >= 0 && row < m_data.bars.size())
        emit findRequested(m_data.findText(m_data.bars[row]));
}

QAbstractScrollArea* ChartPanel::chartView() const {
    return m_view;
}

QPoint ChartPanel::barPosition(int bar) const {
    QChart* chart = m_view->chart();
    // The bar centre goes from chart coordinates to the scene, then to the view's coordinates.
    return m_view->mapFromScene(chart->mapToScene(barCentre(chart, m_data, bar)));
}

QString ChartPanel::save(const QString& path) const {
    return saveChart(*m_view, path);
}

void ChartPanel::copy() const {
    copyChart(*m_view);
}

void ChartPanel::saveAs() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = tr("Save Chart");
    request.initialName = m_data.title + QStringLiteral(".png");
    request.filter = tr("PNG Picture (*.png);;SVG Drawing (*.svg)");
    const FileDialogAnswer answer = FileDialogs::ask(request);
    // An empty path means the dialog was cancelled.
    if (answer.path.isEmpty())
        return;
    QString path = answer.path;
    // A name without either ending gets the ending of the chosen filter, e.g. "stats" with the SVG
    // filter becomes "stats.svg"; any other filter gives .png.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        path += answer.selectedFilter.contains(QLatin1String("*.svg")) ? QStringLiteral(".svg")
                                                                         : QStringLiteral(".png");
    const QString problem = save(path);
    // save returns an empty string on success, so only a failure shows a message.
    if (!problem.isEmpty())
        MsgBox::show(problem);
}

void ChartPanel::showMenu(const QPoint& position) {
    QMenu menu(this);
    menu.addAction(tr("&Save Chart..."), this, guarded(this, &ChartPanel::saveAs));
    menu.addAction(tr("&Copy Chart"), this, guarded([this] { copy(); }));
    menu.exec(m_view->mapToGlobal(position));
}
