#include "UndoHistory.h"

#include "ControlStates.h"
#include "DiscTree.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "TextUndoFirst.h"
#include "UndoCaptions.h"
#include "UndoStore.h"
#include "WriteRefusals.h"
#include "MainWindow.h"
#include "moveNodeToCategory.h"
#include "updateDVDNode.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>
#include <sqlite3.h>

namespace {
// Steps kept; pictures and whole rows are on disk, so a step holds little memory.
constexpr int kUndoLimit = 1000;
const QString kTitleColumn = QStringLiteral("strTitle");

// The platform's redo keys, with Ctrl+Shift+Z and Ctrl+Y where its list lacks them.
QList<QKeySequence> redoKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                    QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// A DVD's title as a message names it.
QString quoted(const QString& title) {
    return QStringLiteral("\"%1\"").arg(title);
}
// A title in a menu text: an ampersand shows as itself, not as an access key.
QString menuTitle(const QString& title) {
    return QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

UndoHistory::UndoHistory(MainWindow& window)
    : QObject(&window), m_window(window), m_stack(new QUndoStack(this)) {
    setObjectName(QStringLiteral("undoHistory"));
    m_stack->setUndoLimit(kUndoLimit);
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::addMenu(MainWindow& window) {
    auto* history = new UndoHistory(window);
    QMenu* edit = window.menuBar()->addMenu(tr("&Edit"));
    edit->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    history->buildMenu(edit);
    TextUndoFirst::install(window);
}

void UndoHistory::buildMenu(QMenu* edit) {
    QAction* undo = m_stack->createUndoAction(edit, tr("&Undo"));
    QAction* redo = m_stack->createRedoAction(edit, tr("&Redo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(redoKeys());
    // The history applies a step before the stack moves, so a refused step stays.
    undo->disconnect(m_stack);
    redo->disconnect(m_stack);
    connect(undo, &QAction::triggered, this, guarded(this, &UndoHistory::undo));
    connect(redo, &QAction::triggered, this, guarded(this, &UndoHistory::redo));
    edit->addAction(undo);
    edit->addAction(redo);
}

UndoHistory& UndoHistory::of(MainWindow& window) {
    return *window.findChild<UndoHistory*>(QStringLiteral("undoHistory"),
                                           Qt::FindDirectChildrenOnly);
}

void UndoHistory::collectionOpened() {
    m_stack->clear();
    Session& global = m_window.global();
    m_store = std::make_unique<UndoStore>(global.database.dbConnection);
    global.currentDisc->setWriteListener(
        [this](qint32 id, const QString& column, const QVariant& before, const QVariant& after) {
            fieldWritten(id, column, before, after);
        });
}

QString UndoHistory::openTitle() const {
    return m_window.m_session.currentDisc->title();
}

void UndoHistory::fieldWritten(qint32 id, const QString& column, const QVariant& before,
                               const QVariant& after) {
    if (id <= 0 || before == after)
        return;
    const QString text = tr("%1 change").arg(menuTitle(fieldCaption(m_window.controls(), column)));
    m_stack->push(new ValueStep(text, id, quoted(openTitle()), column, before, after));
}

void UndoHistory::recordAdd(qint32 id, const QString& title) {
    RowsStep::Rows rows{id, id, m_store->keepRows(id, id), 1, true};
    m_stack->push(new RowsStep(tr("Add \"%1\"").arg(menuTitle(title)), quoted(title), rows));
}

void UndoHistory::deleteAboutToHappen(qint32 id, const QString& title) {
    m_pendingDelete = RowsStep::Rows{id, id, m_store->keepRows(id, id), 1, false};
    m_pendingDeleteTitle = title;
}

void UndoHistory::deleteDone() {
    if (!m_pendingDelete)
        return;
    const QString title = m_pendingDeleteTitle;
    m_stack->push(
        new RowsStep(tr("Delete \"%1\"").arg(menuTitle(title)), quoted(title), *m_pendingDelete));
    m_pendingDelete.reset();
}

void UndoHistory::pictureAboutToChange(qint32 id, bool front) {
    m_pictureId = id;
    m_pictureColumn = front ? QStringLiteral("binFrontImage") : QStringLiteral("binBackImage");
    m_pictureBeforeKey = m_store->keepColumn(id, m_pictureColumn);
}

void UndoHistory::pictureChanged() {
    const qint64 afterKey = m_store->keepColumn(m_pictureId, m_pictureColumn);
    m_stack->push(new PictureStep(tr("Load Picture"), m_pictureId, quoted(openTitle()),
                                  m_pictureColumn, m_pictureBeforeKey, afterKey));
}

qint32 UndoHistory::lastDiscId() {
    Connection& connection = m_window.m_session.database.dbConnection;
    sqlite3_stmt* stmt = connection.cachedStatement(QStringLiteral("SELECT max(lngID) FROM Discs"));
    const StatementReset reset(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        connection.fail();
    return qint32(sqlite3_column_int64(stmt, 0));
}

void UndoHistory::importStarting() {
    m_lastIdBeforeImport = lastDiscId();
    m_lookupsBeforeImport = AddedLookups::before(m_window.m_session.database.dbConnection);
}

void UndoHistory::recordImport() {
    const qint32 first = m_lastIdBeforeImport + 1;
    const qint32 last = lastDiscId();
    AddedLookups lookups = m_lookupsBeforeImport;
    lookups.readAdded(m_window.m_session.database.dbConnection);
    if (last < first && lookups.isEmpty())
        return;
    Connection& connection = m_window.m_session.database.dbConnection;
    RowsStep::Rows rows{first, std::max(first, last), 0, m_store->rowsPresent(first, last), true};
    m_stack->push(new ImportStep(tr("Import"), tr("The imported DVDs"), rows, lookups,
                                 connection.dataVersion()));
}

void UndoHistory::refillLists() {
    for (const char* list :
         {"cboGenre", "cboRegion", "cboRating", "cboCaseType", "cboCurrentLocation"})
        m_window.fillCombo(QString::fromLatin1(list));
}

// The pending edit's check runs first; then the open DVD is closed, so its
// record holds nothing the step's write could make stale, and opened again.
void UndoHistory::step(UndoStep::Direction direction) {
    if (!m_window.focusValidator().validateFocusedEditor())
        return;
    const bool back = direction == UndoStep::Direction::Back;
    if (back ? !m_stack->canUndo() : !m_stack->canRedo())
        return;
    auto* step = const_cast<UndoStep*>(
        static_cast<const UndoStep*>(m_stack->command(m_stack->index() - (back ? 1 : 0))));
    CurrentDisc& dvd = *m_window.m_session.currentDisc;
    m_openBefore = dvd.isOpen() ? dvd.id() : 0;
    dvd.closeDisc();
    bool applied = false;
    const WriteResult written = attemptWrite([&] { applied = step->apply(*m_store, direction); });
    if (!written.ok()) {
        m_store->rollbackIfOpen();
        storedOrShown(written, RetryBy::UndoingAgain);
        reopenIfPresent(m_openBefore);
        return;
    }
    if (!applied) {
        refuse(*step, direction);
        return;
    }
    if (back)
        m_stack->undo();
    else
        m_stack->redo();
    step->show(*this, direction);
}

void UndoHistory::refuse(const UndoStep& step, UndoStep::Direction direction) {
    MsgBox::show(step.refusal(direction));
    reopenIfPresent(m_openBefore);
}

void UndoHistory::reopenIfPresent(qint32 id) {
    if (id > 0 && m_store->rowsPresent(id, id) == 1)
        showDisc(id);
}

void UndoHistory::showDisc(qint32 id) {
    WindowControls& c = m_window.controls();
    c.addButton->hide();
    m_window.reopenDisc(id);
    if (m_window.m_session.currentDisc->isOpen())
        m_window.setWindowTitle(MainWindow::caption() + QStringLiteral(" : ") + openTitle());
}

void UndoHistory::showValueChange(qint32 id, const QString& column) {
    showDisc(id);
    WindowControls& c = m_window.controls();
    if (column == kTitleColumn) {
        if (TreeNode* node = c.tree->nodes().findDisc(id))
            c.tree->nodes().setText(node, openTitle());
        return;
    }
    const QString word = m_window.sortWord();
    const DiscField* category = categoryField(word);
    if (!category || column != category->column)
        return;
    const LookupBinding& list = m_window.lookup(category->column);
    const int item = list.combo->currentIndex();
    if (item >= 0)
        moveNodeToCategory(*c.tree, word, word, id, list.combo->itemText(item));
    else
        m_window.fillTree(word, id);
}

void UndoHistory::showRowsRemoved(qint32 first, qint32 last) {
    WindowControls& c = m_window.controls();
    const QString word = m_window.sortWord();
    const bool one = first == last;
    if (!one)
        refillLists();
    if (!one || !removeDiscNode(*c.tree, m_window.m_session.database, word, first))
        m_window.fillTree(word, 0);
    if (m_openBefore > 0 && (m_openBefore < first || m_openBefore > last)) {
        showDisc(m_openBefore);
        return;
    }
    m_window.m_session.editMode = EditMode::None;
    clearFields(c);
    setBrowseState(c);
    c.addButton->hide();
    m_window.setWindowTitle(MainWindow::caption());
}

void UndoHistory::showRowsInserted(qint32 first, qint32 last) {
    WindowControls& c = m_window.controls();
    const QString word = m_window.sortWord();
    if (first == last) {
        if (!addDiscNode(*c.tree, m_window.m_session.database, word,
                        m_window.categoryListFor(word), first))
            m_window.fillTree(word, 0);
        showDisc(first);
        return;
    }
    refillLists();
    m_window.fillTree(word, 0);
    if (m_openBefore > 0)
        showDisc(m_openBefore);
}
