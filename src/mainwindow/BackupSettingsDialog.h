#pragma once

#include <QDialog>

class QSpinBox;

// File > Restore from Backup > Settings: how many of the newest backups are
// kept, stored for the user when the dialog is accepted.
class BackupSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackupSettingsDialog(QWidget* parent);

    // Shows the dialog; true when the user accepted it and the count was stored.
    static bool edit(QWidget* parent);

private:
    QSpinBox* m_keep = nullptr;
};
