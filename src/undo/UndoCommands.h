#pragma once

#include "UndoLookups.h"
#include "WriteResult.h"

#include <QStringList>
#include <QUndoCommand>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

class QUndoStack;
class UndoStore;

// A step refused because another program changed what it would write over:
// nothing was written, and the stack stays where it was.
class StepRefused : public std::runtime_error {
public:
    explicit StepRefused(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// One change of the collection as a command of the undo stack: redo() makes
// it and undo() takes it back, each checking in the same write transaction
// that the file still holds what the other left. A failure throws out of
// redo() or undo() before QUndoStack moves its index, so a refused or failed
// step leaves the stack where it was (StepRefused for another program's
// change, WriteRefused for one the user can mend).
//
// The first redo() runs the change the user asked for, given as a function:
// the open DVD writes it (it holds the row as read, and what showing it put
// in). When that write is refused or changes nothing, the command makes
// itself obsolete and is never pushed.
class UndoCommand : public QUndoCommand {
public:
    enum class Direction { Back, Forward };
    using FirstWrite = std::function<WriteResult()>;

    UndoCommand(UndoStore& store, const QString& text, qint32 id, const QString& title)
        : QUndoCommand(text), m_store(store), m_id(id), m_title(title) {}

    void undo() override { apply(Direction::Back); }
    void redo() override;

    qint32 id() const { return m_id; }
    const QString& title() const { return m_title; }
    // The DVD to show once the step is taken in this direction; 0: the one
    // open before, when it is still in the file.
    virtual qint32 discToShow(Direction direction) const;
    // Why the step cannot be taken back (Back) or made again (Forward).
    virtual QString refusal(Direction direction) const;

    // Pushes the command: its first redo() writes the change. The outcome of
    // that write; a refused one leaves no step.
    static WriteResult push(QUndoStack& stack, std::unique_ptr<UndoCommand> command,
                            FirstWrite firstWrite);

protected:
    UndoStore& store() const { return m_store; }
    // Around the first write: what is kept before it and after it.
    virtual void keepBefore() {}
    virtual void keepAfter() {}
    // Inside the write transaction: whether the file holds what the step
    // expects before it writes, and the write.
    virtual bool holdsExpected(Direction direction) = 0;
    virtual void write(Direction direction) = 0;
    void setId(qint32 id) { m_id = id; }

private:
    void apply(Direction direction);

    UndoStore& m_store;
    qint32 m_id;
    QString m_title;
    FirstWrite m_firstWrite;
    WriteResult* m_firstResult = nullptr;
    bool m_done = false;
};

// A field's edit, its values before and after held in memory.
class ValueCommand : public UndoCommand {
public:
    // The values before and after are read from the file around the first
    // write, as the file stores them.
    ValueCommand(UndoStore& store, const QString& text, qint32 id, const QString& title,
                 const QString& column)
        : UndoCommand(store, text, id, title), m_column(column) {}
    const QString& column() const { return m_column; }

protected:
    void keepBefore() override;
    void keepAfter() override;
    bool holdsExpected(Direction direction) override;
    void write(Direction direction) override;

private:
    QString m_column;
    QVariant m_before, m_after;
};

// Several fields of one DVD changed as one step (Read from Disc): each
// column's value before and after held in memory; the step is taken only
// when every column still holds what it expects.
class ValuesCommand : public UndoCommand {
public:
    ValuesCommand(UndoStore& store, const QString& text, qint32 id, const QString& title,
                  const QStringList& columns)
        : UndoCommand(store, text, id, title), m_columns(columns) {}

protected:
    void keepBefore() override;
    void keepAfter() override;
    bool holdsExpected(Direction direction) override;
    void write(Direction) override {} // holdsExpected() checked and wrote each column

private:
    QVariantList values();

    QStringList m_columns;
    QVariantList m_before, m_after;
};

// A loaded picture: the picture before and after kept in the undo store.
class PictureCommand : public UndoCommand {
public:
    PictureCommand(UndoStore& store, const QString& text, qint32 id, const QString& title,
                   const QString& column)
        : UndoCommand(store, text, id, title), m_column(column) {}

protected:
    void keepBefore() override;
    void keepAfter() override;
    bool holdsExpected(Direction direction) override;
    void write(Direction direction) override;

private:
    QString m_column;
    qint64 m_beforeKey = 0, m_afterKey = 0;
};

// Whole rows added or removed (Add DVD, Delete DVD, an import): the rows'
// ids first..last, kept whole in the undo store under key.
class RowsCommand : public UndoCommand {
public:
    struct Rows {
        qint32 first = 0, last = 0;
        qint64 key = 0, count = 0;
        bool presentAfter = true;
    };
    // Add DVD: the id is the new row's, known after the first write.
    static std::unique_ptr<RowsCommand> adding(UndoStore& store, const QString& text,
                                               const QString& title);
    static std::unique_ptr<RowsCommand> deleting(UndoStore& store, const QString& text,
                                                 qint32 id, const QString& title);

    RowsCommand(UndoStore& store, const QString& text, const QString& title, const Rows& rows)
        : UndoCommand(store, text, rows.first, title), m_rows(rows) {}
    qint32 discToShow(Direction direction) const override;

protected:
    void keepBefore() override;
    void keepAfter() override;
    bool holdsExpected(Direction direction) override;
    void write(Direction direction) override;
    bool removes(Direction direction) const {
        return (direction == Direction::Back) == m_rows.presentAfter;
    }

    // An import's rows are copied only when it is first undone (key 0 until then).
    Rows m_rows;
};

// An import: its DVD rows, and the names it added to the lookup lists. It is
// pushed once the import has written (its first redo() writes nothing), and
// its rows are not copied then (a large import would wait for that): until
// its first undo, the file's data version taken after the import stands for
// them, so any other program's write since refuses the undo.
class ImportRowsCommand : public RowsCommand {
public:
    ImportRowsCommand(UndoStore& store, const QString& text, const QString& title, const Rows& rows,
                  const AddedLookups& lookups, qint64 dataVersion)
        : RowsCommand(store, text, title, rows), m_lookups(lookups),
          m_dataVersion(dataVersion) {}

    QString refusal(Direction direction) const override;
    qint32 discToShow(Direction) const override { return 0; }

protected:
    void keepAfter() override {}
    bool holdsExpected(Direction direction) override;
    void write(Direction direction) override;

private:
    AddedLookups m_lookups;
    qint64 m_dataVersion;
};
