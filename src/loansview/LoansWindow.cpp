/*
 * Builds the Loans window: a tab widget holding a table of loans still out, with Return and Open
 * DVD beneath it, and a table of returned loans as the History tab. showLoans puts overdue loans
 * first, then fill rebuilds each table's rows and keeps whatever column the user last sorted by.
 * Each title cell carries its DVD's id under kDiscRole. highlightedDisc reads that id back from
 * the selected row, and the buttons, row activation and the returnAsked and openAsked signals all
 * go through it. refreshButtons runs after every selection change and every refill, since both can
 * change what is highlighted.
 */
#include "LoansWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A role past Qt::UserRole, so the id kept with the title clashes neither with the shown text nor
// with Qt's own roles; fill writes it and highlightedDisc reads it.
constexpr int kDiscRole = Qt::UserRole + 1;

// A cell that sorts by its value (a date, a number) and shows it in the
// user's regional form.
QTableWidgetItem* cell(const QVariant& value) {
    auto* item = new QTableWidgetItem();
    item->setData(Qt::DisplayRole, value);
    // ItemIsEditable is left out, so a cell cannot be edited even if the table's edit triggers
    // were changed.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* dateCell(const QDate& date) {
    // An invalid date becomes an empty QVariant, so the cell shows nothing rather than an invalid
    // date.
    return cell(date.isValid() ? QVariant(date) : QVariant());
}

// Ctrl+1 to Ctrl+5 in a table sort it by that column, as a click on its
// header does; the same key again turns the order.
void addSortKeys(QTableWidget* table) {
    for (int column = 0; column < table->columnCount(); ++column) {
        // Column 0 gets Ctrl+1, column 4 gets Ctrl+5.
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + column)), table);
        // Both tables get the same keys; with WidgetShortcut each key acts only while its own
        // table has focus, so the two never compete.
        key->setContext(Qt::WidgetShortcut);
        QObject::connect(key, &QShortcut::activated, table, [table, column] {
            QHeaderView* header = table->horizontalHeader();
            // Only a column already sorted ascending turns to descending; any other column, or
            // this one descending, sorts ascending. Ctrl+3 three times gives Lent on ascending,
            // descending, then ascending again.
            const bool again = header->sortIndicatorSection() == column &&
                               header->sortIndicatorOrder() == Qt::AscendingOrder;
            table->sortByColumn(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
        // The header items exist only because loanTable sets the labels before it calls
        // addSortKeys.
        table->horizontalHeaderItem(column)->setToolTip(
            LoansWindow::tr("Click, or press Ctrl+%1 in the list, to sort by this column; again to turn the order")
                .arg(column + 1));
    }
}

QTableWidget* loanTable(const QStringList& captions, const char* name, QWidget* parent) {
    auto* table = new QTableWidget(0, captions.size(), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(captions);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Section -1 starts with no column sorted, so rows stay in the order showLoans gives until the
    // user picks one.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    addSortKeys(table);
    return table;
}

// Rows in their order as given; the user's chosen column order is kept.
void fill(QTableWidget* table, const QVector<Loan>& loans, const QDate& today, bool out) {
    // The user's column and order are read before sorting is switched off, so they can be applied
    // again after the refill.
    const int section = table->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = table->horizontalHeader()->sortIndicatorOrder();
    // With sorting on, each setItem could move the row being filled, and the later cells of that
    // loan would land in another row.
    table->setSortingEnabled(false);
    // Dropping to zero rows first deletes every old item, so no cell from an earlier fill stays in
    // the new rows.
    table->setRowCount(0);
    table->setRowCount(int(loans.size()));
    for (int row = 0; row < loans.size(); ++row) {
        const Loan& loan = loans.at(row);
        auto* title = cell(loan.title);
        // Only the title cell holds the id; highlightedDisc reads column 0 of whatever row is
        // selected.
        title->setData(kDiscRole, loan.discId);
        table->setItem(row, 0, title);
        table->setItem(row, 1, cell(loan.borrower));
        table->setItem(row, 2, dateCell(loan.lent));
        // The fourth column is the due date for loans out and the return date for history,
        // matching the captions each table was built with.
        table->setItem(row, 3, dateCell(out ? loan.due : loan.returned));
        table->setItem(row, 4, cell(loan.daysOut(today)));
        if (out && loan.isOverdue(today))
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem* item = table->item(row, column);
                item->setForeground(QColor(0xc0, 0x10, 0x10));
                item->setToolTip(LoansWindow::tr("Overdue"));
            }
        // The title's own text also gains the mark, and a sort by title then compares that longer
        // text.
        if (out && loan.isOverdue(today))
            title->setText(LoansWindow::tr("%1 (overdue)").arg(loan.title));
    }
    table->setSortingEnabled(true);
    // With no column picked (-1), rows stay in the given order, so overdue loans stay on top.
    if (section >= 0)
        table->sortByColumn(section, order);
}
} // namespace

