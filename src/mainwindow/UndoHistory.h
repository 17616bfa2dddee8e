#pragma once

#include "UndoSteps.h"

#include <QObject>
#include <memory>
#include <optional>

class QMenu;
class QUndoStack;
class UndoStore;
class MainWindow;

// The window's undo history: every change the user makes is pushed here as
// a step, Edit > Undo and Redo apply them, writing through to the file.
// Kept for the run of one open collection; another collection or a restore
// starts it empty.
class UndoHistory : public QObject {
    Q_OBJECT
public:
    // Makes the window's history and its Edit menu (mnuEdit: mnuUndo, mnuRedo).
    static void addMenu(MainWindow& window);
    static UndoHistory& of(MainWindow& window);
    ~UndoHistory() override;

    QUndoStack& stack() { return *m_stack; }
    // Empties the history and listens to the writes of the new collection's DVD.
    void collectionOpened();

    // Hooks of the commands that change the file, each around its change.
    void recordAdd(qint32 id, const QString& title);
    // The row is kept before it goes; the step is pushed once the deletion is done.
    void deleteAboutToHappen(qint32 id, const QString& title);
    void deleteDone();
    void pictureAboutToChange(qint32 id, bool front);
    void pictureChanged();
    void importStarting();
    void recordImport();

    void undo() { step(UndoStep::Direction::Back); }
    void redo() { step(UndoStep::Direction::Forward); }

    // How the window shows an applied step.
    void showDisc(qint32 id);
    void showValueChange(qint32 id, const QString& column);
    void showRowsRemoved(qint32 first, qint32 last);
    void showRowsInserted(qint32 first, qint32 last);

private:
    explicit UndoHistory(MainWindow& window);
    void buildMenu(QMenu* edit);
    void fieldWritten(qint32 id, const QString& column, const QVariant& before,
                      const QVariant& after);
    void step(UndoStep::Direction direction);
    void refuse(const UndoStep& step, UndoStep::Direction direction);
    void reopenIfPresent(qint32 id);
    QString openTitle() const;
    qint32 lastDiscId();
    void refillLists();

    MainWindow& m_window;
    QUndoStack* m_stack;
    std::unique_ptr<UndoStore> m_store;
    qint32 m_openBefore = 0;
    std::optional<RowsStep::Rows> m_pendingDelete;
    QString m_pendingDeleteTitle;
    qint32 m_pictureId = 0;
    QString m_pictureColumn;
    qint64 m_pictureBeforeKey = 0;
    qint32 m_lastIdBeforeImport = 0;
    AddedLookups m_lookupsBeforeImport;
};
