/*
 * Holds the whole result of a command in memory as a snapshot, and writes edits of its current row
 * back to the SQLite file. The cells sit row after row in one flat vector, each row fieldCount()
 * wide, and a cursor index picks the current row. Picture columns of a table keyed by its row id
 * are held only as digests, and their bytes are fetched when asked for. Edits are staged field by
 * field through the collect functions and applied by update(). An update or a delete is checked
 * against the values the snapshot read, and a failed check throws DbError.
 */
#include "Recordset.h"

#include "Command.h"
#include "Connection.h"
#include "DbError.h"
#include "DeferredBytes.h"
#include "FieldTypes.h"
#include "JetSql.h"
#include "TitleCollation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace {
// Thrown when a checked write matches no row: the key is gone, or a checked column no longer holds
// the value that was read.
[[noreturn]] void failChangedElsewhere() {
    throw DbError(
        QStringLiteral("The change could not be saved: another program has changed or "
                       "deleted this DVD since it was read. Row cannot be located for updating."));
}

// Holds a transaction around what must be read or written as one, unless one
// is open already; leaving by a failure rolls it back.
class Transaction {
public:
    // The transaction is owned only in autocommit mode, when no transaction is open; inside a
    // caller's transaction this object neither begins, commits nor rolls back.
    Transaction(Connection& connection, const QString& strBegin)
        : m_connection(connection), m_blnOwn(sqlite3_get_autocommit(connection.handle()) != 0) {
        if (m_blnOwn)
            connection.execute(strBegin);
    }
    ~Transaction() {
        // sqlite3_exec reports through its return code, which is ignored here, so nothing leaves
        // the destructor while a failure unwinds.
        if (m_blnOwn)
            sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        if (m_blnOwn)
            m_connection.execute(QStringLiteral("COMMIT"));
        // The flag is cleared only after COMMIT returns: if execute leaves by an exception, the
        // destructor still rolls back.
        m_blnOwn = false;
    }

private:
    Connection& m_connection;
    bool m_blnOwn;
};

[[noreturn]] void failNoCurrentRow() {
    throw DbError(QCoreApplication::translate(
        "Recordset", "Either BOF or EOF is True, or the current record has been "
                     "deleted. Requested operation requires a current record."));
}
} // namespace

Recordset runCommand(Command& command) {
    Recordset recordset;
    recordset.open(command);
    return recordset;
}

void Recordset::open(Command& command) {
    // Clearing first means that a failure part way leaves the recordset closed, with no old fields
    // mixed in among the new.
    close();
    sqlite3_stmt* stmt = command.boundStatement();
    StatementReset reset(stmt);
    m_connection = command.activeConnection;
    // A prepared statement gives its column names, types and origins before any step, and
    // deferredSelect needs them.
    readFields(stmt);
    const QString strDeferred = deferredSelect(command.sqliteText());
    if (strDeferred.isEmpty()) {
        readRows(stmt);
    } else {
        // The pictures' digests describe the same state of the file as the rows.
        Transaction reading(*m_connection, QStringLiteral("BEGIN"));
        // The rewritten text, prepared through the command, is the one stepped; the first
        // statement served only for its columns.
        sqlite3_stmt* deferred = command.boundStatement(strDeferred);
        StatementReset resetDeferred(deferred);
        readRows(deferred);
        // Each non-null length read becomes the digest of the stored bytes, and null pictures stay
        // null.
        for (int r = 0; r < m_intRowCount; ++r)
            digestDeferred(r);
        reading.commit();
    }
    // Rows are sorted again only when the final ORDER BY names a single text column; any other
    // order keeps the file's order.
    const QString strOrderColumn = orderByColumn(command.sqliteText());
    if (!strOrderColumn.isEmpty())
        sortByTextColumn(strOrderColumn);
    m_blnOpen = true;
    // An empty result opens with the cursor at -1 rather than failing.
    m_intCurrent = m_intRowCount > 0 ? 0 : -1;
}

