#pragma once

#include <QString>

struct CollectionLocation;

enum class DamagedStartUpOutcome { NotOffered, Declined, Restored, Failed };

// After start-up refused the collection: when the file is damaged and one of
// its backups passes the check, asks whether to restore the newest such
// backup, naming its date with the refusal. Yes restores it (the damaged
// file kept as a backup); No leaves every file as it was. A failed restore
// is shown.
DamagedStartUpOutcome offerBackupOfDamaged(const CollectionLocation& location,
                                           const QString& refusal);
