#pragma once

#include "UndoCommands.h"
#include "UndoLookups.h"

#include <QObject>
#include <memory>

class QMenu;
struct DiscColumn;
class QUndoStack;
class UndoStore;
class MainWindow;

// The window's undo history: every change the user makes is pushed here as
// a command whose first redo() writes it; Edit > Undo and Redo take it back
// and make it again, writing through to the file. The views follow the
// collection's announcements; the history only says which DVD is open
// afterwards. Kept for the run of one open collection; another collection or
// a restore starts it empty.
class UndoHistory : public QObject {
    Q_OBJECT
public:
    // Makes the window's history and its Edit menu (mnuEdit: mnuUndo, mnuRedo).
    static void addMenu(MainWindow& window);
    static UndoHistory& of(MainWindow& window);
    ~UndoHistory() override;

    QUndoStack& stack() { return *m_stack; }
    // Empties the history, with a store of its own on the new collection.
    void collectionOpened();

    // The changes, each written by the function given (the open DVD's
    // write) as its command's first redo(); the outcome of that write.
    WriteResult editField(qint32 id, const QString& column, UndoCommand::FirstWrite write);
    WriteResult addDisc(const QString& title, UndoCommand::FirstWrite write);
    WriteResult deleteDisc(qint32 id, const QString& title, UndoCommand::FirstWrite write);
    WriteResult loadPicture(qint32 id, bool front, UndoCommand::FirstWrite write);
    // Read from Disc: the fields written and the disc's identity, one step.
    WriteResult readFromDisc(qint32 id, const QVector<QPair<const DiscColumn*, QVariant>>& fields,
                             UndoCommand::FirstWrite write);
    // Before a disc's identity is first kept: the collection gets its column,
    // and the copies the history keeps get it too.
    void discIdentityNeeded();
    WriteResult lend(qint32 id, const QString& title, UndoCommand::FirstWrite write);
    WriteResult giveBack(qint32 id, const QString& title, UndoCommand::FirstWrite write);
    // The wish flag ticked or cleared, or DVD > Mark as Owned (owned).
    WriteResult changeWish(qint32 id, const QString& title, bool owned,
                           UndoCommand::FirstWrite write);

    // An import: what the collection held before it, and its one step
    // pushed once it has written its rows.
    struct BeforeImport {
        qint32 newestId = 0;
        AddedLookups lookups;
    };
    BeforeImport beforeImport();
    void importDone(const BeforeImport& before);

    void undo() { step(UndoCommand::Direction::Back); }
    void redo() { step(UndoCommand::Direction::Forward); }

private:
    explicit UndoHistory(MainWindow& window);
    void buildMenu(QMenu* edit);
    WriteResult push(std::unique_ptr<UndoCommand> command, UndoCommand::FirstWrite write);
    void step(UndoCommand::Direction direction);
    void show(qint32 id);
    bool present(qint32 id);
    QString openTitle() const;

    MainWindow& m_window;
    QUndoStack* m_stack;
    std::unique_ptr<UndoStore> m_store;
};
