/*
 * Builds the statistics window: a totals box and one ChartPanel per chart in a scroll area, with
 * print and close buttons and shortcuts. Collection signals mark parts of the figures as due.
 * refreshSoon collects those parts and queues one refreshDue, which rereads only them and hands
 * the totals and every chart to their widgets. refresh rereads everything at once, adding missing
 * statistics indexes first.
 */
#include "StatsWindow.h"

#include "ChartPanel.h"
#include "Collection.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "StatsCharts.h"
#include "StatsPrinting.h"
#include "StatsIndexes.h"
#include "StatsReader.h"
#include "TotalsBox.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

StatsWindow::StatsWindow(Collection& collection, QWidget* parent)
    : QWidget(parent, Qt::Window), m_collection(&collection) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The panels must exist before refresh hands them their charts.
    buildPage();
    addCommands();
    listen(collection);
    refresh();
}

// A DVD added or deleted, another program's change, a lookup renamed: every
// figure; a DVD changed: those its columns count in.
void StatsWindow::listen(Collection& collection) {
    const auto all = guarded([this] { refreshSoon(AllStatsParts); });
    connect(&collection, &Collection::discAdded, this, all);
    connect(&collection, &Collection::discRemoved, this, all);
    connect(&collection, &Collection::replaced, this, all);
    connect(&collection, &Collection::lookupsChanged, this, all);
    connect(&collection, &Collection::discChanged, this,
            guarded([this](qint32, const QStringList& columns) {
                refreshSoon(statsPartsOfColumns(columns));
            }));
}

void StatsWindow::buildPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    m_totals = new TotalsBox(page);
    column->addWidget(m_totals);
    // The panel count comes from the charts of empty figures, so it matches charts() and
    // refreshDue can give chart i to panel i.
    for (int i = 0; i < StatsTexts::charts(StatsFigures()).size(); ++i) {
        auto* panel = new ChartPanel(page);
        connect(panel, &ChartPanel::findRequested, this, &StatsWindow::findRequested);
        m_panels << panel;
        column->addWidget(panel);
    }
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(page);
    m_printButton = new QPushButton(tr("&Print"), this);
    m_printButton->setObjectName(QStringLiteral("cmdPrint"));
    m_closeButton = new QPushButton(tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);
    resize(1000, 760);
}

// Ctrl+P prints, Esc and Ctrl+W close, as the buttons do.
void StatsWindow::addCommands() {
    auto* printAction = new QAction(this);
    printAction->setShortcut(QKeySequence::Print);
    addAction(printAction);
    auto* closeAction = new QAction(this);
    closeAction->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    addAction(closeAction);
    const auto printNow = guarded(this, &StatsWindow::print);
    const auto closeNow = guarded([this] { close(); });
    connect(printAction, &QAction::triggered, this, printNow);
    connect(m_printButton, &QPushButton::clicked, this, printNow);
    connect(closeAction, &QAction::triggered, this, closeNow);
    connect(m_closeButton, &QPushButton::clicked, this, closeNow);
}

// However many changes come, the figures are read once the loop is free again.
void StatsWindow::refreshSoon(int parts) {
    m_dueParts |= parts;
    // Example: three discChanged signals in one turn of the loop OR their parts together and queue
    // a single reading. When no parts are due, nothing is queued.
    if (m_refreshQueued || !m_dueParts)
        return;
    m_refreshQueued = true;
    // A zero timer runs after the events already waiting, and only while the window lives, since
    // the timer is tied to this.
    QTimer::singleShot(0, this, guarded(this, &StatsWindow::refreshDue));
}

void StatsWindow::refresh() {
    if (m_collection && m_collection->isOpen())
        addMissingIndexes(m_collection->connection());
    // Everything is read now, whatever parts were due.
    m_dueParts = AllStatsParts;
    refreshDue();
}

// A collection made before the statistics' indexes gets them at its first
// statistics, once, rather than making every start-up wait for them.
void StatsWindow::addMissingIndexes(Connection& connection) {
    if (hasStatsIndexes(connection))
        return;
    // The wait cursor shows while the indexes are added, since the call holds the window until
    // they are done.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    addStatsIndexes(connection);
    QApplication::restoreOverrideCursor();
}

void StatsWindow::refreshDue() {
    // The flag is cleared first so that a change announced after this reading queues another.
    m_refreshQueued = false;
    if (m_collection && m_collection->isOpen())
        rereadStatsParts(m_collection->connection(), m_figures, m_dueParts);
    else
        m_figures = StatsFigures();
    m_dueParts = 0;
    m_totals->setTotals(m_figures.totals);
    const QVector<ChartData> charts = StatsTexts::charts(m_figures);
    for (int i = 0; i < charts.size(); ++i)
        m_panels[i]->setData(charts[i]);
}

ChartPanel* StatsWindow::panel(const QString& key) const {
    for (ChartPanel* panel : m_panels)
        if (panel->data().key == key)
            return panel;
    return nullptr;
}

QList<QWidget*> StatsWindow::sections() const {
    // The totals come first, then the panels in page order, which is also the order they are
    // printed in.
    QList<QWidget*> sections{m_totals};
    for (ChartPanel* panel : m_panels)
        sections << panel;
    return sections;
}

void StatsWindow::print() {
    const QString problem = printOnDefaultPrinter(sections(), windowTitle());
    // An empty string means the printing succeeded, so only a failure shows a message.
    if (!problem.isEmpty())
        MsgBox::show(problem);
}
