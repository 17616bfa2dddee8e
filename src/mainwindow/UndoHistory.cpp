/*
 * Keeps the window's undo history as a QUndoStack plus an UndoStore opened on the collection's
 * connection. Each change method builds a command with its menu text and the quoted DVD title, and
 * hands it to UndoCommand::push together with the write that makes the change. The Edit menu's
 * Undo and Redo actions are cut loose from the stack and routed through step(), which checks the
 * pending edit, closes the open DVD, moves the stack inside attemptWrite and then shows a DVD
 * again through show(). collectionOpened() must run before recording: editField falls back to a
 * plain write without a store, while the other methods use m_store directly. The history is a
 * child of the window named "undoHistory", which is how of() finds it.
 */
#include "UndoHistory.h"

#include "Connection.h"
#include "DiscColumns.h"
#include "DiscIdentity.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "LoanUndoCommands.h"
#include "MsgBox.h"
#include "TextUndoFirst.h"
#include "UndoCaptions.h"
#include "UndoStore.h"
#include "WriteRefusals.h"
#include "MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>
#include <algorithm>

namespace {
// Steps kept; pictures and whole rows are on disk, so a step holds little memory.
constexpr int kUndoLimit = 1000;

// The platform's redo keys, with Ctrl+Shift+Z and Ctrl+Y where its list lacks them.
QList<QKeySequence> redoKeys() {
    // Starts from the platform's own Redo bindings and adds each of the two fixed keys only when
    // it is absent, so no key is listed twice; a platform that lists only Ctrl+Shift+Z ends up
    // with that key plus Ctrl+Y.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                    QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// A DVD's title as a message names it.
QString quoted(const QString& title) {
    // For example, the title Alien becomes "Alien", with the double quotes included, as it appears
    // inside messages.
    return QStringLiteral("\"%1\"").arg(title);
}
// A title in a menu text: an ampersand shows as itself, not as an access key.
QString menuTitle(const QString& title) {
    // For example, "Tom & Jerry" becomes "Tom && Jerry", which a menu displays as a single
    // ampersand.
    return QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

// The window is the parent, so the history lives and dies with it; the object name is what of()
// searches for. Past 1000 steps the stack drops the oldest.
UndoHistory::UndoHistory(MainWindow& window)
    : QObject(&window), m_window(window), m_stack(new QUndoStack(this)) {
    setObjectName(QStringLiteral("undoHistory"));
    m_stack->setUndoLimit(kUndoLimit);
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::addMenu(MainWindow& window) {
    // No pointer is kept here: the window owns the new history, and of() finds it later.
    auto* history = new UndoHistory(window);
    QMenu* edit = window.menuBar()->addMenu(tr("&Edit"));
    edit->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    history->buildMenu(edit);
    TextUndoFirst::install(window);
}

// The stack's own actions keep its texts and states; triggered, they go
// through step(), which checks the pending edit and closes the open DVD
// before the stack moves.
void UndoHistory::buildMenu(QMenu* edit) {
    QAction* undo = m_stack->createUndoAction(edit, tr("&Undo"));
    QAction* redo = m_stack->createRedoAction(edit, tr("&Redo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(redoKeys());
    // Removes only the connections from each action to the stack, that is its
    // triggered-to-undo/redo wiring; the stack's signals that update the action's text and enabled
    // state still reach it, so the stack now moves only through step().
    undo->disconnect(m_stack);
    redo->disconnect(m_stack);
    connect(undo, &QAction::triggered, this, guarded(this, &UndoHistory::undo));
    connect(redo, &QAction::triggered, this, guarded(this, &UndoHistory::redo));
    edit->addAction(undo);
    edit->addAction(redo);
}

// Dereferences the lookup, so addMenu must already have run for this window.
UndoHistory& UndoHistory::of(MainWindow& window) {
    return *window.findChild<UndoHistory*>(QStringLiteral("undoHistory"),
                                           Qt::FindDirectChildrenOnly);
}

void UndoHistory::collectionOpened() {
    // Steps recorded against the previous file are dropped before a store is made on the new
    // connection.
    m_stack->clear();
    m_store = std::make_unique<UndoStore>(m_window.global().database.dbConnection);
}

QString UndoHistory::openTitle() const {
    return m_window.global().currentDisc->title();
}

WriteResult UndoHistory::push(std::unique_ptr<UndoCommand> command,
                              UndoCommand::FirstWrite write) {
    return UndoCommand::push(*m_stack, std::move(command), std::move(write));
}

// With no DVD open (or no collection yet) a write is no step.
WriteResult UndoHistory::editField(qint32 id, const QString& column,
                                   UndoCommand::FirstWrite write) {
    // Without a DVD id or a store the write still runs and its result is returned, but nothing is
    // recorded.
    if (id <= 0 || !m_store)
        return write();
    // For example, a Studio edit gives the menu text "Studio change".
    const QString text = tr("%1 change").arg(menuTitle(fieldCaption(m_window.controls(), column)));
    return push(std::make_unique<ValueCommand>(*m_store, text, id, quoted(openTitle()), column),
                std::move(write));
}

WriteResult UndoHistory::addDisc(const QString& title, UndoCommand::FirstWrite write) {
    return push(RowsCommand::adding(*m_store, tr("Add \"%1\"").arg(menuTitle(title)), quoted(title)),
                std::move(write));
}

WriteResult UndoHistory::deleteDisc(qint32 id, const QString& title,
                                    UndoCommand::FirstWrite write) {
    return push(RowsCommand::deleting(*m_store, tr("Delete \"%1\"").arg(menuTitle(title)), id,
                                      quoted(title)),
                std::move(write));
}

WriteResult UndoHistory::loadPicture(qint32 id, bool front, UndoCommand::FirstWrite write) {
    const QString column = coverColumn(front ? Cover::Front : Cover::Back);
    return push(std::make_unique<PictureCommand>(*m_store, tr("Load Picture"), id,
                                                 quoted(openTitle()), column),
                std::move(write));
}

WriteResult UndoHistory::readFromDisc(qint32 id,
                                      const QVector<QPair<const DiscColumn*, QVariant>>& fields,
                                      UndoCommand::FirstWrite write) {
    // Each written field's column and the identity column go into one list, so one undo puts all
    // of them back together.
    QStringList columns;
    for (const auto& field : fields)
        columns << field.first->name;
    columns << QString::fromLatin1(kDiscIdentityColumn);
    return push(std::make_unique<ValuesCommand>(*m_store, tr("Read from Disc"), id,
                                                quoted(openTitle()), columns),
                std::move(write));
}

void UndoHistory::discIdentityNeeded() {
    // The store follows the new column only when this call actually added it; m_store must exist,
    // so a collection must have been opened.
    if (addDiscIdentityColumn(m_store->connection()))
        m_store->followAddedColumns();
}

WriteResult UndoHistory::lend(qint32 id, const QString& title, UndoCommand::FirstWrite write) {
    return push(std::make_unique<LendCommand>(*m_store, tr("Lend \"%1\"").arg(menuTitle(title)), id,
                                              quoted(title)),
                std::move(write));
}

WriteResult UndoHistory::giveBack(qint32 id, const QString& title, UndoCommand::FirstWrite write) {
    return push(std::make_unique<ReturnCommand>(
                    *m_store, tr("Return \"%1\"").arg(menuTitle(title)), id, quoted(title)),
                std::move(write));
}

WriteResult UndoHistory::changeWish(qint32 id, const QString& title, bool owned,
                                    UndoCommand::FirstWrite write) {
    // Owned gives for example Mark "Alien" as Owned; clearing or ticking the wish flag gets the
    // generic text.
    const QString text = owned ? tr("Mark \"%1\" as Owned").arg(menuTitle(title))
                               : tr("Wanted change");
    return push(std::make_unique<WishCommand>(*m_store, text, id, quoted(title)),
                std::move(write));
}

UndoHistory::BeforeImport UndoHistory::beforeImport() {
    // The newest id and the lookup names present before the import are what importDone later
    // compares against.
    return {m_store->newestId(), AddedLookups::before(m_store->connection())};
}

// The import has written: the step's first redo() writes nothing.
void UndoHistory::importDone(const BeforeImport& before) {
    // Example: newest id 120 before the import and 135 after gives rows 121 to 135. When nothing
    // was added and no lookup names are new, no step is pushed. std::max keeps last from falling
    // below first.
    const qint32 first = before.newestId + 1;
    const qint32 last = m_store->newestId();
    AddedLookups lookups = before.lookups;
    lookups.readAdded(m_store->connection());
    if (last < first && lookups.isEmpty())
        return;
    // Key 0 means no copy of the rows is made yet; the count is the number of rows present now,
    // and the data version taken next is what the step compares against until its first undo.
    RowsCommand::Rows rows{first, std::max(first, last), 0, m_store->rowsPresent(first, last), true};
    push(std::make_unique<ImportRowsCommand>(*m_store, tr("Import"), tr("The imported DVDs"), rows,
                                             lookups, m_store->connection().dataVersion()),
         [] { return WriteResult(); });
}

// The pending edit's check runs first; then the open DVD is closed, so its
// record holds nothing the step's write could make stale, and a DVD is
// opened again. A step refused or failed throws out of QUndoStack before it
// moves its index: the stack stays where it was.
void UndoHistory::step(UndoCommand::Direction direction) {
    // An editor whose pending value fails its check stops the step before anything is closed.
    if (!m_window.focusValidator().validateFocusedEditor())
        return;
    const bool back = direction == UndoCommand::Direction::Back;
    if (back ? !m_stack->canUndo() : !m_stack->canRedo())
        return;
    // Undo runs the command just below the index and redo runs the one at it: with index 3, undo
    // runs command 2 and redo runs command 3.
    const auto* command =
        static_cast<const UndoCommand*>(m_stack->command(m_stack->index() - (back ? 1 : 0)));
    CurrentDisc& dvd = *m_window.global().currentDisc;
    // 0 when no DVD is open; this id is shown again after a refusal or a failed write.
    const qint32 openBefore = dvd.isOpen() ? dvd.id() : 0;
    dvd.closeDisc();
    WriteResult written;
    try {
        // The stack move runs inside attemptWrite, so the write failing shows up in written and a
        // refusal arrives as StepRefused.
        written = attemptWrite([&] { back ? m_stack->undo() : m_stack->redo(); });
    } catch (const StepRefused& refused) {
        MsgBox::show(refused.message());
        show(openBefore);
        return;
    }
    // After a failed write, the history is left as it was and the DVD open before is shown again.
    if (!written.ok()) {
        storedOrShown(written, RetryBy::UndoingAgain);
        show(openBefore);
        return;
    }
    // The command says which DVD the step touched; when that is 0 or less, the DVD open before is
    // shown.
    const qint32 shown = command->discToShow(direction);
    show(shown > 0 ? shown : openBefore);
}

bool UndoHistory::present(qint32 id) {
    // True only when exactly one row with this id exists; ids of 0 or less are never present.
    return id > 0 && m_store->rowsPresent(id, id) == 1;
}

void UndoHistory::show(qint32 id) {
    // A DVD the step removed, or id 0, leaves the window showing nothing open.
    if (!present(id)) {
        m_window.showNothingOpen();
        return;
    }
    m_window.controls().addButton->hide();
    m_window.reopenDisc(id);
    // The title goes into the caption only when reopening actually opened the DVD.
    if (m_window.global().currentDisc->isOpen())
        m_window.setWindowTitle(MainWindow::caption() + QStringLiteral(" : ") + openTitle());
}
