// The tree, the sort options, the tab strip and the lookup lists' filling.
#include "ControlStates.h"
#include "DiscTree.h"
#include "FindCommands.h"
#include "LookupStore.h"
#include "MsgBox.h"
#include "fillTree.h"
#include "MainWindow.h"
#include "LoanMenu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

CategoryList MainWindow::categoryListFor(const QString& categoryWord) {
    CategoryList categories;
    if (categoryWord.isEmpty())
        return categories;
    const LookupBinding& list = lookup(categoryField(categoryWord)->column);
    for (int i = 0; i < list.combo->count(); ++i)
        categories.names << list.combo->itemText(i);
    categories.ids = *list.ids;
    categories.count = *list.count;
    return categories;
}

void MainWindow::fillTree(const QString& categoryWord, qint32 id) {
    buildCollectionTree(*m_c.tree, m_session.database, categoryWord,
                        categoryListFor(categoryWord), m_findCommands->treeFilter());
    reopenDisc(id);
}

void MainWindow::reopenDisc(qint32 id) {
    if (id <= 0)
        return;
    TreeNode* node = m_c.tree->nodes().findDisc(id);
    m_c.tree->setSelectedNode(node);
    m_c.tree->ensureNodeVisible(node);
    enableAllControls(m_c);
    openDisc(id);
}

// A DVD that another program deleted meanwhile is not found: its message has
// been shown, and the window then holds nothing open and the tree is built
// anew without it.
bool MainWindow::openDisc(qint32 id) {
    m_session.editMode = EditMode::Editing;
    DiscLoad load;
    const WriteResult read = attemptWrite([&] { load = m_session.currentDisc->loadDisc(id); });
    if (!read.ok()) {
        showNothingOpen();
        MsgBox::show(tr("The DVD could not be read: another program is using the collection "
                        "and kept it longer than Reelbox waits. Wait until that program is "
                        "done, then click the DVD again."));
        return false;
    }
    if (!load.found)
        MsgBox::show(load.message);
    if (!m_session.currentDisc->isOpen()) {
        m_session.editMode = EditMode::None;
        clearFields(m_c);
        setBrowseState(m_c);
        m_c.addButton->hide();
        setWindowTitle(caption());
        fillTree(sortWord(), 0);
        return false;
    }
    showDiscPage();
    return true;
}

// The pages empty and no node highlighted, the tree as it is.
void MainWindow::showNothingOpen() {
    m_session.currentDisc->resetDisc();
    m_session.editMode = EditMode::None;
    m_c.tree->setSelectedNode(nullptr);
    clearFields(m_c);
    setBrowseState(m_c);
    m_c.addButton->hide();
    setWindowTitle(caption());
    m_loanMenu->showOnPage();
}

void MainWindow::sortBy(const QString& categoryWord) {
    const qint32 selected = selectedDiscId(*m_c.tree);
    fillTree(categoryWord, selected != -1 ? selected : 0);
}

void MainWindow::openSelectedDisc() {
    TreeNode* node = m_c.tree->selectedNode();
    if (!node || !node->isDisc())
        return;
    const qint32 id = node->id;
    if (!m_c.pages.directorEdit->isEnabled())
        enableAllControls(m_c);
    m_c.addButton->hide();
    if (openDisc(id))
        setWindowTitle(caption() + QStringLiteral(" : ") + m_session.currentDisc->title());
}

void MainWindow::nodeExpanded(TreeNode* node) {
    if (node && node->parent && node->parent->key() == kRootKey)
        m_c.tree->nodes().setImage(node, QStringLiteral("Open"));
}

void MainWindow::nodeCollapsed(TreeNode* node) {
    if (node && node->parent && node->parent->key() == kRootKey)
        m_c.tree->nodes().setImage(node, QStringLiteral("Closed"));
}

void MainWindow::showSelectedPage() {
    const QString tabTag = selectedTabTag(m_c.pages.tabs);
    const struct {
        const char* tag;
        QGroupBox* frame;
    } pages[] = {{"General", m_c.generalPage},
                 {"Cover", m_c.coverPage},
                 {"AudioVideo", m_c.audioVideoPage},
                 {"Features", m_c.featuresPage}};
    QGroupBox* shown = nullptr;
    for (const auto& page : pages)
        if (tabTag == QLatin1String(page.tag))
            shown = page.frame;
    if (!shown)
        return;
    for (const auto& page : pages)
        page.frame->setVisible(page.frame == shown);
    showDiscPage();
}

LookupBinding& MainWindow::lookup(const QString& column) {
    DiscPages& p = m_c.pages;
    QWidget* editor = p.editors.value(column);
    for (LookupBinding* list : {&p.genre, &p.region, &p.rating, &p.caseType, &p.currentLocation})
        if (list->combo == editor)
            return *list;
    return p.genre;
}

void MainWindow::fillCombo(const QString& comboName) {
    const struct {
        const char* combo;
        Lookup lookup;
        QVector<qint32>* ids;
        qint16* count;
    } lists[] = {
        {"cboGenre", Lookup::Genre, &m_session.genreIds, &m_session.genreCount},
        {"cboRegion", Lookup::Region, &m_session.regionIds, &m_session.regionCount},
        {"cboRating", Lookup::Rating, &m_session.ratingIds, &m_session.ratingCount},
        {"cboCaseType", Lookup::CaseType, &m_session.caseTypeIds, &m_session.caseTypeCount},
        {"cboCurrentLocation", Lookup::CurrentLocation, &m_session.currentLocationIds,
         &m_session.currentLocationCount},
    };
    for (const auto& list : lists) {
        if (comboName != QLatin1String(list.combo))
            continue;
        auto* combo = findChild<QComboBox*>(comboName);
        const QVector<LookupRow> rows = readLookupRows(m_session.database.dbConnection, list.lookup);
        // Filling a list selects nothing; only a choice raises its handler.
        const QSignalBlocker blocker(combo);
        combo->clear();
        // Element k of the ids belongs to item k - 1; an empty table keeps the count it had.
        int k = 0;
        for (const LookupRow& row : rows) {
            ++k;
            if (list.ids->size() <= k)
                list.ids->resize(k + 1);
            (*list.ids)[k] = row.id;
            combo->addItem(row.name);
        }
        if (k > 0)
            *list.count = qint16(k);
        combo->setCurrentIndex(-1);
    }
}
