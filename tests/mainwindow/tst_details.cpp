// View > Details: the table of every DVD, its sorting, its selection kept
// with the tree's, its rows kept current, what it remembers, its filter; and
// the duplicate title question at Add DVD.
#include "DateValue.h"
#include "DetailsModel.h"
#include "DetailsView.h"
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>

using namespace WindowDriver;

namespace {
// Midnight of the given day as a date value; month and day default to 1, so date(1979) is 1
// January 1979.
double date(int year, int month = 1, int day = 1) {
    return dateValueFromDateTime(QDateTime(QDate(year, month, day), QTime(0, 0)));
}
} // namespace

// Each test opens a window on the five DVDs made in init and drives the Details table through its
// controls, checking the table, the tree and the file.
class DetailsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void viewMenuSwapsTreeAndTable();
    void headerClicksSortEveryColumn_data();
    void headerClicksSortEveryColumn();
    void sortMenuSortsFromTheKeyboard();
    void rowChosenOpensTheDVDAsTheTreeDoes();
    void otherButtonsAndDragsLeaveTheSelection_data();
    void otherButtonsAndDragsLeaveTheSelection();
    void refusedEditHoldsTheSelection();
    void clickAfterARenameOpensTheRowAimedAt();
    void addAndDeleteChangeOneRow();
    void dvdDeletedByAnotherProgramLeavesTheRows();
    void editsAndMovesChangeOneRow();
    void choiceAndHeaderRememberedByANewWindow();
    void filterHidesRows();
    void pagesBesideOrBelowTheTable();
    void sortOptionsDisabledWithTheTable();
    void findCountedAboveTheTable();
    void duplicateTitleAsksFirst_data();
    void duplicateTitleAsksFirst();

private:
    MainWindow& open();
    void showDetails();
    QTableView* table() { return find<QTableView>("lvwDetails"); }
    // The model behind the table. Its rowOf gives -1 for an id with no row, and idAt maps a row
    // back to an id.
    DetailsModel& model() { return m_window->details().model(); }
    QStringList titles();
    QString cell(qint32 id, int column);
    // The DVD currently open in the pages.
    qint32 openID() { return m_window->global().currentDisc->id(); }
    // The DVD the tree has selected, whether or not the tree shows.
    qint32 highlighted() { return selectedDiscId(*m_window->controls().tree); }
    qint32 selectedRowID();
    void clickRow(qint32 id, Qt::MouseButton button = Qt::LeftButton);
    void clickHeader(int column);
    void type(const char* box, const QString& text);
    void choose(const char* list, const QString& item);
    void chooseFromViewMenu(Qt::Key key);
    void dragSplitter(int by);
    QSplitter* splitter() { return find<QSplitter>("splMain"); }
    template <typename T = QWidget> T* find(const char* name) {
        return control<T>(m_window.get(), QString::fromLatin1(name));
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // Ids of the five DVDs made in init, named by title.
    qint32 m_alien = 0, m_brazil = 0, m_cube = 0, m_emilie = 0, m_zardoz = 0;
};

// Five DVDs whose columns are set, unset and tied in ways that a sort by
// text, by bytes or by id would get wrong.
void DetailsTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    // Costs are stored at ten thousand to the unit: 199900 is 19.99, 50000 is 5 and 1000000 is
    // 100. Running times are in seconds: 7020 is 1:57:00.
    m_alien = m_folder->addDisc("Alien", {{"datMovieYear", date(1979)},
                                          {"lngGenre", 1},
                                          {"strDirector", "Scott"},
                                          {"intRunningTime", 7020},
                                          {"lngRating", 3},
                                          {"lngRegion", 1},
                                          {"bytUserReview", 5},
                                          {"curCost", 199900},
                                          {"datDatePurchased", date(2001, 5, 1)},
                                          {"lngCurrentLocation", 1}});
    // Zardoz has no region and no purchase date; its director is lower-case, so a sort by bytes
    // would put it after the others.
    m_zardoz = m_folder->addDisc("Zardoz", {{"datMovieYear", date(1974)},
                                            {"lngGenre", 3},
                                            {"strDirector", "boorman"},
                                            {"intRunningTime", 6300},
                                            {"lngRating", 1},
                                            {"bytUserReview", 1},
                                            {"curCost", 1000000},
                                            {"lngCurrentLocation", 1}});
    // Every column but the title is unset.
    m_emilie = m_folder->addDisc("Émilie");
    // A lower-case title, which falls between Alien and Cube only when case is ignored.
    m_brazil = m_folder->addDisc("brazil", {{"datMovieYear", date(1985)},
                                            {"lngGenre", 2},
                                            {"strDirector", "Gilliam"},
                                            {"intRunningTime", 8520},
                                            {"lngRating", 2},
                                            {"lngRegion", 2},
                                            {"bytUserReview", 3},
                                            {"curCost", 50000},
                                            {"datDatePurchased", date(1999, 12, 24)},
                                            {"lngCurrentLocation", 2}});
    // Cube has no director, rating, bytUserReview, cost or location, so in those columns it ties
    // with Émilie and goes before it by title.
    m_cube = m_folder->addDisc("Cube", {{"datMovieYear", date(1997)},
                                        {"lngGenre", 1},
                                        {"intRunningTime", 5400},
                                        {"lngRegion", 1},
                                        {"datDatePurchased", date(2003)}});
}

