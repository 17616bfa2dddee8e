/*
 * Carries out the undo steps' writes. Each apply() checks that the file still holds the state the
 * step expects, writes the other state and returns false when the check fails; show() tells the
 * history what changed. ValueStep and PictureStep pass the expected value and the new value to one
 * store call. RowsStep puts its check and its write in one transaction. ImportStep adds a
 * data-version check and the lookup names the import added.
 */
#include "UndoSteps.h"

#include "Connection.h"
#include "UndoHistory.h"
#include "UndoStore.h"

#include <QCoreApplication>

bool ValueStep::apply(UndoStore& store, Direction direction) {
    const bool back = direction == Direction::Back;
    // Back expects the after value and writes the before value; Forward does the reverse. The
    // store call decides whether the expected value was found.
    return store.replaceValue(id(), m_column, back ? m_after : m_before, back ? m_before : m_after);
}

void ValueStep::show(UndoHistory& history, Direction) const {
    history.showValueChange(id(), m_column);
}

bool PictureStep::apply(UndoStore& store, Direction direction) {
    const bool back = direction == Direction::Back;
    return store.replaceColumn(id(), m_column, back ? m_afterKey : m_beforeKey,
                               back ? m_beforeKey : m_afterKey);
}

void PictureStep::show(UndoHistory& history, Direction) const {
    history.showDisc(id());
}

bool RowsStep::apply(UndoStore& store, Direction direction) {
    // With presentAfter true (Add, import), Back removes the rows and Forward puts them back; with
    // presentAfter false (Delete) the directions swap.
    const bool removing = removes(direction);
    // The check and the write share one transaction: when the check fails it is rolled back and
    // nothing is written.
    store.begin();
    const bool ok = holdsExpected(store, removing);
    if (ok) {
        write(store, removing);
        store.commit();
    } else {
        store.rollback();
    }
    return ok;
}

bool RowsStep::holdsExpected(UndoStore& store, bool removing) const {
    // Removing requires as many rows equal to the kept copy as were recorded; putting the rows
    // back requires that no row in the range exists.
    if (removing)
        return store.rowsEqualToCopy(m_rows.key) == m_rows.count;
    return store.rowsPresent(m_rows.first, m_rows.last) == 0;
}

void RowsStep::write(UndoStore& store, bool removing) const {
    if (removing)
        store.deleteRows(m_rows.first, m_rows.last);
    else
        store.insertCopy(m_rows.key);
}

void RowsStep::show(UndoHistory& history, Direction direction) const {
    if (removes(direction))
        history.showRowsRemoved(m_rows.first, m_rows.last);
    else
        history.showRowsInserted(m_rows.first, m_rows.last);
}

QString UndoStep::refusal(Direction direction) const {
    // The title is the quoted DVD title, for example "Alien" was changed by another program since.
    return (direction == Direction::Back
                ? QCoreApplication::translate(
                      "UndoHistory",
                      "%1 was changed by another program since; this step cannot be undone.")
                : QCoreApplication::translate(
                      "UndoHistory",
                      "%1 was changed by another program since; this step cannot be redone."))
        .arg(title());
}

// The imported DVDs are many: the message says so.
QString ImportStep::refusal(Direction direction) const {
    return direction == Direction::Back
               ? QCoreApplication::translate("UndoHistory",
                                             "The imported DVDs were changed by another program "
                                             "since; this step cannot be undone.")
               : QCoreApplication::translate("UndoHistory",
                                             "The imported DVDs were changed by another program "
                                             "since; this step cannot be redone.");
}

bool ImportStep::holdsExpected(UndoStore& store, bool removing) const {
    Connection& connection = store.connection();
    // Before the first undo (key 0), the file's data version must be unchanged and the number of
    // present rows must still match; once the rows have been copied, the ordinary comparison with
    // the copy is used.
    const bool rowsAsLeft = m_rows.key == 0
                                ? connection.dataVersion() == m_dataVersion &&
                                      store.rowsPresent(m_rows.first, m_rows.last) == m_rows.count
                                : RowsStep::holdsExpected(store, removing);
    // Removing needs every added lookup name still present; putting back needs none of them
    // present.
    return rowsAsLeft &&
           (removing ? m_lookups.allPresent(connection) : m_lookups.nonePresent(connection));
}

void ImportStep::write(UndoStore& store, bool removing) const {
    // The first undo copies the rows and stores the copy's key in the mutable m_rows, so every
    // later check compares against that copy.
    if (removing && m_rows.key == 0)
        m_rows.key = store.keepRows(m_rows.first, m_rows.last);
    // Lookup names go in before the rows and come out after them, so the rows are never present
    // without the names they were imported with.
    if (!removing)
        m_lookups.insert(store.connection());
    RowsStep::write(store, removing);
    if (removing)
        m_lookups.remove(store.connection());
}
