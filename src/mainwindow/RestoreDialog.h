#pragma once

#include "BackupResults.h"

#include <QDialog>
#include <QList>

class QTreeWidget;

// Lists the collection's backups, newest first, with the time each was taken,
// its number of DVDs and its size, for the user to choose one to restore.
class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    RestoreDialog(const QList<BackupInfo>& backups, QWidget* parent);

    // The path of the backup chosen; empty when the dialog was cancelled.
    QString chosenPath() const;

    // Shows the dialog and gives the backup chosen, or an empty path.
    static QString choose(const QList<BackupInfo>& backups, QWidget* parent);

private:
    void fillList(const QList<BackupInfo>& backups);

    QTreeWidget* m_list = nullptr;
};
