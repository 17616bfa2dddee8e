/*
 * Reports what commits change in the open collection. SQLite's pre-update, commit and rollback
 * hooks feed one ChangeBatch per transaction. noteChange fills m_current, noteCommit moves it to
 * m_committing, and promote moves that batch to m_committed once a later change, commit or
 * announcement shows no rollback followed. announce then emits per-DVD signals for each committed
 * batch, on the collection's thread, ending with announced(). checkForeignChanges compares the
 * data version and announces the whole collection replaced when it moved.
 */
#include "Collection.h"

#include "DiscColumns.h"
#include "LoansSchema.h"
#include "LookupStore.h"

#include <QMetaObject>
#include <QThread>
#include <cstring>
// Debian's SQLite is built with the pre-update hook; its header declares it
// only when asked.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

namespace {
// Matched by exact name against each of the five lookup tables.
bool isLookupTable(const char* table) {
    for (Lookup lookup : {Lookup::Genre, Lookup::Region, Lookup::Rating, Lookup::CaseType,
                          Lookup::CurrentLocation})
        if (lookupTable(lookup).table == QLatin1String(table))
            return true;
    return false;
}

bool sameValue(sqlite3_value* a, sqlite3_value* b) {
    // Values of different storage classes differ, so integer 1 and real 1.0 count as a change.
    const int type = sqlite3_value_type(a);
    if (type != sqlite3_value_type(b))
        return false;
    switch (type) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT:
        return sqlite3_value_double(a) == sqlite3_value_double(b);
    default: {
        const void* x = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(a))
                                            : sqlite3_value_blob(a);
        const int xBytes = sqlite3_value_bytes(a);
        const void* y = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(b))
                                            : sqlite3_value_blob(b);
        const int yBytes = sqlite3_value_bytes(b);
        // Empty texts or blobs are equal without comparing, since their pointers may be null.
        return xBytes == yBytes && (xBytes == 0 || std::memcmp(x, y, size_t(xBytes)) == 0);
    }
    }
}

// Every column of Discs in the file's order, the pictures included.
QStringList discsColumnNames(Connection& connection) {
    QStringList names;
    sqlite3_stmt* stmt = connection.prepare(
        QStringLiteral("PRAGMA main.table_info(%1)").arg(Connection::quotedName(discsTable())));
    // Column 1 of table_info is the name. Rows come in the table's column order, which is the
    // index the pre-update hook uses.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << Connection::columnValue(stmt, 1).toString();
    sqlite3_finalize(stmt);
    return names;
}

// The place of the DVD's id among the columns of Loans; -1 without the table.
int loansDiscColumn(Connection& connection) {
    sqlite3_stmt* stmt = connection.prepare(QStringLiteral("PRAGMA main.table_info(Loans)"));
    int place = -1;
    // Stops at the first match, case-insensitively; column 0 of the row is that column's position.
    while (place < 0 && sqlite3_step(stmt) == SQLITE_ROW)
        if (Connection::columnValue(stmt, 1).toString().compare(QLatin1String("lngID"),
                                                                 Qt::CaseInsensitive) == 0)
            place = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return place;
}

// The DVD a row of Loans belongs to, as the change found it; -1 unknown.
qint32 loanDisc(sqlite3* db, int operation, int column) {
    sqlite3_value* value = nullptr;
    // An insert reads the new row; an update or delete reads the old one. An update that moves a
    // loan is therefore credited to the DVD it had before.
    const int rc = operation == SQLITE_INSERT ? sqlite3_preupdate_new(db, column, &value)
                                              : sqlite3_preupdate_old(db, column, &value);
    return rc == SQLITE_OK && value ? qint32(sqlite3_value_int64(value)) : -1;
}

} // namespace

// What one commit changed.
struct ChangeBatch {
    // added and removed hold DVDs created or deleted in this batch. changed holds, per DVD, the
    // changed column names or side markers. order keeps each DVD once, in the order it was first
    // touched.
    QSet<qint32> added, removed;
    QHash<qint32, QSet<QString>> changed;
    QList<qint32> order;
    bool lookups = false;
    // many: too many DVDs were touched to name them, so the batch is announced as a replacement.
    bool many = false;

    bool isEmpty() const { return order.isEmpty() && !lookups && !many; }
};

Collection::Collection(QObject* parent)
    : QObject(parent), m_current(std::make_unique<ChangeBatch>()) {}