void Recordset::readRows(sqlite3_stmt* stmt) {
    const int intFields = fieldCount();
    int rc;
    // Cells are appended row after row, so the cell of row r and field i sits at r * fieldCount()
    // + i.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int i = 0; i < intFields; ++i)
            m_values.append(Connection::columnValue(stmt, i));
        ++m_intRowCount;
    }
    // The recordset is closed before connection->fail() is called, so no partly read rows are left
    // behind.
    if (rc != SQLITE_DONE) {
        Connection* connection = m_connection;
        close();
        connection->fail();
    }
}

void Recordset::readFields(sqlite3_stmt* stmt) {
    const int intCount = sqlite3_column_count(stmt);
    for (int i = 0; i < intCount; ++i) {
        Field field;
        field.strName = QString::fromUtf8(sqlite3_column_name(stmt, i));
        field.intType =
            fieldTypeFromDeclaration(QString::fromUtf8(sqlite3_column_decltype(stmt, i)));
        // The table and origin names are empty for a computed column, which then never counts as
        // part of the recordset's table.
        field.strTable = QString::fromUtf8(sqlite3_column_table_name(stmt, i));
        field.strColumn = QString::fromUtf8(sqlite3_column_origin_name(stmt, i));
        // The first column drawn from a table names the recordset's table, the one that edits are
        // written to.
        if (m_strTable.isEmpty())
            m_strTable = field.strTable;
        // Names are stored lowercased so that a lookup by name ignores case.
        m_fieldByName.insert(field.strName.toLower(), i);
        m_fields.append(field);
    }
    // locateKey must run first, because markDeferredFields needs to know whether the key is the
    // row id.
    locateKey();
    markDeferredFields();
}

// Only a table keyed by its row id can be read a piece at a time.
void Recordset::markDeferredFields() {
    if (m_intKeyField < 0 || !m_blnKeyIsRowID)
        return;
    // A column is deferred only when it is a long binary column of the recordset's own table with
    // an origin column, so a computed blob is still read in full.
    for (Field& field : m_fields)
        field.blnDeferred = field.intType == adLongVarBinary && field.strTable == m_strTable &&
                            !field.strColumn.isEmpty();
}

bool Recordset::hasDeferredFields() const {
    return std::any_of(m_fields.cbegin(), m_fields.cend(),
                       [](const Field& field) { return field.blnDeferred; });
}

// The recordset's columns, a picture column by its length alone: length()
// tells Null from a value without reading the value.
QString Recordset::selectList() const {
    // The list keeps the field count and order, so the values of the rewritten statement line up
    // with the fields read from the original one; length() of a null picture stays null.
    QStringList columns;
    for (const Field& field : m_fields)
        columns << (field.strColumn.isEmpty() ? QStringLiteral("NULL")
                    : field.blnDeferred
                        ? QStringLiteral("length(%1)").arg(Connection::quotedName(field.strColumn))
                        : Connection::quotedName(field.strColumn));
    return columns.join(u',');
}

