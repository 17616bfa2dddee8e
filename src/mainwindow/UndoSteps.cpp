#include "UndoSteps.h"

#include "UndoHistory.h"
#include "UndoStore.h"

bool ValueStep::apply(UndoStore& store, Direction direction) {
    const bool back = direction == Direction::Back;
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
    store.begin();
    bool ok = false;
    if (removes(direction)) {
        ok = store.rowsEqualToCopy(m_rows.key) == m_rows.count;
        if (ok)
            store.deleteRows(m_rows.first, m_rows.last);
    } else {
        ok = store.rowsPresent(m_rows.first, m_rows.last) == 0;
        if (ok)
            store.insertCopy(m_rows.key);
    }
    if (ok)
        store.commit();
    else
        store.rollback();
    return ok;
}

void RowsStep::show(UndoHistory& history, Direction direction) const {
    if (removes(direction))
        history.showRowsRemoved(m_rows.first, m_rows.last);
    else
        history.showRowsInserted(m_rows.first, m_rows.last);
}
