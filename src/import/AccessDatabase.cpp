/*
 * Reads Access databases through libmdb for the importer. AccessDatabase checks the file with
 * accessFileProblem, opens a libmdb handle, reads its table catalogue and lists the user tables.
 * AccessTableReader borrows that handle and binds one fixed-size buffer per column. It then
 * fetches rows one at a time and turns each bound text, or the row's stored bytes, into a
 * QVariant. The reader never closes the handle, so the database must stay open, and must not be
 * reopened, while a reader made from it is in use.
 */
#include "AccessDatabase.h"

#include "AccessFileCheck.h"

// mdbtools.h includes glib.h inside extern "C", which C++ refuses.
#include <glib.h>
#include <mdbtools.h>

#include <QFile>
#include <cstring>

namespace {
// Every bound buffer must be this large. A memo longer than it would be cut
// short by libmdb, so a value that fills the buffer is refused instead.
constexpr size_t kBindSize = 256 * 1024;

// Any libmdb type not listed here, text and memo among them, falls to Text, and value() then reads
// that column from its bound text.
ImportValueType valueTypeOf(int mdbType) {
    switch (mdbType) {
    case MDB_BOOL:
        return ImportValueType::Boolean;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return ImportValueType::Integer;
    case MDB_MONEY:
        return ImportValueType::Currency;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return ImportValueType::Double;
    case MDB_DATETIME:
        return ImportValueType::Date;
    case MDB_OLE:
    case MDB_BINARY:
        return ImportValueType::Binary;
    default:
        return ImportValueType::Text;
    }
}

// Copies sizeof(T) bytes into a T, so a value at any position inside a page buffer can be read
// without casting to an aligned pointer.
template <typename T> T rawValue(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
} // namespace

// Owns the libmdb handle: destroying a Private closes its database.
struct AccessDatabase::Private {
    MdbHandle* mdb = nullptr;
    QString path;
    QString error;
    ~Private() {
        if (mdb)
            mdb_close(mdb);
    }
};

AccessDatabase::AccessDatabase() : d(std::make_unique<Private>()) {}
AccessDatabase::~AccessDatabase() = default;

bool AccessDatabase::open(const QString& path) {
    // A fresh Private drops the previous one, closing any handle already open and clearing the old
    // path and error.
    d = std::make_unique<Private>();
    d->path = path;
    d->error = accessFileProblem(path);
    if (!d->error.isEmpty())
        return false;
    // libmdb is only reached once the signature and size checks have passed.
    d->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    // A handle that opens but whose table catalogue cannot be read counts as a failure too; the
    // Private destructor still closes it.
    if (!d->mdb || !mdb_read_catalog(d->mdb, MDB_TABLE)) {
        d->error = tr("The Access database '%1' cannot be read: it is encrypted, protected by a "
                      "password or damaged.")
                       .arg(path);
        return false;
    }
    // Readers bind buffers of kBindSize, so libmdb is told the same size it may write into each of
    // them.
    mdb_set_bind_size(d->mdb, kBindSize);
    // Booleans then arrive as number text, which value() compares with "1".
    mdb_set_boolean_fmt_numbers(d->mdb);
    return true;
}

QString AccessDatabase::path() const {
    return d->path;
}
QString AccessDatabase::errorString() const {
    return d->error;
}

QVector<AccessTableInfo> AccessDatabase::tables() const {
    QVector<AccessTableInfo> tables;
    // Without an open handle, as after a failed open(), the list is empty.
    if (!d->mdb)
        return tables;
    for (guint i = 0; i < d->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(d->mdb->catalog, i));
        // Other catalogue objects and system tables are skipped, as are tables whose definition
        // cannot be read.
        if (entry->object_type != MDB_TABLE || !mdb_is_user_table(entry))
            continue;
        MdbTableDef* table = mdb_read_table(entry);
        if (!table)
            continue;
        // The row count comes from the table definition, which is freed right after; no rows are
        // read here.
        tables.append({QString::fromUtf8(entry->object_name), qint64(table->num_rows)});
        mdb_free_tabledef(table);
    }
    return tables;
}

// Per-table state of a reader. buffers holds one kBindSize slice per column and lengths one entry
// per column, and libmdb writes into both by address, so neither may be resized after open() binds
// them.
struct AccessTableReader::Private {
    MdbHandle* mdb = nullptr;
    MdbTableDef* table = nullptr;
    QString name;
    QVector<AccessColumn> columns;
    QVector<MdbColumn*> mdbColumns;
    std::vector<char> buffers;
    std::vector<int> lengths;
    qint64 row = 0;
    QString error;

    ~Private() {
        if (table)
            mdb_free_tabledef(table);
    }
    // Start of the column's slice: column 2, for example, begins 2 × 262144 = 524288 bytes in.
    char* buffer(int column) { return buffers.data() + size_t(column) * kBindSize; }
    QVariant value(int column);
    QVariant fixedValue(int column);
};

AccessTableReader::AccessTableReader() : d(std::make_unique<Private>()) {}
AccessTableReader::~AccessTableReader() = default;

QVector<AccessColumn> AccessTableReader::columns() const {
    return d->columns;
}
QString AccessTableReader::errorString() const {
    return d->error;
}

