/*
 * Owns the find box, the Find command and a FindFilter, and rebuilds the tree to show what the
 * filter finds. Typing passes the text to the filter, whose changed signal runs showFound;
 * showFound rebuilds the tree with treeFilter and reselects the open DVD. collectionOpened
 * attaches the filter to a collection, and the destructor detaches it. m_rows holds the tree's
 * rows taken at the start of a find and is emptied when the find ends. Focus changes are tracked
 * so Esc can return focus to where it came from.
 */
#include "FindCommands.h"

#include "DiscTree.h"
#include "FindBox.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "MainWindow.h"
#include "moveNodeToCategory.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QRadioButton>

namespace {
// The box layout that holds the widget, searched from the top layout down.
QBoxLayout* layoutHolding(QLayout* layout, QWidget* widget) {
    if (!layout)
        return nullptr;
    // The search is depth-first and returns the first box layout that directly holds the widget.
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

// The first DVD node in the order the tree shows them.
TreeNode* firstDiscNode(TreeNode* node) {
    // Children are searched in order, and each one's subtree is searched before the next sibling.
    for (TreeNode* child : node->children) {
        if (child->isDisc())
            return child;
        if (TreeNode* found = firstDiscNode(child))
            return found;
    }
    return nullptr;
}
} // namespace

FindCommands::FindCommands(MainWindow& window) : m_window(window) {
    m_box = new FindBox(window.centralWidget());
    placeBox();
    m_action = new QAction(tr("&Find"), &window);
    m_action->setObjectName(QStringLiteral("mnuFind"));
    m_action->setShortcut(QKeySequence::Find);
    m_action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(m_action);
    connect(m_action, &QAction::triggered, this, guarded(this, &FindCommands::findNow));
    // Every edit goes straight to the filter; findWanted only prepares it.
    connect(m_box, &QLineEdit::textChanged, &m_filter, guarded(&m_filter, &FindFilter::setText));
    connect(m_box, &FindBox::findWanted, &m_filter, guarded(&m_filter, &FindFilter::prepare));
    connect(m_box, &FindBox::escapePressed, this, guarded(this, &FindCommands::leaveBox));
    connect(m_box, &FindBox::enterPressed, this, guarded(this, &FindCommands::openFirstFound));
    connect(&m_filter, &FindFilter::changed, this, guarded(this, &FindCommands::showFound));
    // Every focus change in the application is seen, so noteFocus can remember where the box was
    // entered from.
    connect(qApp, &QApplication::focusChanged, this, guarded(this, &FindCommands::noteFocus));
}

// Leaves the collection's connection before the window closes it.
FindCommands::~FindCommands() {
    m_filter.setCollection(nullptr);
}

void FindCommands::placeBox() {
    DiscTree* tree = m_window.controls().tree;
    // The box goes just above the tree. If no box layout holds the tree the box is not placed, but
    // the tab order is still set.
    QBoxLayout* column = layoutHolding(tree->parentWidget()->layout(), tree);
    if (column)
        column->insertWidget(column->indexOf(tree), m_box);
    // Tab reaches the box between the sort options and the tree.
    QWidget::setTabOrder(m_window.controls().ratingSortOption, m_box);
    QWidget::setTabOrder(m_box, tree);
}

TreeFilter FindCommands::treeFilter() const {
    // An inactive find gives a default TreeFilter, which the tree builder and the details count
    // take as no find.
    if (!m_filter.isActive())
        return {};
    const FindFilter* filter = &m_filter;
    // The lambda keeps a pointer to this object's filter, so it stays valid only while this object
    // lives.
    return {[filter](qint32 id) { return filter->shows(id); },
            tr("No DVD matches \"%1\"").arg(m_filter.text().simplified())};
}

void FindCommands::collectionOpened(Collection& collection) {
    // Signals are blocked so clearing the box does not push empty text to the filter before it has
    // the new collection.
    const QSignalBlocker blocker(m_box);
    m_box->clear();
    m_rows.clear();
    m_filter.setCollection(&collection);
}

void FindCommands::setText(const QString& text) {
    m_box->setText(text);
}

void FindCommands::findNow() {
    // A refused pending edit keeps focus where it is, and the box is not entered.
    if (!m_window.focusValidator().validateFocusedEditor())
        return;
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

void FindCommands::noteFocus(QWidget* old, QWidget* now) {
    // Only a widget in this window that focus left for the box is remembered.
    if (now == m_box && old && old != m_box && old->window() == &m_window)
        m_returnTo = old;
}

void FindCommands::leaveBox() {
    m_box->clear();
    // The tree takes focus when the remembered widget is gone, disabled or hidden.
    QWidget* target = m_returnTo && m_returnTo->isEnabled() && m_returnTo->isVisible()
                          ? m_returnTo.data()
                          : m_window.controls().tree;
    target->setFocus(Qt::OtherFocusReason);
}

// Opens it as a click on its node does.
void FindCommands::openFirstFound() {
    DiscTree* tree = m_window.controls().tree;
    TreeNode* root = tree->nodes().root();
    TreeNode* first = root ? firstDiscNode(root) : nullptr;
    if (!first)
        return;
    tree->setSelectedNode(first);
    tree->ensureNodeVisible(first);
    // Emitting nodeClicked runs the same opening a click runs.
    emit tree->nodeClicked();
}

// The tree anew for the text; the open DVD stays open and, when found, selected.
void FindCommands::showFound() {
    DiscTree* tree = m_window.controls().tree;
    const QString word = m_window.sortWord();
    // The rows are not held only at the first key, when the tree lists every DVD.
    if (m_filter.isActive() && !m_rows.isRead())
        m_rows.takeFrom(tree->nodes(), m_window.global().database, word);
    buildCollectionTree(*tree, m_window.global().database, word, m_window.categoryListFor(word),
                        treeFilter(), m_rows);
    // After the find ends the rows are dropped, so the next find takes them again from the full
    // tree.
    if (!m_filter.isActive())
        m_rows.clear();
    const CurrentDisc* dvd = m_window.global().currentDisc.get();
    if (!dvd || !dvd->isOpen())
        return;
    // The open DVD is selected again only if it is among the nodes of the rebuilt tree.
    if (TreeNode* node = tree->nodes().findDisc(dvd->id())) {
        tree->setSelectedNode(node);
        tree->ensureNodeVisible(node);
    }
}
