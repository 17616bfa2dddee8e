/*
 * Builds the main window and opens the collection it was given. The constructor's order matters:
 * controls and pages are made and laid out, then signals are connected, then the database is
 * started and the lists and sort option are filled, and last the collection is opened. All
 * controls live in one shared WindowControls, and the session holds the database and the lookup
 * lists. The pages read those lists through pointers into the session.
 */
#include "MainWindow.h"
#include "LoanMenu.h"

#include "CollectionCommands.h"
#include "ControlEvents.h"
#include "ControlStates.h"
#include "DetailsView.h"
#include "DiscTree.h"
#include "FindCommands.h"
#include "Guarded.h"
#include "Icons.h"
#include "ImportCommand.h"
#include "PaneSplitter.h"
#include "PageBuilders.h"
#include "ReadDiscCommand.h"
#include "StatsCommand.h"
#include "UndoHistory.h"
#include "WindowSettings.h"
#include "fillTree.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

// The portable folder is stored before the pages are built, since each page is given the shared
// page state. wireEvents needs every control to exist, so it comes after buildWindow, and the
// collection is opened only once start-up has set up the database.
MainWindow::MainWindow(const CollectionLocation& location, QWidget* parent)
    : QMainWindow(parent), m_session(location) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption());
    setWindowIcon(reelboxIcon());
    m_c.pages.portableFolder = location.portableFolder;
    buildWindow();
    wireEvents();
    startUp();
    collectionOpened();
}

// Defined here, where FindCommands is a complete type, so that the unique_ptr member can destroy
// it.
MainWindow::~MainWindow() = default;

// The four pages are built on the same shared page state and registry. layOutWindow runs only
// after all of them exist, because it places every entry of discPages().
void MainWindow::buildWindow() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    buildSortAndTree(m_c, central);
    buildTabStrip(m_c, central);
    auto* pageArea = new QWidget(central);
    // The edit mode is read through a call each time rather than copied, so the page always sees
    // the session's current mode.
    m_c.generalPage = new GeneralPage(
        m_c.pages, m_c.registry, [this] { return m_session.editMode; }, pageArea);
    m_c.userReviewList = m_c.generalPage->userReview();
    m_c.addButton = m_c.generalPage->addButton();
    m_c.coverPage = new CoverPage(m_c.pages, m_c.registry, pageArea);
    m_c.frontBackButton = m_c.coverPage->frontBackButton();
    m_c.loadPictureButton = m_c.coverPage->loadPictureButton();
    m_c.audioVideoPage = new AudioVideoPage(m_c.pages, m_c.registry, pageArea);
    m_c.featuresPage = new FeaturesPage(m_c.pages, m_c.registry, pageArea);
    layOutWindow(central, pageArea);
    buildMenus();
    // The lookup bindings point into the session rather than copying its lists, so refilled ids
    // and counts are seen without rewiring.
    m_c.pages.genre.ids = &m_session.genreIds;
    m_c.pages.genre.count = &m_session.genreCount;
    m_c.pages.region.ids = &m_session.regionIds;
    m_c.pages.region.count = &m_session.regionCount;
    m_c.pages.rating.ids = &m_session.ratingIds;
    m_c.pages.rating.count = &m_session.ratingCount;
    m_c.pages.caseType.ids = &m_session.caseTypeIds;
    m_c.pages.caseType.count = &m_session.caseTypeCount;
    m_c.pages.currentLocation.ids = &m_session.currentLocationIds;
    m_c.pages.currentLocation.count = &m_session.currentLocationCount;
}

