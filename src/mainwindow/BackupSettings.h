#pragma once

// How many backups of the collection are kept, per user (Qt's settings
// file, key backups/keep), 10 unless the user set another number.
namespace BackupSettings {

int keptBackups();

} // namespace BackupSettings