LoansWindow::LoansWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_tabs(new QTabWidget(this)),
      m_out(loanTable({tr("Title"), tr("Borrower"), tr("Lent on"), tr("Due"), tr("Days out")},
                      "tblLoansOut", this)),
      m_past(loanTable({tr("Title"), tr("Borrower"), tr("Lent on"), tr("Returned"), tr("Days out")},
                       "tblLoansPast", this)),
      m_return(new QPushButton(tr("&Return"), this)), m_open(new QPushButton(tr("&Open DVD"), this)) {
    setObjectName(QStringLiteral("frmLoans"));
    setWindowTitle(tr("Loans"));
    m_tabs->setObjectName(QStringLiteral("tabLoans"));
    m_out->setAccessibleName(tr("DVDs lent out"));
    m_past->setAccessibleName(tr("Past loans"));
    m_return->setObjectName(QStringLiteral("btnReturnLoan"));
    m_open->setObjectName(QStringLiteral("btnOpenLoanDVD"));
    // The past table is itself the History page, while the out table shares its page with the two
    // buttons.
    auto* outPage = new QWidget(m_tabs);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_return);
    buttons->addWidget(m_open);
    auto* outLayout = new QVBoxLayout(outPage);
    outLayout->addWidget(m_out, 1);
    outLayout->addLayout(buttons);
    m_tabs->addTab(outPage, tr("&Lent Out"));
    m_tabs->addTab(m_past, tr("&History"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    resize(640, 360);
    // Only the out table drives the buttons; History offers no commands.
    connect(m_out, &QTableWidget::itemSelectionChanged, this, &LoansWindow::refreshButtons);
    connect(m_return, &QPushButton::clicked, this, [this] {
        // highlightedDisc gives 0 when nothing usable is selected, and then no signal is sent.
        if (const qint32 id = highlightedDisc())
            emit returnAsked(id);
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const qint32 id = highlightedDisc())
            emit openAsked(id);
    });
    // Activating a row in the out table asks to open its DVD, as Open DVD does.
    connect(m_out, &QTableWidget::itemActivated, this, [this] {
        if (const qint32 id = highlightedDisc())
            emit openAsked(id);
    });
    // Esc closes it, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // With the table still empty, this starts both buttons disabled.
    refreshButtons();
}

// Out first by whether overdue, then by the day lent, as given otherwise.
void LoansWindow::showLoans(const QVector<Loan>& out, const QVector<Loan>& past, const QDate& today) {
    // The parameter is const, so a copy is sorted.
    QVector<Loan> ordered = out;
    // The comparator is true only for an overdue loan before one that is not, so the stable sort
    // moves overdue loans up and keeps the given order within each group: A on time, B overdue, C
    // on time, D overdue become B, D, A, C.
    std::stable_sort(ordered.begin(), ordered.end(), [&today](const Loan& a, const Loan& b) {
        return a.isOverdue(today) && !b.isOverdue(today);
    });
    fill(m_out, ordered, today, true);
    fill(m_past, past, today, false);
    // The rows were rebuilt, so the buttons are matched to the selection again.
    refreshButtons();
}

qint32 LoansWindow::highlightedDisc() const {
    // With whole-row single selection, every selected cell is on the same row, so the first one
    // tells the row.
    const QList<QTableWidgetItem*> selected = m_out->selectedItems();
    if (selected.isEmpty())
        return 0;
    const QTableWidgetItem* title = m_out->item(selected.first()->row(), 0);
    // A missing title cell or a missing id both come out as 0.
    return title ? title->data(kDiscRole).toInt() : 0;
}

void LoansWindow::refreshButtons() {
    // Only an id above zero enables the buttons.
    const bool any = highlightedDisc() > 0;
    m_return->setEnabled(any);
    m_open->setEnabled(any);
}
