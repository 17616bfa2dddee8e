// The tree, the lookup lists, the caption and the details list follow the
// collection's announcements, whoever wrote: a command, an undo step, an
// import. The tree touches the one DVD's node where it can, and is built
// anew at most once per commit when it cannot.
#include "DetailsView.h"
#include "DiscTree.h"
#include "FindCommands.h"
#include "Guarded.h"
#include "MainWindow.h"
#include "moveNodeToCategory.h"
#include "updateDVDNode.h"

#include <QComboBox>
#include <utility>

namespace {
const QString kTitleColumn = QStringLiteral("strTitle");
// The field of a DVD that places it in a grouped tree.
qint32 categoryOf(const DiscValues& values, const QString& word) {
    if (word == QLatin1String("Genre"))
        return values.genre;
    if (word == QLatin1String("Region"))
        return values.region;
    return values.rating;
}

const char* const kLookupLists[] = {"cboGenre", "cboRegion", "cboRating", "cboCaseType",
                                    "cboCurrentLocation"};
} // namespace

void MainWindow::wireCollectionViews() {
    Collection& collection = m_session.collection;
    connect(&collection, &Collection::discAdded, this, guarded(this, &MainWindow::discAdded));
    connect(&collection, &Collection::discRemoved, this, guarded(this, &MainWindow::discRemoved));
    connect(&collection, &Collection::discChanged, this, guarded(this, &MainWindow::discChanged));
    connect(&collection, &Collection::lookupsChanged, this,
            guarded(this, &MainWindow::lookupsChanged));
    connect(&collection, &Collection::replaced, this,
            guarded(this, &MainWindow::collectionReplaced));
    connect(&collection, &Collection::announced, this, guarded(this, &MainWindow::catchUpTree));
    // After the tree's: a DVD just added is kept among those a find shows.
    m_details->listenTo(collection);
}

void MainWindow::discAdded(qint32 id) {
    // Added by the user (or put back): shown under a find until its text changes.
    findFilter().keepShown(id);
    const QString word = sortWord();
    if (m_treeStale || findFilter().isActive() ||
        !addDiscNode(*m_c.tree, m_session.database, word, categoryListFor(word), id))
        m_treeStale = true;
}

void MainWindow::discRemoved(qint32 id) {
    if (m_treeStale || findFilter().isActive() ||
        !removeDiscNode(*m_c.tree, m_session.database, sortWord(), id))
        m_treeStale = true;
}

void MainWindow::discChanged(qint32 id, const QStringList& columns) {
    const CurrentDisc* dvd = m_session.currentDisc.get();
    const bool open = dvd && dvd->isOpen() && dvd->id() == id;
    if (columns.contains(kTitleColumn)) {
        const std::optional<StoredDisc> stored =
            open ? std::nullopt : m_session.database.discStore.load(id);
        const QString title = open ? dvd->title() : stored ? stored->values.title : QString();
        // The DVD's own node, even while a category node is the selected one.
        if (TreeNode* node = m_c.tree->nodes().findDisc(id); node && !m_treeStale)
            m_c.tree->nodes().setText(node, title);
        if (open)
            setWindowTitle(caption() + QStringLiteral(" : ") + title);
    }
    const QString word = sortWord();
    if (m_treeStale || word.isEmpty() || !columns.contains(QStringLiteral("lng") + word))
        return;
    if (findFilter().isActive()) {
        // The target category may not be listed under the find.
        m_treeStale = true;
        return;
    }
    const std::optional<StoredDisc> stored = m_session.database.discStore.load(id);
    const LookupBinding& list = lookup(QStringLiteral("cbo") + word);
    const int item = stored ? list.ids->indexOf(categoryOf(stored->values, word)) - 1 : -1;
    // An id the list does not know moves nothing, as choosing no item does.
    if (item >= 0 && item < list.combo->count())
        moveNodeToCategory(*m_c.tree, word, word, id, list.combo->itemText(item));
}

void MainWindow::lookupsChanged() {
    for (const char* list : kLookupLists)
        fillCombo(QString::fromLatin1(list));
    // A grouped tree names its categories after the lists.
    m_treeStale = m_treeStale || !sortWord().isEmpty();
    // The open DVD's choices show again in the lists filled anew.
    if (m_session.currentDisc && m_session.currentDisc->isOpen())
        showDiscPage();
}

void MainWindow::collectionReplaced() {
    lookupsChanged();
    m_treeStale = true;
}

// The tree built anew when a change could not be made to its nodes; the open
// DVD stays open and, when listed, selected.
void MainWindow::catchUpTree() {
    if (!std::exchange(m_treeStale, false))
        return;
    const QString word = sortWord();
    buildCollectionTree(*m_c.tree, m_session.database, word, categoryListFor(word),
                        m_findCommands->treeFilter());
    const CurrentDisc* dvd = m_session.currentDisc.get();
    if (!dvd || !dvd->isOpen())
        return;
    if (TreeNode* node = m_c.tree->nodes().findDisc(dvd->id())) {
        m_c.tree->setSelectedNode(node);
        m_c.tree->ensureNodeVisible(node);
    }
}