// The sort options, the tree and its two buttons on the left; the tab strip
// over the four pages, which share one place, on the right; a splitter
// between the two sides. The sort options sit in a holder of their own, so
// that the details view can disable them whatever state the controls are in.
void MainWindow::layOutWindow(QWidget* central, QWidget* pageArea) {
    // All four pages share grid cell (0,0) and lie stacked. Which one shows depends only on their
    // visibility, and startUp leaves just the General page visible.
    auto* pages = new QGridLayout(pageArea);
    pages->setContentsMargins(0, 0, 0, 0);
    for (DiscPage* page : discPages())
        pages->addWidget(page, 0, 0);
    m_split = new PaneSplitter(central);
    auto* listPane = new QWidget(m_split);
    m_sortHolder = new QWidget(listPane);
    auto* sortHolder = new QVBoxLayout(m_sortHolder);
    sortHolder->setContentsMargins(0, 0, 0, 0);
    sortHolder->addWidget(m_c.sortBox);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_c.newButton);
    buttons->addStretch();
    buttons->addWidget(m_c.deleteButton);
    auto* left = new QVBoxLayout(listPane);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_sortHolder);
    left->addWidget(m_c.tree, 1);
    left->addLayout(buttons);
    // Every tab shows its whole caption: the strip's width is part of the
    // window's minimum rather than hidden behind scroll arrows.
    m_c.pages.tabs->setElideMode(Qt::ElideNone);
    // With scroll buttons off, the strip needs the width of every caption.
    m_c.pages.tabs->setUsesScrollButtons(false);
    auto* pagePane = new QWidget(m_split);
    auto* right = new QVBoxLayout(pagePane);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_c.pages.tabs);
    right->addWidget(pageArea, 1);
    m_split->addWidget(listPane);
    m_split->addWidget(pagePane);
    // The arrangement is chosen only after both panes have been added to the splitter.
    m_split->arrange(PaneSplitter::Arrangement::TreeBeside);
    auto* window = new QHBoxLayout(central);
    window->setContentsMargins(4, 4, 4, 4);
    window->addWidget(m_split);
}

// Menus appear on the bar in the order they are added: File first, then those made by the undo
// history, the find, the details view, the DVD menu and the statistics. About, added straight to
// the bar as an action, comes last.
void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    m_c.fileMenuAction = m_c.named(file->menuAction(), "mnuFile");
    m_c.newDiscAction = m_c.named(file->addAction(tr("&New DVD")), "mnuNewDVD");
    m_c.deleteDiscAction = m_c.named(file->addAction(tr("Delete DVD")), "mnuDeleteDVD");
    // Text boxes keep the Delete key for their own typing.
    m_c.deleteDiscAction->setShortcut(QKeySequence::Delete);
    m_c.separator1 = m_c.named(file->addSeparator(), "mnuSeparator1");
    ImportCommand::addMenuItem(*this, file);
    addExportCommands(file);
    m_c.separator2 = m_c.named(file->addSeparator(), "mnuSeparator2");
    m_c.printListAction = m_c.named(file->addAction(tr("Print DVD List")), "mnuPrintDVDList");
    buildBackupCommands();
    m_collectionCommands = new CollectionCommands(*this, file);
    addQuit(file);
    UndoHistory::addMenu(*this);
    m_findCommands = std::make_unique<FindCommands>(*this);
    m_details = new DetailsView(*this);
    buildDiscMenu();
    // Called only once the find commands and the details view above exist.
    wireFindToViews();
    m_statsCommand = new StatsCommand(*this);
    m_c.aboutAction = m_c.named(menuBar()->addAction(tr("&About")), "mnuAbout");
}

// The DVD menu: what is done to one DVD beyond typing its fields, lending
// and the wish list first, then reading a disc.
void MainWindow::buildDiscMenu() {
    // LoanMenu makes the DVD menu. The disc-reading items are appended to that same menu after a
    // separator, so lending and the wish list come first.
    m_loanMenu = new LoanMenu(*this);
    m_loanMenu->menu()->addSeparator();
    ReadDiscCommand::addMenuItems(*this, m_loanMenu->menu());
}

// Quit closes the window as its close button does, the pending edit checked first.
void MainWindow::addQuit(QMenu* fileMenu) {
    fileMenu->addSeparator();
    QAction* quit = fileMenu->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    // The platform's standard Quit keys are used where they exist; some platforms have none, and
    // Ctrl+Q is then set instead.
    quit->setShortcuts(QKeySequence::Quit);
    if (quit->shortcuts().isEmpty())
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // With QuitRole, Qt may move the item into the application menu on macOS.
    quit->setMenuRole(QAction::QuitRole);
    // close() goes through closeEvent, just as the title bar's button does.
    connect(quit, &QAction::triggered, this, [this] { close(); });
}