Collection::~Collection() {
    close();
}

void Collection::open(const QString& path) {
    // Closes first, dropping the previous file's hooks and any batches not yet announced.
    close();
    m_database.openConnection(path);
    // The schema is upgraded before the hooks go in, so the upgrade's own writes are never
    // announced. It also runs before the column names are read, so they match the upgraded table.
    m_database.upgradeSchema();
    m_columns = discsColumnNames(connection());
    m_loansDiscColumn = loansDiscColumn(connection());
    m_dataVersion = connection().dataVersion();
    installHooks();
}

void Collection::close() {
    // Hooks come off before the connection closes, and pending batches are dropped unannounced.
    removeHooks();
    forgetPending();
    m_database.dbConnection.close();
}

void Collection::installHooks() {
    sqlite3* db = connection().handle();
    sqlite3_preupdate_hook(db, &Collection::noteChange, this);
    sqlite3_rollback_hook(db, &Collection::noteRollback, this);
    sqlite3_commit_hook(db, &Collection::noteCommit, this);
    // The connection's commit listener calls announce once a commit it runs is done.
    connection().setCommitListener([this] { announce(); });
}

void Collection::removeHooks() {
    // With no open handle, only the listener is cleared.
    if (sqlite3* db = connection().handle()) {
        sqlite3_preupdate_hook(db, nullptr, nullptr);
        sqlite3_rollback_hook(db, nullptr, nullptr);
        sqlite3_commit_hook(db, nullptr, nullptr);
    }
    connection().setCommitListener({});
}

void Collection::forgetPending() {
    *m_current = ChangeBatch();
    m_committing.reset();
    m_committed.clear();
}

// A commit that no rollback followed has reached the file.
void Collection::promote() {
    if (m_committing)
        m_committed.push_back(std::move(*std::exchange(m_committing, nullptr)));
}

void Collection::noteChange(void* self, sqlite3* db, int operation, const char* database,
                            const char* table, long long oldRowId, long long newRowId) {
    auto* collection = static_cast<Collection*>(self);
    // Changes in attached or temporary databases are ignored.
    if (std::strcmp(database, "main") != 0)
        return;
    // A new change means the previous commit was not rolled back, so its batch is final.
    collection->promote();
    ChangeBatch& batch = *collection->m_current;
    if (isLookupTable(table)) {
        // Lookup changes are only flagged, even in a batch that has given up on single DVDs.
        batch.lookups = true;
        return;
    }
    if (batch.many)
        return;
    if (std::strcmp(table, kLoansTable) == 0 || std::strcmp(table, kWishesTable) == 0) {
        collection->noteSideChange(db, operation, table, oldRowId, newRowId);
        return;
    }
    if (discsTable() != QLatin1String(table))
        return;
    // An insert is known by its new rowid; an update or delete by its old one.
    const qint32 id = qint32(operation == SQLITE_INSERT ? newRowId : oldRowId);
    if (!batch.order.contains(id))
        batch.order << id;
    if (operation == SQLITE_DELETE) {
        batch.changed.remove(id);
        // A DVD added and deleted in the same batch ends in neither set, so announce emits nothing
        // for it.
        if (!batch.added.remove(id))
            batch.removed.insert(id);
    } else if (operation == SQLITE_INSERT) {
        // Put back in the same commit: whatever it holds may differ.
        if (batch.removed.remove(id))
            batch.changed[id] =
                QSet<QString>(collection->m_columns.cbegin(), collection->m_columns.cend());
        else
            batch.added.insert(id);
    } else if (!batch.added.contains(id)) {
        // A DVD added in this batch skips this branch, since it is announced as added. Each column
        // whose old and new values differ is recorded by name; columns beyond the names read at
        // open are skipped.
        QSet<QString>& columns = batch.changed[id];
        const int count = sqlite3_preupdate_count(db);
        for (int i = 0; i < count && i < collection->m_columns.size(); ++i) {
            sqlite3_value* before = nullptr;
            sqlite3_value* after = nullptr;
            if (sqlite3_preupdate_old(db, i, &before) == SQLITE_OK &&
                sqlite3_preupdate_new(db, i, &after) == SQLITE_OK && !sameValue(before, after))
                columns.insert(collection->m_columns.at(i));
        }
    }
    // Past kMostSingleChanges distinct DVDs the batch drops its details, keeps only the lookup
    // flag and is marked many.
    if (batch.order.size() > kMostSingleChanges) {
        const bool lookups = batch.lookups;
        batch = ChangeBatch();
        batch.lookups = lookups;
        batch.many = true;
    }
}

