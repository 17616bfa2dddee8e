#include "SchemaUpgrade.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace {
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
    Transaction transaction(connection, Transaction::Kind::Read);
    // Read again inside the transaction: another program may have upgraded the file meanwhile.
    const int version = schemaVersion(connection);
    refuseNewerFile(version, newest);
    if (version == newest || !applyPending(connection, migrations, version))
        return;
    connection.execute(QStringLiteral("PRAGMA user_version=%1").arg(newest));
    transaction.commit();
}