bool AccessTableReader::open(AccessDatabase& database, const QString& table) {
    d = std::make_unique<Private>();
    d->name = table;
    d->mdb = database.d->mdb;
    QByteArray name = table.toUtf8();
    if (d->mdb)
        d->table = mdb_read_table_by_name(d->mdb, name.data(), MDB_TABLE);
    // A table that is missing and one whose columns cannot be read give the same message.
    if (!d->table || !mdb_read_columns(d->table)) {
        d->error = tr("The Access database '%1' has no table '%2'.").arg(database.path(), table);
        return false;
    }
    const int count = int(d->table->num_cols);
    // Both vectors are sized before any column is bound, because their addresses are handed to
    // libmdb.
    d->buffers.assign(size_t(count) * kBindSize, 0);
    d->lengths.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(d->table->columns, i));
        d->mdbColumns.append(column);
        d->columns.append({QString::fromUtf8(column->name), valueTypeOf(column->col_type)});
        // libmdb numbers columns from 1, so column i is bound as i + 1.
        mdb_bind_column(d->table, i + 1, d->buffer(i), &d->lengths[size_t(i)]);
    }
    mdb_rewind_table(d->table);
    return true;
}

// Numbers, money and dates are read from the row's stored bytes: libmdb's
// texts of them are rounded, and its dates wrong outside a range of years.
QVariant AccessTableReader::Private::fixedValue(int column) {
    // cur_value_start and cur_value_len place the value on the page fetched for the current row,
    // so this is only valid after mdb_fetch_row and before any OLE read.
    const MdbColumn* mdbColumn = mdbColumns.at(column);
    const unsigned char* bytes = mdb->pg_buf + mdbColumn->cur_value_start;
    const int size = mdbColumn->cur_value_len;
    // Each fixed-width type is taken only at its exact size; any other length gives null rather
    // than a read past the value.
    switch (mdbColumn->col_type) {
    case MDB_BYTE:
        return size == 1 ? QVariant(qint64(bytes[0])) : QVariant();
    case MDB_INT:
        return size == 2 ? QVariant(qint64(rawValue<qint16>(bytes))) : QVariant();
    case MDB_LONGINT:
        return size == 4 ? QVariant(qint64(rawValue<qint32>(bytes))) : QVariant();
    case MDB_MONEY:
        return size == 8 ? QVariant(rawValue<qint64>(bytes)) : QVariant();
    case MDB_FLOAT:
        return size == 4 ? QVariant(double(rawValue<float>(bytes))) : QVariant();
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return size == 8 ? QVariant(rawValue<double>(bytes)) : QVariant();
    case MDB_BINARY:
        return QByteArray(reinterpret_cast<const char*>(bytes), size);
    }
    return QVariant();
}

QVariant AccessTableReader::Private::value(int column) {
    const int length = lengths[size_t(column)];
    const QByteArray text(buffer(column), length);
    switch (mdbColumns.at(column)->col_type) {
    case MDB_BOOL:
        return text == "1";
    case MDB_NUMERIC:
        // An empty text is NULL; otherwise libmdb's number text is parsed as a double.
        return length ? QVariant(text.toDouble()) : QVariant();
    case MDB_TEXT:
    case MDB_MEMO:
        return QString::fromUtf8(text);
    case MDB_OLE:
        return QVariant(); // read after the row's other values
    default:
        // Types mapped to Text that are not text or memo keep libmdb's text; all others are
        // decoded from the stored bytes.
        if (columns.at(column).type == ImportValueType::Text)
            return length ? QVariant(QString::fromUtf8(text)) : QVariant();
        return length ? fixedValue(column) : QVariant();
    }
}

bool AccessTableReader::next(QVariantList& values) {
    // The list is cleared first, so a false return leaves it empty.
    values.clear();
    // Once an error is set, every later call returns false.
    if (!d->table || !d->error.isEmpty() || !mdb_fetch_row(d->table))
        return false;
    // Rows are counted from 1 for the error message.
    ++d->row;
    for (int i = 0; i < d->columns.size(); ++i) {
        // A length of kBindSize − 1 = 262143 bytes or more may mean libmdb cut the value, so the
        // row is refused rather than read short.
        if (size_t(d->lengths[size_t(i)]) >= kBindSize - 1) {
            d->error =
                tr("The value of column '%1' in row %2 of the table '%3' is too long to read "
                   "(more than %4 KB).")
                    .arg(d->columns.at(i).name)
                    .arg(d->row)
                    .arg(d->name)
                    .arg(kBindSize / 1024);
            return false;
        }
        values.append(d->value(i));
    }
    // An OLE value is read once per column and row, after the others: reading
    // it moves libmdb off the row's page.
    for (int i = 0; i < d->columns.size(); ++i) {
        // An OLE column of length zero is NULL and keeps the null that value() gave it.
        if (d->mdbColumns.at(i)->col_type != MDB_OLE || d->lengths[size_t(i)] == 0)
            continue;
        size_t size = 0;
        void* bytes = mdb_ole_read_full(d->mdb, d->mdbColumns.at(i), &size);
        // When libmdb returns no bytes the value stays null.
        if (bytes)
            values[i] = QByteArray(static_cast<const char*>(bytes), qsizetype(size));
        free(bytes);
    }
    return true;
}

// On an error partway through, the rows read so far are kept next to the error; a failed open
// leaves both lists empty.
AccessTable readAccessTable(AccessDatabase& database, const QString& table) {
    AccessTable result;
    AccessTableReader reader;
    if (reader.open(database, table)) {
        result.columns = reader.columns();
        QVariantList values;
        while (reader.next(values))
            result.rows.append(values);
    }
    result.error = reader.errorString();
    return result;
}