// "SELECT * ..." of the recordset's table with the pictures left out, or
// empty when the command reads no pictures or is of another form.
QString Recordset::deferredSelect(const QString& strSql) const {
    if (!hasDeferredFields())
        return QString();
    // Every column must come by name from the recordset's table, because the list names columns
    // unqualified and the FROM part is reused as written.
    for (const Field& field : m_fields)
        if (field.strTable != m_strTable || field.strColumn.isEmpty())
            return QString();
    static const QRegularExpression selectAll(QStringLiteral("^\\s*SELECT\\s+\\*"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = selectAll.match(strSql);
    if (!match.hasMatch())
        return QString();
    // Example: SELECT * FROM Discs WHERE lngID>0, with columns lngID, strTitle and Cover, becomes
    // SELECT lngID,strTitle,length(Cover) FROM Discs WHERE lngID>0, with the names quoted.
    return QStringLiteral("SELECT ") + selectList() + strSql.mid(match.capturedEnd());
}

// Replaces what was read or written of each picture (its length, or its new
// value) by the digest of the stored bytes; digests already kept stay as read.
void Recordset::digestDeferred(int intRow) {
    // Pictures are found by the row's key, which is the row id whenever any field is deferred.
    const qlonglong lngKey = cell(intRow, m_intKeyField).toLongLong();
    for (int i = 0; i < m_fields.size(); ++i) {
        const QVariant& held = cell(intRow, i);
        // A null picture needs no digest, and a DeferredBytes cell already is one, so digesting a
        // row again reads nothing twice.
        if (!m_fields.at(i).blnDeferred || held.isNull() ||
            held.userType() == qMetaTypeId<DeferredBytes>())
            continue;
        const StoredBytes stored =
            storedBytesOf(*m_connection, {m_strTable, m_fields.at(i).strColumn, lngKey});
        // A picture stored as null becomes a null cell; any other becomes its digest, which
        // checkDeferredUnchanged later compares.
        cell(intRow, i) = stored.blnNull ? QVariant() : QVariant::fromValue(stored.bytes);
    }
}

QVariant Recordset::fetchDeferred(int intField) const {
    const StoredColumn column = storedColumn(intField);
    // The snapshot holds only a digest, so the bytes are read from the file now: as a blob, and
    // when storedBlobOf finds none, as whatever value the column holds.
    if (std::optional<QByteArray> bytes = storedBlobOf(*m_connection, column))
        return *bytes;
    return storedValueOf(*m_connection, column);
}

// What the snapshot keeps of a picture just written by the update: a file's
// bytes go into their room now, and bytes at hand give their digest; any
// other value is kept for digestDeferred to read back.
QVariant Recordset::writtenPicture(int intField, const QVariant& written) {
    if (written.userType() == qMetaTypeId<PendingFile>())
        return QVariant::fromValue(
            writeFileIntoBlob(*m_connection, storedColumn(intField), written.value<PendingFile>()));
    if (written.typeId() == QMetaType::QByteArray)
        return QVariant::fromValue(deferredBytesOf(written.toByteArray()));
    // A null or any other value stays as written, and digestDeferred then reads back what the file
    // made of it.
    return written;
}

StoredColumn Recordset::storedColumn(int intField) const {
    // The key always comes from the current row, so there must be a current row whose key has been
    // read.
    return {m_strTable, m_fields.at(intField).strColumn,
            cell(m_intCurrent, m_intKeyField).toLongLong()};
}

// Inside the write transaction: the stored picture is still the one read.
void Recordset::checkDeferredUnchanged(int intField) {
    // The read cell holds either null or the DeferredBytes digest that digestDeferred put there.
    const QVariant& read = cell(m_intCurrent, intField);
    const StoredBytes stored = storedBytesOf(*m_connection, storedColumn(intField));
    // A row that is no longer found fails too, as does a picture that has been nulled, set or
    // replaced since it was read.
    const bool blnSame =
        stored.blnFound &&
        (read.isNull() ? stored.blnNull
                       : !stored.blnNull && stored.bytes == read.value<DeferredBytes>());
    if (!blnSame)
        failChangedElsewhere();
}

void Recordset::locateKey() {
    // The first column of the recordset's table that SQLite reports as part of the primary key
    // becomes the key; with none, m_intKeyField stays -1 and every write is refused.
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field& field = m_fields.at(i);
        if (field.strTable != m_strTable || field.strColumn.isEmpty())
            continue;
        int intPrimaryKey = 0;
        const char* strDeclaredType = nullptr;
        const QByteArray table = m_strTable.toUtf8(), column = field.strColumn.toUtf8();
        if (sqlite3_table_column_metadata(m_connection->handle(), nullptr, table.constData(),
                                          column.constData(), &strDeclaredType, nullptr, nullptr,
                                          &intPrimaryKey, nullptr) == SQLITE_OK &&
            intPrimaryKey) {
            m_intKeyField = i;
            // An INTEGER PRIMARY KEY is the row id itself.
            m_blnKeyIsRowID = strDeclaredType && QByteArray(strDeclaredType).toUpper() == "INTEGER";
            return;
        }
    }
}

// The file orders text by code points; people expect the order of their language.
void Recordset::sortByTextColumn(const QString& strColumn) {
    int intField = -1;
    // The loop has no break, so when two fields share an origin name the last one wins; the match
    // ignores case.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).strColumn.compare(strColumn, Qt::CaseInsensitive) == 0)
            intField = i;
    // Sorting needs a text column and at least two rows; with fewer there is nothing to reorder.
    if (intField < 0 || !isTextFieldType(m_fields.at(intField).intType) || m_intRowCount < 2)
        return;
    QStringList texts;
    texts.reserve(m_intRowCount);
    for (int r = 0; r < m_intRowCount; ++r)
        texts.append(cell(r, intField).toString());
    // order lists the old row indices in their new sequence, and the rows are rebuilt from it, so
    // it must name each row exactly once or the vector's size changes.
    const QVector<int> order = collatedOrder(texts);
    QVector<QVariant> sorted;
    sorted.reserve(m_values.size());
    const int intFields = fieldCount();
    for (int r : order)
        for (int i = 0; i < intFields; ++i)
            sorted.append(std::move(cell(r, i)));
    m_values = std::move(sorted);
}

void Recordset::close() {
    // Every member that open() fills returns to its unopened state, so open() can be called again
    // on the same object.
    m_blnOpen = false;
    m_fields.clear();
    m_fieldByName.clear();
    m_values.clear();
    m_intRowCount = 0;
    m_intCurrent = -1;
    m_strTable.clear();
    m_intKeyField = -1;
    m_blnKeyIsRowID = false;
    m_editMode = EditMode::None;
    m_pending.clear();
    m_chunked.clear();
}

void Recordset::requireOpen() const {
    if (!m_blnOpen)
        throw DbError(QCoreApplication::translate(
            "Recordset", "Operation is not allowed when the object is closed."));
}

void Recordset::requireCurrent() const {
    requireOpen();
    // While adding, the new row exists only in m_pending, so no current row of the snapshot is
    // needed.
    if (m_editMode != EditMode::Add && eof())
        failNoCurrentRow();
}

void Recordset::moveFirst() {
    requireOpen();
    // Unlike moveLast, an empty recordset is not an error here; the cursor goes to -1.
    m_intCurrent = m_intRowCount > 0 ? 0 : -1;
}

void Recordset::moveNext() {
    requireOpen();
    // Only a move made while eof() is true fails; from the last row the cursor steps on to index
    // m_intRowCount.
    if (eof())
        failNoCurrentRow();
    ++m_intCurrent;
}

void Recordset::moveLast() {
    requireOpen();
    if (m_intRowCount == 0)
        failNoCurrentRow();
    m_intCurrent = m_intRowCount - 1;
}

const Field& Recordset::field(int intPosition) const {
    requireOpen();
    if (intPosition < 0 || intPosition >= m_fields.size())
        throw DbError(QCoreApplication::translate(
            "Recordset", "Item cannot be found in the collection corresponding to the "
                         "requested name or ordinal."));
    return m_fields.at(intPosition);
}

int Recordset::fieldIndex(const QString& strName) const {
    // No open recordset is needed here: a closed one has no names and answers -1.
    return m_fieldByName.value(strName.toLower(), -1);
}

int Recordset::requireField(const QString& strName) const {
    requireOpen();
    const int intIndex = fieldIndex(strName);
    if (intIndex < 0)
        throw DbError(QCoreApplication::translate(
            "Recordset", "Item cannot be found in the collection corresponding to the "
                         "requested name or ordinal."));
    return intIndex;
}

QVariant Recordset::value(int intPosition) const {
    // Called only for its checks: the recordset is open and the position is in range.
    field(intPosition);
    requireCurrent();
    auto pending = m_pending.constFind(intPosition);
    // Staged values shadow the stored ones; a staged file is read from disk on each call, and one
    // that cannot be opened reads as null.
    if (pending != m_pending.constEnd() &&
        pending.value().userType() == qMetaTypeId<PendingFile>()) {
        QFile file(pending.value().value<PendingFile>().strPath);
        return file.open(QIODevice::ReadOnly) ? QVariant(file.readAll()) : QVariant();
    }
    if (pending != m_pending.constEnd())
        return pending.value();
    // A field of a new row that has not been given a value reads as null.
    if (m_editMode == EditMode::Add)
        return QVariant();
    const QVariant& stored = cell(m_intCurrent, intPosition);
    // Only a deferred picture that is not null goes back to the file, since its cell holds a
    // digest rather than bytes.
    if (m_fields.at(intPosition).blnDeferred && !stored.isNull())
        return fetchDeferred(intPosition);
    return stored;
}

QVariant Recordset::value(const QString& strName) const {
    return value(requireField(strName));
}

bool Recordset::isNull(const QString& strName) const {
    const int intField = requireField(strName);
    requireCurrent();
    auto pending = m_pending.constFind(intField);
    if (pending != m_pending.constEnd())
        return pending.value().isNull();
    return m_editMode == EditMode::Add || cell(m_intCurrent, intField).isNull();
}

void Recordset::collect(const QString& strName, const QVariant& value) {
    const int intField = requireField(strName);
    requireCurrent();
    // The first staged value turns browsing into editing the current row, and an add already in
    // progress stays an add.
    if (m_editMode == EditMode::None)
        m_editMode = EditMode::Edit;
    m_pending.insert(intField, value);
    // This ends any chunk sequence, so a later appendChunk starts afresh instead of adding to this
    // value.
    m_chunked.remove(intField);
}

void Recordset::appendChunk(const QString& strName, const QByteArray& bytes) {
    const int intField = requireField(strName);
    requireCurrent();
    if (m_editMode == EditMode::None)
        m_editMode = EditMode::Edit;
    // Example: appendChunk with A and then with B stages A+B; a collect or discardPending in
    // between makes the next chunk start over.
    if (m_chunked.contains(intField)) {
        m_pending[intField] = m_pending.value(intField).toByteArray() + bytes;
        return;
    }
    m_pending.insert(intField, bytes);
    m_chunked.insert(intField);
}

void Recordset::collectFile(const QString& strName, const QString& strPath) {
    const int intField = requireField(strName);
    requireCurrent();
    // While adding, or for a column read in full, the file is read whole now; a deferred picture
    // of an existing row stages only its path and size.
    if (!m_fields.at(intField).blnDeferred || m_editMode == EditMode::Add) {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(
                QCoreApplication::translate("Recordset", "Could not read the picture file '%1': %2")
                    .arg(strPath, file.errorString()));
        collect(strName, file.readAll());
        return;
    }
    // The size taken here is the room that writePending reserves for the bytes with a zeroblob.
    collect(strName, QVariant::fromValue(PendingFile{strPath, QFileInfo(strPath).size()}));
}

void Recordset::addNew() {
    requireOpen();
    // Without a key, the new row could not be read back after its insert.
    if (m_intKeyField < 0)
        throw DbError(QCoreApplication::translate("Recordset",
                                                  "Current Recordset does not support updating."));
    m_editMode = EditMode::Add;
    // No row exists until update(), and any values staged for an edit are dropped.
    m_pending.clear();
    m_chunked.clear();
}

QString Recordset::quotedTable() const {
    return Connection::quotedName(m_strTable);
}

void Recordset::update() {
    requireOpen();
    // When nothing is staged, there is nothing to write.
    if (m_editMode == EditMode::None)
        return;
    if (m_strTable.isEmpty() || m_intKeyField < 0)
        throw DbError(QCoreApplication::translate(
            "Recordset", "Insufficient key column information for updating or refreshing."));
    if (m_editMode == EditMode::Add)
        insertPending();
    else
        updatePending();
    // Reached only when the write succeeded; an exception skips these lines, so the staged values
    // and the mode remain for another try.
    m_editMode = EditMode::None;
    m_pending.clear();
    m_chunked.clear();
}

void Recordset::insertPending() {
    QStringList columns, marks;
    QVector<QVariant> values;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        columns << Connection::quotedName(m_fields.at(it.key()).strColumn);
        marks << QStringLiteral("?");
        values << it.value();
    }
    // Only staged fields are named, so the file's defaults fill the rest; with nothing staged,
    // DEFAULT VALUES inserts a row of defaults.
    const QString strSql = columns.isEmpty()
                               ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable())
                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(quotedTable(), columns.join(u','), marks.join(u','));
    sqlite3_stmt* stmt = m_connection->cachedStatement(strSql);
    StatementReset reset(stmt);
    // While adding, collectFile reads files whole into bytes, so every staged value binds
    // directly.
    for (int i = 0; i < values.size(); ++i)
        Connection::bind(stmt, i + 1, values.at(i), false);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection->fail();
    // The new row's id is taken as its key for reading it back.
    const qlonglong lngKey = sqlite3_last_insert_rowid(m_connection->handle());
    // A one-row slot is added at the end, after any sorted rows, and made current before reloadRow
    // fills it.
    m_values.resize(m_values.size() + m_fields.size());
    m_intCurrent = m_intRowCount++;
    reloadRow(lngKey);
}

