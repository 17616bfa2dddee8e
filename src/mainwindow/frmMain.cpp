/*
 * The main window. The constructor builds the widgets, connects their signals, loads the lists and
 * settings, then reports the opened collection, each step needing the one before. buildWindow
 * creates the sort options and tree, the tab strip and four pages sharing one grid cell, then the
 * menus. It then points each list's ids and count at the storage in m_global. Every signal reaches
 * its handler through guarded(). Form_Load fills the combos before restoring the sort option,
 * because a grouped view takes its categories from those lists.
 */
#include "frmMain.h"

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

frmMain::frmMain(const CollectionLocation& location, QWidget* parent)
    : QMainWindow(parent), m_global(location) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption());
    setWindowIcon(reelboxIcon());
    // The portable folder is copied in before any page is built, so the cover code can find it.
    m_c.pages.portableFolder = location.portableFolder;
    buildWindow();
    wireEvents();
    Form_Load();
    collectionOpened();
}

frmMain::~frmMain() = default;

void frmMain::buildWindow() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    buildSortAndTree(m_c, central);
    buildTabStrip(m_c, central);
    auto* pageArea = new QWidget(central);
    // The page gets a lambda that reads m_global.editMode at each call, so it always sees the
    // current mode rather than one copied at build time.
    m_c.fraGeneral = new GeneralPage(
        m_c.pages, m_c.registry, [this] { return m_global.editMode; }, pageArea);
    // These button pointers are taken from the page objects, so m_c holds them before wireEvents
    // connects to them.
    m_c.cboUserReview = m_c.fraGeneral->userReview();
    m_c.btnAddDVD = m_c.fraGeneral->addButton();
    m_c.fraCoversSummary = new CoverPage(m_c.pages, m_c.registry, pageArea);
    m_c.btnFrontBack = m_c.fraCoversSummary->frontBackButton();
    m_c.btnLoadPicture = m_c.fraCoversSummary->loadPictureButton();
    m_c.fraAudioVideo = new AudioVideoPage(m_c.pages, m_c.registry, pageArea);
    m_c.fraFeatures = new FeaturesPage(m_c.pages, m_c.registry, pageArea);
    layOutWindow(central, pageArea);
    buildMenus();
    // The pages read the ids and counts through pointers into m_global, so they see the lists as
    // m_global refills them without any copy.
    m_c.pages.genre.ids = &m_global.genreIds;
    m_c.pages.genre.count = &m_global.genreCount;
    m_c.pages.region.ids = &m_global.regionIds;
    m_c.pages.region.count = &m_global.regionCount;
    m_c.pages.rating.ids = &m_global.ratingIds;
    m_c.pages.rating.count = &m_global.ratingCount;
    m_c.pages.caseType.ids = &m_global.caseTypeIds;
    m_c.pages.caseType.count = &m_global.caseTypeCount;
    m_c.pages.currentLocation.ids = &m_global.currentLocationIds;
    m_c.pages.currentLocation.count = &m_global.currentLocationCount;
}

// The sort options, the tree and its two buttons on the left; the tab strip
// over the four pages, which share one place, on the right; a splitter
// between the two sides. The sort options sit in a holder of their own, so
// that the details view can disable them whatever state the controls are in.
void frmMain::layOutWindow(QWidget* central, QWidget* pageArea) {
    auto* pages = new QGridLayout(pageArea);
    pages->setContentsMargins(0, 0, 0, 0);
    // All four pages share cell (0, 0); which one shows depends only on visibility, and Form_Load
    // leaves General visible.
    for (DiscPage* page : discPages())
        pages->addWidget(page, 0, 0);
    m_split = new PaneSplitter(central);
    auto* listPane = new QWidget(m_split);
    m_sortHolder = new QWidget(listPane);
    auto* sortHolder = new QVBoxLayout(m_sortHolder);
    sortHolder->setContentsMargins(0, 0, 0, 0);
    sortHolder->addWidget(m_c.fraSort);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_c.btnNew);
    buttons->addStretch();
    buttons->addWidget(m_c.btnDelete);
    auto* left = new QVBoxLayout(listPane);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_sortHolder);
    left->addWidget(m_c.treDiscs, 1);
    left->addLayout(buttons);
    // Every tab shows its whole caption: the strip's width is part of the
    // window's minimum rather than hidden behind scroll arrows.
    m_c.pages.tabMain->setElideMode(Qt::ElideNone);
    m_c.pages.tabMain->setUsesScrollButtons(false);
    auto* pagePane = new QWidget(m_split);
    auto* right = new QVBoxLayout(pagePane);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_c.pages.tabMain);
    right->addWidget(pageArea, 1);
    m_split->addWidget(listPane);
    m_split->addWidget(pagePane);
    // The sort holder, tree and buttons sit on one side of the splitter and the tab strip with its
    // pages on the other, arranged TreeBeside.
    m_split->arrange(PaneSplitter::Arrangement::TreeBeside);
    auto* window = new QHBoxLayout(central);
    window->setContentsMargins(4, 4, 4, 4);
    window->addWidget(m_split);
}

void frmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    m_c.mnuFile = m_c.named(file->menuAction(), "mnuFile");
    m_c.mnuNewDVD = m_c.named(file->addAction(tr("&New DVD")), "mnuNewDVD");
    m_c.mnuDeleteDVD = m_c.named(file->addAction(tr("Delete DVD")), "mnuDeleteDVD");
    // Text boxes keep the Delete key for their own typing.
    m_c.mnuDeleteDVD->setShortcut(QKeySequence::Delete);
    m_c.mnuSeparator1 = m_c.named(file->addSeparator(), "mnuSeparator1");
    ImportCommand::addMenuItem(*this, file);
    m_c.mnuExporttoExcel = m_c.named(file->addAction(tr("&Export to Excel")), "mnuExporttoExcel");
    m_c.mnuExportToFile = m_c.named(file->addAction(tr("Export to &File")), "mnuExportToFile");
    m_c.mnuSeparator2 = m_c.named(file->addSeparator(), "mnuSeparator2");
    m_c.mnuPrintDVDList = m_c.named(file->addAction(tr("Print DVD List")), "mnuPrintDVDList");
    buildBackupCommands();
    m_collectionCommands = new CollectionCommands(*this, file);
    addQuit(file);
    UndoHistory::addMenu(*this);
    m_findCommands = std::make_unique<FindCommands>(*this);
    m_details = new DetailsView(*this);
    wireFindToViews();
    m_c.mnuAbout = m_c.named(menuBar()->addAction(tr("&About")), "mnuAbout");
}

// Quit closes the window as its close button does, the pending edit checked first.
void frmMain::addQuit(QMenu* fileMenu) {
    fileMenu->addSeparator();
    QAction* quit = fileMenu->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcuts(QKeySequence::Quit);
    // Where the platform's standard Quit binding is empty, Ctrl+Q is set instead.
    if (quit->shortcuts().isEmpty())
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // QuitRole lets Qt move the item to the application menu on macOS.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, [this] { close(); });
}

void frmMain::wireEvents() {
    connect(m_c.treDiscs, &DiscTree::nodeClicked, this, guarded(this, &frmMain::treDiscs_Click));
    connect(m_c.treDiscs, &DiscTree::nodeExpanded, this, guarded(this, &frmMain::treDiscs_Expand));
    connect(m_c.treDiscs, &DiscTree::nodeCollapsed, this,
            guarded(this, &frmMain::treDiscs_Collapse));
    connect(m_c.pages.tabMain, &QTabBar::currentChanged, this,
            guarded(this, &frmMain::tabMain_Click));
    // No sort is passed as an empty string, the same value sortWord returns when no grouping
    // option is checked.
    connect(m_c.optNoSort, &QRadioButton::clicked, this,
            guarded([this] { sortOption_Click(QString()); }));
    connect(m_c.optGenreSort, &QRadioButton::clicked, this,
            guarded([this] { sortOption_Click(QStringLiteral("Genre")); }));
    connect(m_c.optRegionSort, &QRadioButton::clicked, this,
            guarded([this] { sortOption_Click(QStringLiteral("Region")); }));
    connect(m_c.optRatingSort, &QRadioButton::clicked, this,
            guarded([this] { sortOption_Click(QStringLiteral("Rating")); }));
    connect(m_c.btnNew, &QPushButton::clicked, this, guarded(this, &frmMain::newDVD_Click));
    connect(m_c.mnuNewDVD, &QAction::triggered, this, guarded(this, &frmMain::newDVD_Click));
    connect(m_c.btnAddDVD, &QPushButton::clicked, this, guarded(this, &frmMain::btnAddDVD_Click));
    connect(m_c.btnDelete, &QPushButton::clicked, this, guarded(this, &frmMain::deleteDVD_Click));
    connect(m_c.mnuDeleteDVD, &QAction::triggered, this, guarded(this, &frmMain::deleteDVD_Click));
    connect(m_c.pages.txtTitle, &QLineEdit::textChanged, this,
            guarded(this, &frmMain::txtTitle_Change));
    connect(m_c.mnuExportToFile, &QAction::triggered, this,
            guarded(this, &frmMain::mnuExportToFile_Click));
    connect(m_c.mnuExporttoExcel, &QAction::triggered, this,
            guarded(this, &frmMain::mnuExporttoExcel_Click));
    connect(m_c.mnuPrintDVDList, &QAction::triggered, this,
            guarded(this, &frmMain::mnuPrintDVDList_Click));
    connect(m_c.mnuAbout, &QAction::triggered, this, guarded(this, &frmMain::mnuAbout_Click));
    wireDeleteCommand();
    wireEditors();
    wireDragDrop();
    wireCoverPage();
}

void frmMain::Form_Load() {
    // The window starts at its size hint, grown to at least 820 by 500.
    resize(sizeHint().expandedTo(QSize(820, 500)));
    // The database is initialised before the combos are filled from it.
    m_global.initDatabase();
    for (DiscPage* page : discPages())
        page->setVisible(page == m_c.fraGeneral);
    for (const char* combo :
         {"cboGenre", "cboRegion", "cboRating", "cboCaseType", "cboCurrentLocation"})
        fillCombo(QString::fromLatin1(combo));
    // A grouped view takes its categories from the lists, filled just above.
    selectOptionFromCode(WindowSettings::rememberedSortOption(*this));
    clearFields(m_c);
    setBrowseState(m_c);
    // Add DVD is hidden in the browse state.
    m_c.btnAddDVD->hide();
    // restorePage runs last, after every page exists and General has been made the visible one.
    WindowSettings::restorePage(*this);
}

// The words match those the sort options pass to sortOption_Click. The result is empty for None,
// or when no option is checked.
QString frmMain::sortWord() const {
    if (m_c.optGenreSort->isChecked())
        return QStringLiteral("Genre");
    if (m_c.optRegionSort->isChecked())
        return QStringLiteral("Region");
    if (m_c.optRatingSort->isChecked())
        return QStringLiteral("Rating");
    return QString();
}

// The pages come in tab order: General, Cover, Audio / Video, Features.
std::array<DiscPage*, 4> frmMain::discPages() const {
    return {m_c.fraGeneral, m_c.fraCoversSummary, m_c.fraAudioVideo, m_c.fraFeatures};
}