void DetailsTest::cleanup() {
    m_window.reset();
    m_folder.reset();
    // A message box or menu left open by a test fails that test here, not the next one.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QApplication::activePopupWidget());
}

MainWindow& DetailsTest::open() {
    m_window = startProgram(m_folder->path());
    if (!m_window)
        qFatal("the window did not open");
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the window was not shown");
    return *m_window;
}

void DetailsTest::showDetails() {
    QAction* details = find<QAction>("mnuViewDetails");
    // Checked first, so a disabled item fails the test here rather than leaving the table hidden.
    QVERIFY(details->isEnabled());
    details->trigger();
}

QStringList DetailsTest::titles() {
    QStringList shown;
    // Column 0 of each row in the table's order, which is the order the sort gives.
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        shown << table()->model()->index(row, 0).data().toString();
    return shown;
}

QString DetailsTest::cell(qint32 id, int column) {
    const int row = model().rowOf(id);
    // "(none)" for a DVD with no row, because it is filtered out or gone.
    return row < 0 ? QStringLiteral("(none)") : model().index(row, column).data().toString();
}

qint32 DetailsTest::selectedRowID() {
    const QModelIndexList rows = table()->selectionModel()->selectedRows();
    // 0 unless exactly one row is selected.
    return rows.size() == 1 ? model().idAt(rows.first().row()) : 0;
}

void DetailsTest::clickRow(qint32 id, Qt::MouseButton button) {
    const QModelIndex index = model().index(model().rowOf(id), 0);
    // The check returns from clickRow only; a missing row leaves the calling test going.
    QVERIFY(index.isValid());
    // Scrolled first so the row's rectangle is on screen before the click.
    table()->scrollTo(index);
    click(table()->viewport(), table()->visualRect(index).center(), button);
}

void DetailsTest::clickHeader(int column) {
    QHeaderView* header = table()->horizontalHeader();
    // Scrolls the column into view; the click goes to the middle of its section.
    table()->scrollTo(model().index(0, column));
    const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2);
    click(header->viewport(), point);
}