void Recordset::reloadRow(qlonglong lngKey) {
    const QString strSql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                               .arg(selectList(), quotedTable(),
                                    Connection::quotedName(m_fields.at(m_intKeyField).strColumn));
    sqlite3_stmt* stmt = m_connection->cachedStatement(strSql);
    StatementReset reset(stmt);
    sqlite3_bind_int64(stmt, 1, lngKey);
    // Anything but a row, including finding no row at all, goes to the connection's failure
    // handling.
    if (sqlite3_step(stmt) != SQLITE_ROW)
        m_connection->fail();
    for (int i = 0; i < m_fields.size(); ++i)
        cell(m_intCurrent, i) = Connection::columnValue(stmt, i);
    // Pictures arrive as lengths through selectList and are then replaced by their digests.
    digestDeferred(m_intCurrent);
}

void Recordset::discardPending(const QString& strName) {
    const int intField = requireField(strName);
    // No current row is needed; only the staged value of this one field is dropped.
    m_pending.remove(intField);
    m_chunked.remove(intField);
    // Editing ends once nothing is staged, but an add stays an add and will insert defaults.
    if (m_editMode == EditMode::Edit && m_pending.isEmpty())
        m_editMode = EditMode::None;
}

// A write that fails, at its commit too, leaves the row as it was read, so
// that the next attempt is checked against what the file still holds.
void Recordset::updatePending() {
    requireCurrent();
    // The row's cells are copied by value before the write, because writePending changes them in
    // place before its commit.
    const auto first = m_values.begin() + qsizetype(m_intCurrent) * m_fields.size();
    const QVector<QVariant> read(first, first + m_fields.size());
    try {
        writePending();
    } catch (const DbError&) {
        std::copy(read.cbegin(), read.cend(),
                  m_values.begin() + qsizetype(m_intCurrent) * m_fields.size());
        throw;
    }
}

