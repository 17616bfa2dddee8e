/*
 * Makes each change of the collection an undo step. push() runs the user's write as the command's
 * first redo, with keepBefore() and keepAfter() around it, and pushes the command only if that
 * write succeeded and changed something. Later redos and undos go through apply(). In one
 * transaction, apply() checks holdsExpected() and then writes, or throws StepRefused. The
 * subclasses decide what is kept: one value, several values, a picture by key in the undo store,
 * or whole rows, with an import also restoring or removing its lookup names.
 */
#include "UndoCommands.h"

#include "Connection.h"
#include "Transaction.h"
#include "UndoStore.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <utility>

WriteResult UndoCommand::push(QUndoStack& stack, std::unique_ptr<UndoCommand> command,
                              FirstWrite firstWrite) {
    WriteResult result;
    command->m_firstWrite = std::move(firstWrite);
    // Points at the local result so the first redo can report the write's outcome. redo() clears
    // the pointer, so it is never used after push() returns.
    command->m_firstResult = &result;
    // The first redo() runs before the push: QUndoStack::push() would drop
    // the steps to redo even for a command it then drops as obsolete, and a
    // refused or empty write must leave the history as it was.
    command->redo();
    if (command->isObsolete())
        return result;
    // Tells the redo() that QUndoStack::push() calls to skip, because the change is already
    // written.
    command->m_done = true;
    stack.push(command.release());
    return result;
}

void UndoCommand::redo() {
    // std::exchange clears the flag, so only that one redo is skipped and every later redo writes.
    if (std::exchange(m_done, false))
        return; // made by push() already
    if (!m_firstWrite) {
        apply(Direction::Forward);
        return;
    }
    // Moving the function out means the first-write path runs once; any later redo goes through
    // apply().
    const FirstWrite firstWrite = std::exchange(m_firstWrite, {});
    WriteResult* const tell = std::exchange(m_firstResult, nullptr);
    keepBefore();
    const WriteResult result = firstWrite();
    if (tell)
        *tell = result;
    // A refused or failed write makes the command obsolete, so push() returns without pushing.
    // keepAfter() does not run.
    if (!result.ok()) {
        setObsolete(true);
        return;
    }
    keepAfter();
}

void UndoCommand::apply(Direction direction) {
    m_store.prepare();
    Transaction writing(m_store.connection());
    // The check and the write share one transaction. The throw leaves before commit(), before
    // QUndoStack has moved its index.
    if (!holdsExpected(direction))
        throw StepRefused(refusal(direction));
    write(direction);
    writing.commit();
}

qint32 UndoCommand::discToShow(Direction) const {
    return m_id;
}

QString UndoCommand::refusal(Direction direction) const {
    return (direction == Direction::Back
                ? QCoreApplication::translate(
                      "UndoHistory",
                      "%1 was changed by another program since; this step cannot be undone.")
                : QCoreApplication::translate(
                      "UndoHistory",
                      "%1 was changed by another program since; this step cannot be redone."))
        .arg(title());
}

void ValueCommand::keepBefore() {
    m_before = store().value(id(), m_column);
}

// A write that left the value as it was is no step.
void ValueCommand::keepAfter() {
    m_after = store().value(id(), m_column);
    // The values are compared by nullness as well, so a change between null and a value that
    // compares equal to it still counts as a step.
    if (m_after == m_before && m_after.isNull() == m_before.isNull())
        setObsolete(true);
}

bool ValueCommand::holdsExpected(Direction direction) {
    const bool back = direction == Direction::Back;
    // replaceValue() gets the value the file should hold and the one to set. Its answer is the
    // check, and it writes as well. Undo goes from after to before.
    return store().replaceValue(id(), m_column, back ? m_after : m_before,
                                back ? m_before : m_after);
}

void ValueCommand::write(Direction) {} // replaceValue() checked and wrote as one statement

QVariantList ValuesCommand::values() {
    // One value per column, in m_columns order, so index i of m_before and m_after belongs to
    // column i.
    QVariantList result;
    for (const QString& column : std::as_const(m_columns))
        result << store().value(id(), column);
    return result;
}

void ValuesCommand::keepBefore() {
    m_before = values();
}

void ValuesCommand::keepAfter() {
    m_after = values();
}

// A column that no longer holds its value refuses the step; the columns
// already set are rolled back with the transaction.
bool ValuesCommand::holdsExpected(Direction direction) {
    const bool back = direction == Direction::Back;
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        if (!store().replaceValue(id(), m_columns[i], back ? m_after[i] : m_before[i],
                                  back ? m_before[i] : m_after[i]))
            return false;
    return true;
}