// A loan or a wish flag changed: announced as a change of its DVD.
void Collection::noteSideChange(sqlite3* db, int operation, const char* table, long long oldRowId,
                                long long newRowId) {
    const bool loans = std::strcmp(table, kLoansTable) == 0;
    // Without a DVD id column in Loans, loan changes cannot be tied to a DVD and are dropped.
    if (loans && m_loansDiscColumn < 0)
        return;
    const qint32 id = loans ? loanDisc(db, operation, m_loansDiscColumn)
                            : qint32(operation == SQLITE_INSERT ? newRowId : oldRowId);
    ChangeBatch& batch = *m_current;
    // A DVD added or removed in the batch is already announced as such. An unknown DVD (-1) is
    // skipped.
    if (id < 0 || batch.added.contains(id) || batch.removed.contains(id))
        return;
    if (!batch.order.contains(id))
        batch.order << id;
    // The marker stands in for a column name in the DVD's changed set.
    batch.changed[id].insert(QString::fromLatin1(loans ? kLoansChange : kWantedChange));
}

void Collection::noteRollback(void* self) {
    auto* collection = static_cast<Collection*>(self);
    *collection->m_current = ChangeBatch();
    collection->m_committing.reset();
}

// The hook runs before the commit is done: the batch is announced by the
// Transaction that committed it, or for a statement of its own outside a
// transaction once the event loop turns.
int Collection::noteCommit(void* self) {
    auto* collection = static_cast<Collection*>(self);
    // A batch left committing from before is now final.
    collection->promote();
    if (collection->m_current->isEmpty())
        return 0;
    collection->m_committing =
        std::make_unique<ChangeBatch>(std::exchange(*collection->m_current, ChangeBatch()));
    // m_flushQueued keeps at most one queued announcement pending, however many commits come
    // before the event loop runs.
    if (!collection->m_flushQueued) {
        collection->m_flushQueued = true;
        QMetaObject::invokeMethod(
            collection,
            [collection] {
                collection->m_flushQueued = false;
                collection->announce();
            },
            Qt::QueuedConnection);
    }
    return 0;
}

void Collection::announce() {
    // A commit on another thread (a large import's) is announced on the collection's.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { announce(); }, Qt::QueuedConnection);
        return;
    }
    // Called once a commit is done: the one under way has reached the file.
    promote();
    if (m_committed.empty())
        return;
    // The list is swapped out before emitting, so commits made by slots start a new list instead
    // of changing this one.
    const std::vector<ChangeBatch> batches = std::exchange(m_committed, {});
    for (const ChangeBatch& batch : batches)
        announce(batch);
    emit announced();
}

void Collection::announce(const ChangeBatch& batch) {
    // A many batch emits only replaced, which also covers its lookup changes.
    if (batch.many) {
        emit replaced();
        return;
    }
    if (batch.lookups)
        emit lookupsChanged();
    for (qint32 id : batch.order) {
        // An id is never in both removed and added, since noting either takes it out of the other.
        if (batch.removed.contains(id))
            emit discRemoved(id);
        else if (batch.added.contains(id))
            emit discAdded(id);
        else if (const auto it = batch.changed.constFind(id);
                 it != batch.changed.cend() && !it->isEmpty()) {
            // Columns are listed in the table's order, then the loan and wish markers. A DVD whose
            // update changed no value emits nothing.
            QStringList columns;
            for (const QString& column : std::as_const(m_columns))
                if (it->contains(column))
                    columns << column;
            for (const char* side : {kLoansChange, kWantedChange})
                if (it->contains(QString::fromLatin1(side)))
                    columns << QString::fromLatin1(side);
            emit discChanged(id, columns);
        }
    }
}

bool Collection::checkForeignChanges() {
    if (!isOpen())
        return false;
    const qint64 version = connection().dataVersion();
    // An equal version leaves nothing to announce. A different one is remembered and announced as
    // a replacement of the whole collection.
    if (version == m_dataVersion)
        return false;
    m_dataVersion = version;
    emit replaced();
    emit announced();
    return true;
}

void Collection::announceReplaced() {
    if (isOpen())
        m_dataVersion = connection().dataVersion();
    emit replaced();
    emit announced();
}
