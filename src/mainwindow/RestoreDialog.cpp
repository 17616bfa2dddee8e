/*
 * Shows the backups as one row each, with the backup's path kept in the Taken column's UserRole
 * data. chosenPath() reads that data back from the current row. choose() runs the dialog modally
 * and gives the path only when it was accepted. Restore, Enter and activating a row all accept;
 * Settings opens BackupSettingsDialog without closing this one.
 */
#include "RestoreDialog.h"

#include "BackupSettingsDialog.h"
#include "CaptionWidth.h"
#include "DateValue.h"
#include "RegionalText.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
enum Column { TakenColumn, DiscsColumn, SizeColumn };

// A negative count marks a backup whose DVDs could not be counted; any other count is formatted
// for the system locale.
QString discCountText(qint64 discCount) {
    return discCount < 0 ? RestoreDialog::tr("unreadable") : QLocale::system().toString(discCount);
}
} // namespace

RestoreDialog::RestoreDialog(const QList<BackupInfo>& backups, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(tr("Restore from Backup"));
    auto* caption = new QLabel(tr("&Backups of the collection, newest first:"), this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstBackups"));
    m_list->setAccessibleName(tr("Backups"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({tr("Taken"), tr("DVDs"), tr("Size")});
    caption->setBuddy(m_list);
    fillList(backups);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("btnRestore"));
    restore->setAccessibleName(tr("Restore"));
    restore->setDefault(true);
    // With no backups there is nothing to restore, so the button starts disabled.
    restore->setEnabled(!backups.isEmpty());
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    QPushButton* settings = buttons->addButton(tr("&Settings..."), QDialogButtonBox::ActionRole);
    settings->setObjectName(QStringLiteral("btnBackupSettings"));
    settings->setAccessibleName(tr("Settings"));
    // Focusing Settings does not make it the default, so Enter still means Restore.
    settings->setAutoDefault(false);
    connect(settings, &QPushButton::clicked, this, [this] { BackupSettingsDialog::edit(this); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row accepts with that row current, so chosenPath gives its backup.
    connect(m_list, &QTreeWidget::itemActivated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // A translated caption can be longer than the list is wide.
    setMinimumWidth(qMax(minimumSizeHint().width(), captionWidth(*this)));
    // The list takes the focus, so the arrow keys move between backups at once.
    m_list->setFocus();
}

void RestoreDialog::fillList(const QList<BackupInfo>& backups) {
    for (const BackupInfo& backup : backups) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(TakenColumn, dateText(dateValueFromDateTime(backup.taken)));
        item->setText(DiscsColumn, discCountText(backup.discCount));
        item->setText(SizeColumn, QLocale::system().formattedDataSize(backup.size));
        item->setTextAlignment(DiscsColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        // chosenPath reads the path from this same column and role.
        item->setData(TakenColumn, Qt::UserRole, backup.path);
        item->setToolTip(TakenColumn, QDir::toNativeSeparators(backup.path));
    }
    for (int column : {TakenColumn, DiscsColumn, SizeColumn})
        m_list->resizeColumnToContents(column);
    // The first row is chosen, which is the newest when the caller passes them newest first. An
    // empty list gives a null item and so no current row.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

QString RestoreDialog::chosenPath() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    // No current row gives an empty path.
    return item ? item->data(TakenColumn, Qt::UserRole).toString() : QString();
}

QString RestoreDialog::choose(const QList<BackupInfo>& backups, QWidget* parent) {
    RestoreDialog dialog(backups, parent);
    // A cancelled dialog gives an empty path, as does an accepted one with no row.
    return dialog.exec() == QDialog::Accepted ? dialog.chosenPath() : QString();
}