void MainWindow::wireEvents() {
    connect(m_c.tree, &DiscTree::nodeClicked, this, guarded(this, &MainWindow::openSelectedDisc));
    connect(m_c.tree, &DiscTree::nodeExpanded, this, guarded(this, &MainWindow::nodeExpanded));
    connect(m_c.tree, &DiscTree::nodeCollapsed, this,
            guarded(this, &MainWindow::nodeCollapsed));
    connect(m_c.pages.tabs, &QTabBar::currentChanged, this,
            guarded(this, &MainWindow::showSelectedPage));
    // Each option passes the same word that sortWord gives back for it, and the no-sort option
    // passes an empty string.
    connect(m_c.noSortOption, &QRadioButton::clicked, this,
            guarded([this] { sortBy(QString()); }));
    connect(m_c.genreSortOption, &QRadioButton::clicked, this,
            guarded([this] { sortBy(QStringLiteral("Genre")); }));
    connect(m_c.regionSortOption, &QRadioButton::clicked, this,
            guarded([this] { sortBy(QStringLiteral("Region")); }));
    connect(m_c.ratingSortOption, &QRadioButton::clicked, this,
            guarded([this] { sortBy(QStringLiteral("Rating")); }));
    connect(m_c.newButton, &QPushButton::clicked, this, guarded(this, &MainWindow::startNewDisc));
    connect(m_c.newDiscAction, &QAction::triggered, this, guarded(this, &MainWindow::startNewDisc));
    connect(m_c.addButton, &QPushButton::clicked, this, guarded(this, &MainWindow::addTypedDisc));
    connect(m_c.deleteButton, &QPushButton::clicked, this, guarded(this, &MainWindow::deleteHighlightedDisc));
    connect(m_c.deleteDiscAction, &QAction::triggered, this, guarded(this, &MainWindow::deleteHighlightedDisc));
    connect(m_c.pages.titleEdit, &QLineEdit::textChanged, this,
            guarded(this, &MainWindow::newTitleEdited));
    connect(m_c.printListAction, &QAction::triggered, this,
            guarded(this, &MainWindow::printList));
    connect(m_c.aboutAction, &QAction::triggered, this, guarded(this, &MainWindow::showAbout));
    // The remaining groups are wired in their own helpers, after the basic tree, tab, button and
    // menu signals.
    wireDeleteCommand();
    wireCollectionViews();
    wireEditors();
    wireDragDrop();
    wireCoverPage();
}

void MainWindow::startUp() {
    // The window is at least 820 by 500 but keeps any larger hint. For example, a hint of 700 by
    // 600 gives 820 by 600.
    resize(sizeHint().expandedTo(QSize(820, 500)));
    // The database is started before the combos are filled and the remembered sort option is
    // applied.
    m_session.initDatabase();
    // Only the General page is visible at first; the others stay hidden in the shared grid cell.
    for (DiscPage* page : discPages())
        page->setVisible(page == m_c.generalPage);
    for (const char* combo :
         {"cboGenre", "cboRegion", "cboRating", "cboCaseType", "cboCurrentLocation"})
        fillCombo(QString::fromLatin1(combo));
    // A grouped view takes its categories from the lists, filled just above.
    selectOptionFromCode(WindowSettings::rememberedSortOption(*this));
    clearFields(m_c);
    setBrowseState(m_c);
    m_c.addButton->hide();
    // Runs last, so a restored tab replaces the General page chosen above.
    WindowSettings::restorePage(*this);
}

// The options are checked in a fixed order. With none of the three checked, the result is empty,
// the same word the no-sort option sends.
QString MainWindow::sortWord() const {
    if (m_c.genreSortOption->isChecked())
        return QStringLiteral("Genre");
    if (m_c.regionSortOption->isChecked())
        return QStringLiteral("Region");
    if (m_c.ratingSortOption->isChecked())
        return QStringLiteral("Rating");
    return QString();
}

std::array<DiscPage*, 4> MainWindow::discPages() const {
    return {m_c.generalPage, m_c.coverPage, m_c.audioVideoPage, m_c.featuresPage};
}
