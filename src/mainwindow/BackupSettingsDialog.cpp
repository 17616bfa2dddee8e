/*
 * Shows a spin box filled from the stored backup count. Through the static edit, the new count is
 * written back only when the dialog is accepted, and cancelling leaves the setting untouched.
 */
#include "BackupSettingsDialog.h"

#include "BackupSettings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kMostKept = 999;
}

BackupSettingsDialog::BackupSettingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBackupSettings"));
    setWindowTitle(tr("Backup Settings"));
    m_keep = new QSpinBox(this);
    m_keep->setObjectName(QStringLiteral("spnKeepBackups"));
    m_keep->setAccessibleName(tr("Newest backups kept"));
    // The lower bound of 1 matches keptBackups, which would read any smaller stored value as the
    // default.
    m_keep->setRange(1, kMostKept);
    // A stored count above 999 shows as 999, since the spin box clamps what it is given, and
    // accepting then stores 999.
    m_keep->setValue(BackupSettings::keptBackups());
    auto* form = new QFormLayout;
    form->addRow(tr("&Keep the newest backups:"), m_keep);
    auto* history = new QLabel(tr("Besides these, the oldest backup of each of the last 7 days "
                                  "and of each of the last 8 weeks is kept."),
                               this);
    history->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(history);
    layout->addWidget(buttons);
    m_keep->setFocus();
}

bool BackupSettingsDialog::edit(QWidget* parent) {
    BackupSettingsDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The value is read after exec returns, while the dialog still lives on the stack.
    BackupSettings::setKeptBackups(dialog.m_keep->value());
    return true;
}
