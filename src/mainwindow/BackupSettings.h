#pragma once

// How many of the newest backups of the collection are kept, per user (Qt's
// settings file, key backups/keep), 10 unless the user set another number.
// Older ones are kept as the history rule says (BackupHistory.h).
namespace BackupSettings {

int keptBackups();
void setKeptBackups(int count);

} // namespace BackupSettings
