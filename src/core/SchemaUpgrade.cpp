#include "SchemaUpgrade.h"

#include "Connection.h"
#include "DbError.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace {
// The transaction of an upgrade; anything but a commit rolls it back. It
// starts as a reader, so a file with nothing to change is never locked for
// writing, and no other program can write the file while it is open.
class UpgradeTransaction {
public:
    explicit UpgradeTransaction(Connection& connection) : m_connection(connection) {
        connection.execute(QStringLiteral("BEGIN"));
    }
    ~UpgradeTransaction() {
        if (!m_committed)
            sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    UpgradeTransaction(const UpgradeTransaction&) = delete;
    UpgradeTransaction& operator=(const UpgradeTransaction&) = delete;

    void commit() {
        m_connection.execute(QStringLiteral("COMMIT"));
        m_committed = true;
    }

private:
    Connection& m_connection;
    bool m_committed = false;
};

void refuseNewerFile(int version, int newest) {
    if (version > newest)
        throw DbError(QCoreApplication::translate(
                          "SchemaUpgrade", "This collection was made by a newer version of Reelbox "
                                           "(schema %1; this version reads up to %2).")
                          .arg(version)
                          .arg(newest));
}

bool applyPending(Connection& connection, const QVector<SchemaMigration>& migrations, int version) {
    bool changed = false;
    for (const SchemaMigration& migration : migrations)
        if (migration.version > version)
            changed = migration.apply(connection) == MigrationOutcome::Changed || changed;
    return changed;
}
} // namespace

int schemaVersion(Connection& connection) {
    sqlite3_stmt* stmt = connection.prepare(QStringLiteral("PRAGMA user_version"));
    const int rc = sqlite3_step(stmt);
    const int version = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW)
        connection.fail();
    return version;
}

void upgradeSchema(Connection& connection, const QVector<SchemaMigration>& migrations) {
    const int newest = newestSchemaVersion(migrations);
    const int versionRead = schemaVersion(connection);
    refuseNewerFile(versionRead, newest);
    if (versionRead == newest)
        return;
    UpgradeTransaction transaction(connection);
    // Read again inside the transaction: another program may have upgraded the file meanwhile.
    const int version = schemaVersion(connection);
    refuseNewerFile(version, newest);
    if (version == newest || !applyPending(connection, migrations, version))
        return;
    connection.execute(QStringLiteral("PRAGMA user_version=%1").arg(newest));
    transaction.commit();
}