// A changed picture is checked against the file by its digest, inside the
// transaction that writes it; other columns by their values in the statement.
void Recordset::writePending() {
    QStringList assignments, checks;
    QVector<QVariant> newValues, oldValues;
    QVector<int> changedPictures;
    // The new and old values are gathered in one pass over m_pending, so their order matches the
    // SET list and the WHERE list.
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        const QString strColumn = Connection::quotedName(m_fields.at(it.key()).strColumn);
        assignments << strColumn + QStringLiteral("=?");
        newValues << it.value();
        if (m_fields.at(it.key()).blnDeferred) {
            changedPictures << it.key();
            continue;
        }
        // IS matches null to null, where = would not. Changing strTitle from Alien to Aliens gives
        // UPDATE t SET strTitle=? WHERE key=? AND strTitle IS ?, bound to Aliens, the key and
        // Alien.
        checks << strColumn + QStringLiteral(" IS ?");
        oldValues << cell(m_intCurrent, it.key());
    }
    checks.prepend(Connection::quotedName(m_fields.at(m_intKeyField).strColumn) +
                   QStringLiteral("=?"));
    const QString strSql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(quotedTable(), assignments.join(u','), checks.join(QStringLiteral(" AND ")));
    std::optional<Transaction> writing;
    // BEGIN IMMEDIATE takes the write lock before the digests are checked, so no other writer can
    // change a picture between the check and the update; without pictures, the single statement
    // needs no transaction of its own.
    if (!changedPictures.isEmpty())
        writing.emplace(*m_connection, QStringLiteral("BEGIN IMMEDIATE"));
    for (int intField : std::as_const(changedPictures))
        checkDeferredUnchanged(intField);
    sqlite3_stmt* stmt = m_connection->cachedStatement(strSql);
    StatementReset reset(stmt);
    int intPosition = 1;
    for (const QVariant& value : std::as_const(newValues)) {
        // A file's bytes follow into the room made for them.
        if (value.userType() == qMetaTypeId<PendingFile>())
            sqlite3_bind_zeroblob64(stmt, intPosition++,
                                    sqlite3_uint64(value.value<PendingFile>().lngSize));
        else
            Connection::bind(stmt, intPosition++, value, false);
    }
    // The key is bound after all the new values, matching the check that prepend put at the head
    // of the WHERE list.
    Connection::bind(stmt, intPosition++, cell(m_intCurrent, m_intKeyField));
    for (const QVariant& value : std::as_const(oldValues))
        Connection::bind(stmt, intPosition++, value, false);
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection->fail();
    // A changed or deleted row matches nothing, so any count other than one means the snapshot is
    // out of date.
    if (sqlite3_changes(m_connection->handle()) != 1)
        failChangedElsewhere();
    // The snapshot takes the staged values, with pictures replaced by what writtenPicture makes of
    // them, so the next edit is checked against what was written.
    QHash<int, QVariant> kept = m_pending;
    for (int intField : std::as_const(changedPictures))
        kept[intField] = writtenPicture(intField, kept.value(intField));
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        cell(m_intCurrent, it.key()) = it.value();
    digestDeferred(m_intCurrent);
    // The commit comes last, so a failure to copy a file or read a digest also undoes the update.
    if (writing)
        writing->commit();
}