void PictureCommand::keepBefore() {
    // keepColumn() stores the column's content in the undo store and answers a key. Only the keys
    // are held in memory.
    m_beforeKey = store().keepColumn(id(), m_column);
}

void PictureCommand::keepAfter() {
    m_afterKey = store().keepColumn(id(), m_column);
}

bool PictureCommand::holdsExpected(Direction direction) {
    const bool back = direction == Direction::Back;
    // As in ValueCommand, replaceColumn() checks the expected content by key and writes the other
    // one in the same call.
    return store().replaceColumn(id(), m_column, back ? m_afterKey : m_beforeKey,
                                 back ? m_beforeKey : m_afterKey);
}

void PictureCommand::write(Direction) {} // replaceColumn() checked and wrote as one statement

std::unique_ptr<RowsCommand> RowsCommand::adding(UndoStore& store, const QString& text,
                                                 const QString& title) {
    // One row whose id is 0 until keepAfter() reads it; presentAfter true makes undo the removing
    // direction.
    return std::make_unique<RowsCommand>(store, text, title, Rows{0, 0, 0, 1, true});
}

std::unique_ptr<RowsCommand> RowsCommand::deleting(UndoStore& store, const QString& text,
                                                   qint32 id, const QString& title) {
    // The single row id..id; presentAfter false makes redo remove it and undo put the copy back.
    return std::make_unique<RowsCommand>(store, text, title, Rows{id, id, 0, 1, false});
}

void RowsCommand::keepBefore() {
    // A deletion copies the row before the first write, while it is still there. An addition
    // copies it in keepAfter().
    if (!m_rows.presentAfter)
        m_rows.key = store().keepRows(m_rows.first, m_rows.last);
}

void RowsCommand::keepAfter() {
    if (!m_rows.presentAfter)
        return;
    // The newest id is taken as the added row's. It becomes the command's id as well, so id() and
    // discToShow() name that row.
    const qint32 added = store().newestId();
    m_rows.first = m_rows.last = added;
    setId(added);
    m_rows.key = store().keepRows(added, added);
}

bool RowsCommand::holdsExpected(Direction direction) {
    // To remove, every row must still equal its copy (the count of equal rows is m_rows.count). To
    // put rows back, no id in first..last may be taken.
    if (removes(direction))
        return store().rowsEqualToCopy(m_rows.key) == m_rows.count;
    return store().rowsPresent(m_rows.first, m_rows.last) == 0;
}

void RowsCommand::write(Direction direction) {
    if (removes(direction))
        store().deleteRows(m_rows.first, m_rows.last);
    else
        store().insertCopy(m_rows.key);
}

// A row put back is shown; rows taken away leave the DVD open before.
qint32 RowsCommand::discToShow(Direction direction) const {
    // Undo of Add DVD removes, so the answer is 0. Undo of Delete DVD for id 7 puts back one row,
    // so the answer is 7. A range of several rows gives 0.
    return removes(direction) || m_rows.first != m_rows.last ? 0 : m_rows.first;
}

// The imported DVDs are many: the message says so.
QString ImportRowsCommand::refusal(Direction direction) const {
    return direction == Direction::Back
               ? QCoreApplication::translate("UndoHistory",
                                             "The imported DVDs were changed by another program "
                                             "since; this step cannot be undone.")
               : QCoreApplication::translate("UndoHistory",
                                             "The imported DVDs were changed by another program "
                                             "since; this step cannot be redone.");
}

bool ImportRowsCommand::holdsExpected(Direction direction) {
    const bool removing = removes(direction);
    Connection& connection = store().connection();
    // With key 0 (not yet undone) there is no copy. The rows count as untouched when the data
    // version equals the one taken after the import and all m_rows.count ids in first..last are
    // present.
    const bool rowsAsLeft = m_rows.key == 0
                                ? connection.dataVersion() == m_dataVersion &&
                                      store().rowsPresent(m_rows.first, m_rows.last) ==
                                          m_rows.count
                                : RowsCommand::holdsExpected(direction);
    // Undo also requires every added name under its id; redo requires that none of those ids is
    // taken.
    return rowsAsLeft &&
           (removing ? m_lookups.allPresent(connection) : m_lookups.nonePresent(connection));
}

void ImportRowsCommand::write(Direction direction) {
    const bool removing = removes(direction);
    // The first undo copies the rows before deleting them, so redo can insert them. Once key is
    // set, later checks compare rows with the copy.
    if (removing && m_rows.key == 0)
        m_rows.key = store().keepRows(m_rows.first, m_rows.last);
    // Lookup names go in before the rows are put back, and come out after the rows are deleted.
    if (!removing)
        m_lookups.insert(store().connection());
    RowsCommand::write(direction);
    if (removing)
        m_lookups.remove(store().connection());
}
