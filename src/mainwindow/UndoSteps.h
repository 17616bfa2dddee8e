#pragma once

#include "UndoLookups.h"

#include <QUndoCommand>
#include <QVariant>

class UndoHistory;
class UndoStore;

// One change the user made, as a step of the window's undo history. The
// stack keeps the order and the menu texts; the writing is done by
// apply(), which the history calls before it moves the stack, so a refused
// step stays where it is.
class UndoStep : public QUndoCommand {
public:
    enum class Direction { Back, Forward };

    UndoStep(const QString& text, qint32 id, const QString& title)
        : QUndoCommand(text), m_id(id), m_title(title) {}

    // Checks that the file still holds what the step (Back) or its undo
    // (Forward) left, and writes the other state in the same transaction;
    // false, with nothing written, when another program changed it since.
    virtual bool apply(UndoStore& store, Direction direction) = 0;
    // Brings the window up to date once the step is applied.
    virtual void show(UndoHistory& history, Direction direction) const = 0;

    qint32 id() const { return m_id; }
    const QString& title() const { return m_title; }
    // Why the step cannot be taken back (Back) or made again (Forward).
    virtual QString refusal(Direction direction) const;
    // Pushing records a change already made; the history applies the steps.
    void undo() override {}
    void redo() override {}

private:
    qint32 m_id;
    QString m_title;
};

// A field's edit, its values before and after held in memory.
class ValueStep : public UndoStep {
public:
    ValueStep(const QString& text, qint32 id, const QString& title, const QString& column,
              const QVariant& before, const QVariant& after)
        : UndoStep(text, id, title), m_column(column), m_before(before), m_after(after) {}
    bool apply(UndoStore& store, Direction direction) override;
    void show(UndoHistory& history, Direction direction) const override;

private:
    QString m_column;
    QVariant m_before, m_after;
};

// A loaded picture: the picture before and after kept in the undo store.
class PictureStep : public UndoStep {
public:
    PictureStep(const QString& text, qint32 id, const QString& title, const QString& column,
                qint64 beforeKey, qint64 afterKey)
        : UndoStep(text, id, title), m_column(column), m_beforeKey(beforeKey),
          m_afterKey(afterKey) {}
    bool apply(UndoStore& store, Direction direction) override;
    void show(UndoHistory& history, Direction direction) const override;

private:
    QString m_column;
    qint64 m_beforeKey, m_afterKey;
};

// Whole rows added or removed (Add DVD, Delete DVD, an import): the rows'
// ids first..last, kept whole in the undo store under key.
class RowsStep : public UndoStep {
public:
    struct Rows {
        qint32 first = 0, last = 0;
        qint64 key = 0, count = 0;
        bool presentAfter = true;
    };
    RowsStep(const QString& text, const QString& title, const Rows& rows)
        : UndoStep(text, rows.first, title), m_rows(rows) {}
    bool apply(UndoStore& store, Direction direction) override;
    void show(UndoHistory& history, Direction direction) const override;

protected:
    // Inside the write transaction: whether the file holds what the step
    // expects before it removes (or puts back) the rows, and the write.
    virtual bool holdsExpected(UndoStore& store, bool removing) const;
    virtual void write(UndoStore& store, bool removing) const;

    // An import's rows are copied only when it is first undone (key 0 until then).
    mutable Rows m_rows;

private:
    bool removes(Direction direction) const {
        return (direction == Direction::Back) == m_rows.presentAfter;
    }
};

// An import: its DVD rows, and the names it added to the lookup lists. Its
// rows are not copied when it is recorded (a large import would wait for
// that): until its first undo, the file's data version taken after the import
// stands for them, so any other program's write since refuses the undo.
class ImportStep : public RowsStep {
public:
    ImportStep(const QString& text, const QString& title, const Rows& rows,
               const AddedLookups& lookups, qint64 dataVersion)
        : RowsStep(text, title, rows), m_lookups(lookups), m_dataVersion(dataVersion) {}

    QString refusal(Direction direction) const override;

protected:
    bool holdsExpected(UndoStore& store, bool removing) const override;
    void write(UndoStore& store, bool removing) const override;

private:
    AddedLookups m_lookups;
    qint64 m_dataVersion;
};