// A row that another program changed since it was read is not deleted.
void Recordset::deleteCurrent() {
    requireOpen();
    if (m_editMode == EditMode::Add || eof())
        failNoCurrentRow();
    if (m_strTable.isEmpty() || m_intKeyField < 0)
        throw DbError(QCoreApplication::translate(
            "Recordset", "Insufficient key column information for updating or refreshing."));
    QStringList checks;
    QVector<QVariant> oldValues;
    // Every column of the recordset's table except long binaries is checked, the key among them,
    // so a row whose only change is a picture still matches.
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field& field = m_fields.at(i);
        if (field.strColumn.isEmpty() || field.strTable != m_strTable ||
            field.intType == adLongVarBinary)
            continue;
        checks << Connection::quotedName(field.strColumn) + QStringLiteral(" IS ?");
        oldValues << cell(m_intCurrent, i);
    }
    const QString strSql = QStringLiteral("DELETE FROM %1 WHERE %2")
                               .arg(quotedTable(), checks.join(QStringLiteral(" AND ")));
    sqlite3_stmt* stmt = m_connection->cachedStatement(strSql);
    StatementReset reset(stmt);
    for (int i = 0; i < oldValues.size(); ++i)
        Connection::bind(stmt, i + 1, oldValues.at(i));
    if (sqlite3_step(stmt) != SQLITE_DONE)
        m_connection->fail();
    // Any count other than one means the row has changed or is gone, and the snapshot keeps it.
    if (sqlite3_changes(m_connection->handle()) != 1)
        throw DbError(QCoreApplication::translate(
            "Recordset", "The DVD could not be deleted: another program has changed or "
                         "deleted it since it was read. Row cannot be located for deletion."));
    // m_intCurrent keeps its index, which now names the following row, or lies just past the end
    // when the last row was deleted.
    m_values.remove(qsizetype(m_intCurrent) * m_fields.size(), m_fields.size());
    --m_intRowCount;
    m_editMode = EditMode::None;
    m_pending.clear();
    m_chunked.clear();
}
