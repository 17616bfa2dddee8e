// The tree, the sort options, the tab strip and the lookup lists' filling.
#include "ControlStates.h"
#include "DiscTree.h"
#include "FindCommands.h"
#include "LookupStore.h"
#include "MsgBox.h"
#include "fillTree.h"
#include "frmMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

CategoryList frmMain::categoryListFor(const QString& categoryWord) {
    CategoryList categories;
    if (categoryWord.isEmpty())
        return categories;
    const LookupBinding& list = lookup(QStringLiteral("cbo") + categoryWord);
    for (int i = 0; i < list.combo->count(); ++i)
        categories.names << list.combo->itemText(i);
    categories.ids = *list.ids;
    categories.count = *list.count;
    return categories;
}

void frmMain::fillTree(const QString& categoryWord, qint32 lngID) {
    buildCollectionTree(*m_c.treDiscs, m_global.database, categoryWord,
                        categoryListFor(categoryWord), m_findCommands->treeFilter());
    reopenDVD(lngID);
}

void frmMain::reopenDVD(qint32 lngID) {
    if (lngID <= 0)
        return;
    TreeNode* node = m_c.treDiscs->nodes().findDVD(lngID);
    m_c.treDiscs->setSelectedNode(node);
    m_c.treDiscs->ensureNodeVisible(node);
    enableAllControls(m_c);
    openDVD(lngID);
}

// A DVD that another program deleted meanwhile is not found: its message has
// been shown, and the window then holds nothing open and the tree is built
// anew without it.
bool frmMain::openDVD(qint32 lngID) {
    m_global.editMode = EditMode::Editing;
    const WriteResult read = attemptWrite([&] { m_global.currentDVD->fillDVD(lngID); });
    if (!read.ok()) {
        showNothingOpen();
        MsgBox::show(tr("The DVD could not be read: another program is using the collection "
                        "and kept it longer than Reelbox waits. Wait until that program is "
                        "done, then click the DVD again."));
        return false;
    }
    if (!m_global.currentDVD->isOpen()) {
        m_global.editMode = EditMode::None;
        clearFields(m_c);
        setBrowseState(m_c);
        m_c.btnAddDVD->hide();
        setWindowTitle(caption());
        fillTree(sortWord(), 0);
        return false;
    }
    displayDVD();
    return true;
}

// The pages empty and no node highlighted, the tree as it is.
void frmMain::showNothingOpen() {
    m_global.currentDVD->resetDVD();
    m_global.editMode = EditMode::None;
    m_c.treDiscs->setSelectedNode(nullptr);
    clearFields(m_c);
    setBrowseState(m_c);
    m_c.btnAddDVD->hide();
    setWindowTitle(caption());
}

void frmMain::sortOption_Click(const QString& categoryWord) {
    const qint32 selected = getSelectedDVDID(*m_c.treDiscs);
    fillTree(categoryWord, selected != -1 ? selected : 0);
}

void frmMain::treDiscs_Click() {
    TreeNode* node = m_c.treDiscs->selectedNode();
    if (!node || !node->isDVD())
        return;
    const qint32 lngID = node->id;
    if (!m_c.pages.txtDirector->isEnabled())
        enableAllControls(m_c);
    m_c.btnAddDVD->hide();
    if (openDVD(lngID))
        setWindowTitle(caption() + QStringLiteral(" : ") + m_global.currentDVD->strTitle());
}

void frmMain::treDiscs_Expand(TreeNode* node) {
    if (node && node->parent && node->parent->key() == kRootKey)
        m_c.treDiscs->nodes().setImage(node, QStringLiteral("Open"));
}

void frmMain::treDiscs_Collapse(TreeNode* node) {
    if (node && node->parent && node->parent->key() == kRootKey)
        m_c.treDiscs->nodes().setImage(node, QStringLiteral("Closed"));
}

void frmMain::tabMain_Click() {
    const QString tabTag = selectedTabTag(m_c.pages.tabMain);
    const struct {
        const char* tag;
        QGroupBox* frame;
    } pages[] = {{"General", m_c.fraGeneral},
                 {"Cover", m_c.fraCoversSummary},
                 {"AudioVideo", m_c.fraAudioVideo},
                 {"Features", m_c.fraFeatures}};
    QGroupBox* shown = nullptr;
    for (const auto& page : pages)
        if (tabTag == QLatin1String(page.tag))
            shown = page.frame;
    if (!shown)
        return;
    for (const auto& page : pages)
        page.frame->setVisible(page.frame == shown);
    displayDVD();
}

LookupBinding& frmMain::lookup(const QString& comboName) {
    DiscPages& p = m_c.pages;
    if (comboName == QLatin1String("cboRegion"))
        return p.region;
    if (comboName == QLatin1String("cboRating"))
        return p.rating;
    if (comboName == QLatin1String("cboCaseType"))
        return p.caseType;
    if (comboName == QLatin1String("cboCurrentLocation"))
        return p.currentLocation;
    return p.genre;
}

void frmMain::fillCombo(const QString& comboName) {
    const struct {
        const char* combo;
        Lookup lookup;
        QVector<qint32>* ids;
        qint16* count;
    } lists[] = {
        {"cboGenre", Lookup::Genre, &m_global.genreIds, &m_global.genreCount},
        {"cboRegion", Lookup::Region, &m_global.regionIds, &m_global.regionCount},
        {"cboRating", Lookup::Rating, &m_global.ratingIds, &m_global.ratingCount},
        {"cboCaseType", Lookup::CaseType, &m_global.caseTypeIds, &m_global.caseTypeCount},
        {"cboCurrentLocation", Lookup::CurrentLocation, &m_global.currentLocationIds,
         &m_global.currentLocationCount},
    };
    for (const auto& list : lists) {
        if (comboName != QLatin1String(list.combo))
            continue;
        QComboBox* combo = lookup(comboName).combo;
        const QVector<LookupRow> rows = readLookupRows(m_global.database.dbConnection, list.lookup);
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