void DetailsTest::type(const char* box, const QString& text) {
    auto* editor = find<QLineEdit>(box);
    click(editor);
    // Selecting all makes the typed text replace the box's text.
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

void DetailsTest::choose(const char* list, const QString& item) {
    auto* combo = find<QComboBox>(list);
    click(combo);
    // The popup must be up before the keys go to its view.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QAbstractItemView* view = combo->view();
    QTest::keyClick(view, Qt::Key_Home);
    // Home, then one Down per item before the wanted one. An item not in the list gives -1, so no
    // Down is sent and the first item is taken.
    for (int i = 0; i < combo->findText(item); ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Alt+V opens View; the key is the item's access key.
void DetailsTest::chooseFromViewMenu(Qt::Key key) {
    // The window is activated so that Alt+V reaches its menu bar.
    m_window->activateWindow();
    QTest::keyClick(m_window.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), key);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void DetailsTest::dragSplitter(int by) {
    // Handle 1 lies between the two panes. It moves along the splitter's orientation, so a
    // positive amount is right or down.
    QSplitterHandle* handle = splitter()->handle(1);
    const QPoint grip = handle->rect().center();
    const QPoint to = grip + (splitter()->orientation() == Qt::Horizontal ? QPoint(by, 0)
                                                                          : QPoint(0, by));
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
}

// The tree shows at start; the Details item swaps it for the table and back, and Sort By and
// Columns are enabled only with the table.
void DetailsTest::viewMenuSwapsTreeAndTable() {
    open();
    auto* tree = find<QAction>("mnuViewTree");
    auto* details = find<QAction>("mnuViewDetails");
    QVERIFY(tree->isChecked());
    QVERIFY(tree->text().contains('&') && details->text().contains('&'));
    QVERIFY(m_window->controls().tree->isVisible());
    QVERIFY(!table()->isVisible());
    QVERIFY(!find<QAction>("mnuViewSortBy")->isEnabled());
    showDetails();
    QVERIFY(find<QAction>("mnuViewSortBy")->isEnabled());
    QVERIFY(find<QAction>("mnuViewColumns")->isEnabled());
    QVERIFY(details->isChecked() && !tree->isChecked());
    QVERIFY(table()->isVisible());
    QVERIFY(!m_window->controls().tree->isVisible());
    QCOMPARE(table()->accessibleName(), QStringLiteral("Details"));
    QCOMPARE(model().rowCount(), 5);
    // Worked values: year 1979 from the date, 7020 seconds as 1:57:00, a bytUserReview of 5 as
    // five U+2605 stars, location 1 as Shelf, and no stars for Émilie, whose value is unset.
    QCOMPARE(cell(m_alien, 1), QStringLiteral("1979"));
    QCOMPARE(cell(m_alien, 4), QStringLiteral("1:57:00"));
    QCOMPARE(cell(m_alien, 7), QString(5, QChar(0x2605)));
    QCOMPARE(cell(m_alien, 10), QStringLiteral("Shelf"));
    QCOMPARE(cell(m_emilie, 7), QString());
    tree->trigger();
    QVERIFY(m_window->controls().tree->isVisible());
}

void DetailsTest::headerClicksSortEveryColumn_data() {
    // The sort column, then the titles expected after one click and after two.
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    // Unset values last both ways; equal values by title.
    QTest::newRow("title") << 0 << QStringList{"Alien", "brazil", "Cube", "Émilie", "Zardoz"}
                           << QStringList{"Zardoz", "Émilie", "Cube", "brazil", "Alien"};
    // Year: 1974, 1979, 1985, 1997, then Émilie, which is unset and last in both orders.
    QTest::newRow("year") << 1 << QStringList{"Zardoz", "Alien", "brazil", "Cube", "Émilie"}
                          << QStringList{"Cube", "brazil", "Alien", "Zardoz", "Émilie"};
    // Genre: Alien and Cube share 1 and keep title order both ways; brazil is 2 and Zardoz 3.
    QTest::newRow("genre") << 2 << QStringList{"Alien", "Cube", "brazil", "Zardoz", "Émilie"}
                           << QStringList{"Zardoz", "brazil", "Alien", "Cube", "Émilie"};
    // Director: "boorman", Gilliam, Scott is the order only when case is ignored; Cube and Émilie
    // are unset.
    QTest::newRow("director") << 3 << QStringList{"Zardoz", "brazil", "Alien", "Cube", "Émilie"}
                              << QStringList{"Alien", "brazil", "Zardoz", "Cube", "Émilie"};
    QTest::newRow("running time") << 4 << QStringList{"Cube", "Zardoz", "Alien", "brazil", "Émilie"}
                                  << QStringList{"brazil", "Alien", "Zardoz", "Cube", "Émilie"};
    QTest::newRow("rating") << 5 << QStringList{"Zardoz", "brazil", "Alien", "Cube", "Émilie"}
                            << QStringList{"Alien", "brazil", "Zardoz", "Cube", "Émilie"};
    // Region: Alien and Cube share 1 and stay in title order even descending; Émilie and Zardoz,
    // unset, go last both ways.
    QTest::newRow("region") << 6 << QStringList{"Alien", "Cube", "brazil", "Émilie", "Zardoz"}
                            << QStringList{"brazil", "Alien", "Cube", "Émilie", "Zardoz"};
    QTest::newRow("review") << 7 << QStringList{"Zardoz", "brazil", "Alien", "Cube", "Émilie"}
                            << QStringList{"Alien", "brazil", "Zardoz", "Cube", "Émilie"};
    // 5 < 19.99 < 100 as numbers, where their texts sort the other way round.
    QTest::newRow("cost") << 8 << QStringList{"brazil", "Alien", "Zardoz", "Cube", "Émilie"}
                          << QStringList{"Zardoz", "Alien", "brazil", "Cube", "Émilie"};
    // Date purchased: 1999, 2001, 2003; Émilie and Zardoz have none.
    QTest::newRow("date purchased")
        << 9 << QStringList{"brazil", "Alien", "Cube", "Émilie", "Zardoz"}
        << QStringList{"Cube", "Alien", "brazil", "Émilie", "Zardoz"};
    // Location 2 comes before location 1 ascending, so the stored number alone does not give the
    // order.
    QTest::newRow("location") << 10 << QStringList{"brazil", "Alien", "Zardoz", "Cube", "Émilie"}
                              << QStringList{"Alien", "Zardoz", "brazil", "Cube", "Émilie"};
}

// Each column sorts ascending on its first click and descending on its second, and the third click
// sorts ascending again.
void DetailsTest::headerClicksSortEveryColumn() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    open();
    showDetails();
    QHeaderView* header = table()->horizontalHeader();
    if (column == 0)
        clickHeader(1); // away from the title, so the first click sorts it ascending
    clickHeader(column);
    QCOMPARE(header->sortIndicatorSection(), column);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(titles(), ascending);
    clickHeader(column);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(titles(), descending);
    clickHeader(column);
    QCOMPARE(titles(), ascending);
}

// The header takes no focus: View > Sort By sorts as its clicks do.
void DetailsTest::sortMenuSortsFromTheKeyboard() {
    open();
    showDetails();
    QMenu* sortBy = find<QAction>("mnuViewSortBy")->menu();
    QVERIFY(find<QAction>("mnuViewSortBy")->text().contains('&'));
    // aboutToShow is emitted as showing the menu would; the menu then holds 11 items, one per
    // column, in column order.
    const auto choose = [sortBy](int column) {
        emit sortBy->aboutToShow();
        QCOMPARE(sortBy->actions().size(), 11);
        sortBy->actions().at(column)->trigger();
    };
    // Column 8 is the cost: brazil 5, Alien 19.99, Zardoz 100, then the unset ones.
    choose(8);
    QCOMPARE(titles(), (QStringList{"brazil", "Alien", "Zardoz", "Cube", "Émilie"}));
    emit sortBy->aboutToShow();
    // The sort column's item is checked.
    QVERIFY(sortBy->actions().at(8)->isChecked());
    // Choosing the same column again reverses the order, as a second header click does.
    choose(8);
    QCOMPARE(titles(), (QStringList{"Zardoz", "Alien", "brazil", "Cube", "Émilie"}));
    QCOMPARE(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// Choosing a row by mouse or key opens its DVD and highlights it in the tree; a click in the tree
// moves the table's row in turn.
void DetailsTest::rowChosenOpensTheDVDAsTheTreeDoes() {
    open();
    showDetails();
    clickRow(m_cube);
    QCOMPARE(openID(), m_cube);
    QCOMPARE(highlighted(), m_cube);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QStringLiteral("Cube"));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" : Cube")));
    QCOMPARE(table()->hasFocus(), true);
    QTest::keyClick(table(), Qt::Key_Down); // title order: Cube, Émilie
    QCOMPARE(openID(), m_emilie);
    QCOMPARE(highlighted(), m_emilie);
    // Ctrl+Home goes to the first row, Alien in title order.
    QTest::keyClick(table(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(openID(), m_alien);
    QCOMPARE(highlighted(), m_alien);
    // The tree chosen again shows the same DVD highlighted; a click there moves the table's row.
    find<QAction>("mnuViewTree")->trigger();
    // The tree click moves the table's selection too.
    clickDisc(*m_window, m_zardoz);
    QCOMPARE(openID(), m_zardoz);
    QCOMPARE(selectedRowID(), m_zardoz);
    // Delete DVD acts on the one DVD both show.
    showDetails();
    // brazil is chosen in the table after Zardoz was chosen in the tree, and Delete must remove
    // brazil only.
    clickRow(m_brazil);
    Prompts prompts;
    // One Yes for the confirmation.
    prompts.answer(MsgBoxAnswer::Yes);
    find<QAction>("mnuDeleteDVD")->trigger();
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(!m_folder->row(m_zardoz).isEmpty());
    QCOMPARE(m_folder->discCount(), 4);
    QCOMPARE(
        m_folder
            ->scalar(QStringLiteral("SELECT count(*) FROM Discs WHERE lngID = %1").arg(m_brazil))
            .toInt(),
        0);
}

void DetailsTest::otherButtonsAndDragsLeaveTheSelection_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

// Right and middle clicks on another row, and a left press dragged onto it, neither select that
// row nor open its DVD.
void DetailsTest::otherButtonsAndDragsLeaveTheSelection() {
    QFETCH(int, button);
    open();
    showDetails();
    clickRow(m_alien);
    clickRow(m_zardoz, Qt::MouseButton(button));
    QCOMPARE(selectedRowID(), m_alien);
    QCOMPARE(openID(), m_alien);
    QCOMPARE(highlighted(), m_alien);
    // A left press moved onto another row does not drag the selection there.
    const QRect from = table()->visualRect(model().index(model().rowOf(m_alien), 0));
    const QRect to = table()->visualRect(model().index(model().rowOf(m_zardoz), 0));
    QTest::mousePress(table()->viewport(), Qt::LeftButton, Qt::NoModifier, from.center());
    // The move is sent by hand so that it carries the held left button in its buttons.
    QMouseEvent move(QEvent::MouseMove, QPointF(to.center()),
                     QPointF(table()->viewport()->mapToGlobal(to.center())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table()->viewport(), &move);
    QTest::mouseRelease(table()->viewport(), Qt::LeftButton, Qt::NoModifier, to.center());
    QCOMPARE(selectedRowID(), m_alien);
    QCOMPARE(openID(), m_alien);
}

// A refused edit keeps the open DVD, the table's row and the tree's highlight where they were.
void DetailsTest::refusedEditHoldsTheSelection() {
    open();
    showDetails();
    clickRow(m_alien);
    Prompts prompts;
    type("txtCost", "abc");
    // Clicking Zardoz first tries to write "abc", which is refused.
    clickRow(m_zardoz);
    QCOMPARE(prompts.texts(), QStringList{"Cost must be a number"});
    QCOMPARE(openID(), m_alien);
    QCOMPARE(selectedRowID(), m_alien);
    QCOMPARE(highlighted(), m_alien);
    QCOMPARE(find<QLineEdit>("txtCost")->text(), QStringLiteral("abc"));
    // The file still holds 19.99, stored as 199900.
    QCOMPARE(m_folder->column(m_alien, "curCost").toLongLong(), 199900);
    // Accepted, the edit is written before the other DVD opens.
    type("txtCost", "7");
    // "7" is accepted and written as 70000 before Zardoz opens.
    clickRow(m_zardoz);
    QCOMPARE(openID(), m_zardoz);
    QCOMPARE(m_folder->column(m_alien, "curCost").toLongLong(), 70000);
    // Only digits are compared, so the check does not depend on how the cell formats money; it is
    // retried until it holds.
    QTRY_COMPARE(cell(m_alien, 8).remove(QRegularExpression("\\D")), QStringLiteral("7"));
}

// The press writes the renamed title first; the row it was aimed at opens,
// and the renamed DVD takes its new place afterwards.
void DetailsTest::clickAfterARenameOpensTheRowAimedAt() {
    open();
    showDetails();
    clickRow(m_alien);
    // The new title is not yet written when the next row is clicked.
    type("txtTitle", "Zzz");
    clickRow(m_brazil);
    QCOMPARE(openID(), m_brazil);
    QCOMPARE(highlighted(), m_brazil);
    QCOMPARE(m_folder->column(m_alien, "strTitle").toString(), QStringLiteral("Zzz"));
    // Zzz now sorts last; this is waited for, since the row moves after the click.
    QTRY_COMPARE(titles(), (QStringList{"brazil", "Cube", "Émilie", "Zardoz", "Zzz"}));
    QCOMPARE(selectedRowID(), m_brazil);
}

// Adding a DVD inserts one row in its sorted place, and deleting it removes that row, with no
// model reset either way.
void DetailsTest::addAndDeleteChangeOneRow() {
    open();
    showDetails();
    clickHeader(1); // by year: the new DVD, without one, goes among the unset ones
    // The spies prove the table changes by one inserted row and is never reset.
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    Prompts prompts;
    // Yes answers any question New asks.
    prompts.answer(MsgBoxAnswer::Yes);
    click(find<QPushButton>("btnNew"));
    // New leaves no row selected.
    QCOMPARE(selectedRowID(), 0);
    type("txtTitle", "Abyss");
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(m_folder->discCount(), 6);
    // The newest id is the DVD just added.
    const qint32 abyss = m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
    // Abyss has no year, so it sits among the unset ones, before Émilie by title.
    QCOMPARE(titles(), (QStringList{"Zardoz", "Alien", "brazil", "Cube", "Abyss", "Émilie"}));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(selectedRowID(), abyss);
    QCOMPARE(openID(), abyss);

    // Yes again, for the delete confirmation.
    prompts.answer(MsgBoxAnswer::Yes);
    click(find<QPushButton>("btnDelete"));
    QCOMPARE(m_folder->discCount(), 5);
    QCOMPARE(titles(), (QStringList{"Zardoz", "Alien", "brazil", "Cube", "Émilie"}));
    QCOMPARE(selectedRowID(), 0);
    // The deletion removed one row without a model reset.
    QCOMPARE(resets.size(), 0);
}

// A DVD deleted from the file by another program gives a message when chosen and leaves the table,
// from either view.
void DetailsTest::dvdDeletedByAnotherProgramLeavesTheRows() {
    open();
    showDetails();
    clickRow(m_alien);
    // Deleted behind the window's back by writing to the file directly.
    m_folder->exec(QStringLiteral("DELETE FROM Discs WHERE lngID = %1").arg(m_zardoz));
    Prompts prompts;
    clickRow(m_zardoz);
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(prompts.messages.first().text.contains(QStringLiteral("could not be found")));
    QCOMPARE(titles(), (QStringList{"Alien", "brazil", "Cube", "Émilie"}));
    // The vanished row leaves nothing selected.
    QCOMPARE(selectedRowID(), 0);
    // From the tree too: the rows are read anew with the tree.
    m_folder->exec(QStringLiteral("DELETE FROM Discs WHERE lngID = %1").arg(m_cube));
    find<QAction>("mnuViewTree")->trigger();
    clickDisc(*m_window, m_cube);
    // The second message comes from the tree's click.
    QCOMPARE(prompts.messages.size(), 2);
    showDetails();
    // The table lost Cube too, though the click was in the tree.
    QCOMPARE(titles(), (QStringList{"Alien", "brazil", "Émilie"}));
}

void DetailsTest::editsAndMovesChangeOneRow() {
    open();
    showDetails();
    clickHeader(3); // by director: Zardoz (boorman), brazil, Alien, then the unset
    clickRow(m_cube);
    // The spies are set after the sort, so only the edit's changes are counted.
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    QSignalSpy moved(&model(), &QAbstractItemModel::rowsMoved);
    type("txtDirector", "Natali");
    // Tab leaves the box, which writes the director.
    QTest::keyClick(find<QLineEdit>("txtDirector"), Qt::Key_Tab);
    QCOMPARE(m_folder->column(m_cube, "strDirector").toString(), QStringLiteral("Natali"));
    // Natali falls between Gilliam and Scott: Zardoz, brazil, Cube, Alien, with Émilie unset last;
    // this is one rowsMoved and no reset.
    QTRY_COMPARE(titles(), (QStringList{"Zardoz", "brazil", "Cube", "Alien", "Émilie"}));
    QCOMPARE(cell(m_cube, 3), QStringLiteral("Natali"));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(selectedRowID(), m_cube);
    // A title renamed takes its new place in a sort by title too.
    clickHeader(0);
    // Cube, renamed Aardvark, goes first by title.
    type("txtTitle", "Aardvark");
    QTest::keyClick(find<QLineEdit>("txtTitle"), Qt::Key_Tab);
    QTRY_COMPARE(titles().first(), QStringLiteral("Aardvark"));
    // A category chosen from a list moves the DVD.
    choose("cboGenre", "Drama");
    // Waits for the genre column to show Drama.
    QTRY_COMPARE(cell(m_cube, 2), QStringLiteral("Drama"));
    choose("cboCurrentLocation", "Lent Out");
    QTRY_COMPARE(cell(m_cube, 10), QStringLiteral("Lent Out"));
    QCOMPARE(selectedRowID(), m_cube);
    QCOMPARE(highlighted(), m_cube);
    // None of the edits reset the model.
    QCOMPARE(resets.size(), 0);
}

// The sort, hidden columns, column order and width and the chosen view come back in a new window.
void DetailsTest::choiceAndHeaderRememberedByANewWindow() {
    open();
    showDetails();
    QHeaderView* header = table()->horizontalHeader();
    clickHeader(1);
    clickHeader(1); // by year, descending
    // The column menu of View hides the genre, as the header's context menu does.
    QMenu* columns = find<QAction>("mnuViewColumns")->menu();
    emit columns->aboutToShow();
    const QList<QAction*> items = columns->actions();
    QCOMPARE(items.size(), 11);
    QCOMPARE(items.at(2)->text(), QStringLiteral("Genre"));
    // Item 2 is Genre; triggering it hides section 2.
    items.at(2)->trigger();
    QVERIFY(header->isSectionHidden(2));
    // Moves the director's section to the first place on screen; its logical index stays 3.
    header->moveSection(3, 0); // director first
    header->resizeSection(0, 321);
    // The window is closed, then destroyed, before a new one is opened on the same folder.
    m_window->close();
    m_window.reset();

    open();
    header = table()->horizontalHeader();
    QVERIFY(find<QAction>("mnuViewDetails")->isChecked());
    QVERIFY(table()->isVisible());
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Year descending: Cube 1997, brazil 1985, Alien 1979, Zardoz 1974, with Émilie unset and
    // last.
    QCOMPARE(titles(), (QStringList{"Cube", "brazil", "Alien", "Zardoz", "Émilie"}));
    QVERIFY(header->isSectionHidden(2));
    // Visual place 0 holds logical column 3, the director.
    QCOMPARE(header->logicalIndex(0), 3);
    QCOMPARE(header->sectionSize(0), 321);

    // The header's own context menu shows the genre again.
    QTimer::singleShot(0, this, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menu->actions().at(2)->trigger();
        menu->close();
    });
    emit header->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(!header->isSectionHidden(2));
}

// A row filter hides DVDs from the table without closing the open one, and clearing it brings them
// back in place.
void DetailsTest::filterHidesRows() {
    open();
    showDetails();
    clickRow(m_brazil);
    const qint32 brazil = m_brazil;
    // The filter keeps ids for which it returns true, so brazil, the open DVD, is hidden.
    model().setRowFilter([brazil](qint32 id) { return id != brazil; });
    model().refilter();
    QCOMPARE(titles(), (QStringList{"Alien", "Cube", "Émilie", "Zardoz"}));
    QCOMPARE(model().rowOf(m_brazil), -1);
    // A hidden DVD edited stays hidden; the others stay in their places.
    type("txtStudio", "Fox");
    QTest::keyClick(find<QLineEdit>("txtStudio"), Qt::Key_Tab);
    // The edited DVD stays hidden, with four rows still shown.
    QCOMPARE(titles().size(), 4);
    // An empty filter shows every DVD again.
    model().setRowFilter({});
    model().refilter();
    QCOMPARE(titles().size(), 5);
    // brazil was still open, so its row is selected again once shown.
    QCOMPARE(selectedRowID(), m_brazil);
}

// The table takes the window's whole width with the pages below it, or
// stands beside them; each arrangement keeps its own splitter position, and
// the choice and the positions come back in a new window.
void DetailsTest::pagesBesideOrBelowTheTable() {
    // A fixed size leaves room for both arrangements.
    open().resize(1000, 760);
    auto* beside = find<QAction>("mnuViewPagesBeside");
    auto* below = find<QAction>("mnuViewPagesBelow");
    // The arrangement items are disabled while the tree shows.
    QVERIFY(!beside->isEnabled() && !below->isEnabled());
    // The tree's own splitter position, to be compared when the tree comes back.
    dragSplitter(60);
    const QList<int> treeSizes = splitter()->sizes();
    // D chooses Details, and pages beside is the arrangement first shown.
    chooseFromViewMenu(Qt::Key_D);
    QVERIFY(table()->isVisible());
    QVERIFY(beside->isChecked() && beside->isEnabled());
    QCOMPARE(splitter()->orientation(), Qt::Horizontal);
    // The table gets at least as much of the width as the pages.
    QVERIFY(splitter()->sizes().at(0) >= splitter()->sizes().at(1));

    // L chooses pages below.
    chooseFromViewMenu(Qt::Key_L);
    QVERIFY(below->isChecked() && !beside->isChecked());
    QCOMPARE(splitter()->orientation(), Qt::Vertical);
    QCOMPARE(table()->width(), splitter()->width());
    QVERIFY(find("fraGeneral")->isVisible());
    // The pages' top lies below the table's bottom.
    QVERIFY(find("fraGeneral")->mapTo(m_window.get(), QPoint()).y() >
            table()->mapTo(m_window.get(), QPoint(0, table()->height())).y());
    // A position for the below arrangement, kept apart from the tree's.
    dragSplitter(-40);
    const QList<int> belowSizes = splitter()->sizes();

    // T goes back to the tree, whose own sizes and horizontal splitter return.
    chooseFromViewMenu(Qt::Key_T);
    QCOMPARE(splitter()->orientation(), Qt::Horizontal);
    QCOMPARE(splitter()->sizes(), treeSizes);
    QVERIFY(!below->isEnabled());
    chooseFromViewMenu(Qt::Key_D);
    QCOMPARE(splitter()->orientation(), Qt::Vertical);
    // Details again comes back below, with its own sizes.
    QCOMPARE(splitter()->sizes(), belowSizes);
    const QSize size = m_window->size();
    m_window->close();
    m_window.reset();

    // The same size as before, so the saved splitter sizes fit; they are waited for because they
    // are set after the window lays out.
    open().resize(size);
    QVERIFY(find<QAction>("mnuViewPagesBelow")->isChecked());
    QCOMPARE(splitter()->orientation(), Qt::Vertical);
    QTRY_COMPARE(splitter()->sizes(), belowSizes);
    // B chooses pages beside.
    chooseFromViewMenu(Qt::Key_B);
    QCOMPARE(splitter()->orientation(), Qt::Horizontal);
}

// The column headers sort the table: the tree's sort options are disabled
// while it shows, whatever a click, New DVD or an undo enables.
void DetailsTest::sortOptionsDisabledWithTheTable() {
    open();
    // The tree's four sort options.
    const QList<QRadioButton*> options = find<QWidget>("fraSort")->findChildren<QRadioButton*>();
    QCOMPARE(options.size(), 4);
    // All four enabled; the next lambda checks that none is.
    const auto enabled = [&options] {
        return std::all_of(options.cbegin(), options.cend(),
                           [](const QRadioButton* option) { return option->isEnabled(); });
    };
    const auto disabled = [&options] {
        return std::none_of(options.cbegin(), options.cend(),
                            [](const QRadioButton* option) { return option->isEnabled(); });
    };
    QVERIFY(enabled());
    showDetails();
    QVERIFY(disabled());
    // Opening a DVD from the table leaves them disabled.
    clickRow(m_cube);
    QCOMPARE(openID(), m_cube);
    QVERIFY(disabled());
    // Backtab from the find box passes over them.
    auto* box = find<QLineEdit>("txtFind");
    click(box);
    // Backtab from the find box must not land on a disabled option.
    QTest::keyClick(box, Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget() != box);
    QVERIFY(!options.contains(QApplication::focusWidget()));
    find<QAction>("mnuViewTree")->trigger();
    // The tree shown again enables them.
    QVERIFY(enabled());
    showDetails();
    // New DVD does not enable them while the table shows.
    click(find<QPushButton>("btnNew"));
    QVERIFY(disabled());
}

// As the tree's root does: the DVDs found of all, or that none matches.
void DetailsTest::findCountedAboveTheTable() {
    open();
    showDetails();
    // Hidden while the find box is empty.
    auto* count = find<QLabel>("lblDetailsCount");
    QVERIFY(!count->isVisible());
    auto* box = find<QLineEdit>("txtFind");
    click(box);
    // "al" matches only Alien among the five.
    QTest::keyClicks(box, "al");
    QTRY_COMPARE(titles(), QStringList{"Alien"});
    QVERIFY(count->isVisible());
    QCOMPARE(count->text(), QStringLiteral("DVD Collection (1 of 5)"));
    // "alx" matches none; the line says so and stays shown.
    QTest::keyClicks(box, "x");
    QTRY_COMPARE(model().rowCount(), 0);
    QCOMPARE(count->text(), QStringLiteral("No DVD matches \"alx\""));
    QVERIFY(count->isVisible());
    // Backspace goes back to "al".
    QTest::keyClick(box, Qt::Key_Backspace);
    QTRY_COMPARE(count->text(), QStringLiteral("DVD Collection (1 of 5)"));
    // A DVD deleted while found is counted off both numbers.
    clickRow(m_alien);
    Prompts prompts;
    prompts.answer(MsgBoxAnswer::Yes);
    click(find<QPushButton>("btnDelete"));
    // With Alien deleted, no DVD matches "al".
    QTRY_COMPARE(count->text(), QStringLiteral("No DVD matches \"al\""));
    // Escape clears the find; the line hides and the four DVDs left show.
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!count->isVisible());
    QCOMPARE(model().rowCount(), 4);
    // The tree shows no such line of its own above it.
    find<QAction>("mnuViewTree")->trigger();
    QVERIFY(!count->isVisible());
}

void DetailsTest::duplicateTitleAsksFirst_data() {
    // The typed title, and whether it counts as a duplicate of Émilie.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("same") << "Émilie" << true;
    // Case, accents and surrounding blanks are ignored: ÉMILIE, Emilie and "  emilie " all match
    // Émilie.
    QTest::newRow("case") << "ÉMILIE" << true;
    QTest::newRow("accents") << "Emilie" << true;
    QTest::newRow("blanks") << "  emilie " << true;
    // Emilia is another title.
    QTest::newRow("another title") << "Emilia" << false;
}

// Adding a title that matches one already there asks first; No keeps the new entry as typed, and
// Yes adds it at once.
void DetailsTest::duplicateTitleAsksFirst() {
    QFETCH(QString, typed);
    QFETCH(bool, duplicate);
    open();
    showDetails();
    Prompts prompts;
    click(find<QPushButton>("btnNew"));
    type("txtTitle", typed);
    // No is the answer, so nothing is added.
    prompts.answer(MsgBoxAnswer::No);
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.messages.size(), 1);
    // The question quotes the typed title with its blanks trimmed.
    const QString question =
        QStringLiteral("A DVD titled \"%1\" is already in the collection. Add another one?")
            .arg(typed.trimmed());
    // For the other title a Yes/No message still comes, but not this question.
    QCOMPARE(prompts.messages.first().text == question, duplicate);
    QCOMPARE(prompts.messages.first().buttons, MsgBoxButtons::YesNo);
    // No adds nothing: the typed title stays and the window is still making a new entry.
    QCOMPARE(m_folder->discCount(), 5);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), typed);
    QCOMPARE(m_window->global().editMode, EditMode::NewEntry);
    if (duplicate)
        QCOMPARE(m_window->focusWidget(), find<QWidget>("txtTitle"));

    // Yes adds at once.
    prompts.clear();
    prompts.answer(MsgBoxAnswer::Yes);
    click(find<QPushButton>("btnAddDVD"));
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(m_folder->discCount(), 6);
    // The table gains the row as the file gains the DVD.
    QCOMPARE(model().rowCount(), 6);
}

REELBOX_TEST_MAIN(DetailsTest)
#include "tst_details.moc"
