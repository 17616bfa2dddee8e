/*
 * Owns the single SQLite connection to the collection file and every statement prepared on it.
 * open refuses a file that is missing, read-only or too long-named before SQLite sees it, then
 * proves the file readable by reading its schema and sets full sync. Statements are prepared once,
 * cached by their text and finalized by close. bind and columnValue move values between QVariant
 * and SQLite. Each failure is thrown either as a WriteRefused the user can mend or as a DbError.
 */
#include "Connection.h"

#include "DbError.h"
#include "WriteResult.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A refusal the user can mend (a full disk, a read-only file, a lock held
// past the wait) is told apart from the failures that end the program.
[[noreturn]] void throwFailure(int resultCode, const QString& description) {
    // writeRefusalOf decides from the extended result code, which open turns on so that the full
    // code reaches it here.
    if (const std::optional<WriteRefusal> refusal = writeRefusalOf(resultCode))
        throw WriteRefused(*refusal, description);
    throw DbError(description);
}
} // namespace

Connection::~Connection() {
    close();
}

void Connection::close() {
    // Every cached statement is finalized first, so sqlite3_close_v2 can close the connection at
    // once rather than deferring. A second call finds an empty cache and a null handle and does
    // nothing more.
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    m_statements.clear();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

QString Connection::journalNameProblem(const QString& path) {
    const QFileInfo info(path);
    const qsizetype nameBytes = QFile::encodeName(info.fileName()).size();
    // pathconf gives the longest file name the folder's file system allows; when it cannot say,
    // 255 bytes is assumed.
    long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = 255;
    // Example: with a limit of 255, a name of 247 bytes passes (247 + 8 = 255) and a name of 248
    // bytes is refused.
    if (nameBytes + qsizetype(sizeof("-journal") - 1) <= longest)
        return {};
    return QCoreApplication::translate(
               "Connection",
               "The name of the collection file '%1' is too long. Reelbox writes every change "
               "through a journal file beside it, named after it with \"-journal\" added, and "
               "that name would be longer than the %2 bytes a file name may have here. Give the "
               "file a shorter name.")
        .arg(path)
        .arg(longest);
}

void Connection::checkFileUsable(const QString& path) const {
    QFileInfo info(path);
    // A missing path, or one that is not a regular file, is refused with its own message before
    // SQLite is involved.
    if (!info.exists() || !info.isFile())
        throw DbError(
            QCoreApplication::translate("Connection", "Could not find file '%1'.").arg(path));
    if (const QString problem = journalNameProblem(path); !problem.isEmpty())
        throw DbError(problem);
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    // root may write anywhere, so the permission bits are what say "read-only" here.
    if (::stat(native.constData(), &st) != 0 || (st.st_mode & 0222) == 0 ||
        ::access(native.constData(), W_OK) != 0)
        throw DbError(QCoreApplication::translate(
                          "Connection", "The database file '%1' is read-only. Reelbox needs to "
                                        "write every change to it.")
                          .arg(path));
}

void Connection::open(const QString& path) {
    // Any earlier file is closed first, and each failure below closes again, so a failed open
    // leaves the connection closed.
    close();
    checkFileUsable(path);
    const QByteArray utf8 = path.toUtf8();
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file is not created.
    const int rc = sqlite3_open_v2(utf8.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The handle is kept even when opening failed, so that close() releases whatever
    // sqlite3_open_v2 allocated.
    m_db = db;
    m_path = path;
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        close();
        throw DbError(
            QCoreApplication::translate("Connection", "Could not open the database '%1': %2")
                .arg(path, message));
    }
    // The file's permissions passed, but SQLite may still have opened it read-only, and that is
    // refused as well.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        close();
        throw DbError(QCoreApplication::translate(
                          "Connection",
                          "The database file '%1' is read-only. Reelbox needs to write "
                          "every change to it.")
                          .arg(path));
    }
    // Another program's lock is waited on for up to kBusyTimeoutMs before a statement fails with a
    // busy code.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(m_db, 1);
    verifyReadable();
}

// Reading the schema is the first thing that touches the file: it tells a
// locked file or one that is not a database from a good one, and writes nothing.
void Connection::verifyReadable() {
    sqlite3_stmt* stmt = nullptr;
    // Preparing the statement reads nothing; the step is where a locked file or a file that is not
    // a database shows itself.
    int rc = sqlite3_prepare_v2(m_db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    // Finalizing a null statement does nothing, so this line also holds when prepare failed.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) {
        // The message is read before close(), which clears the handle that lastError reads.
        const QString message = lastError();
        const QString path = m_path;
        close();
        throw DbError(
            QCoreApplication::translate("Connection", "Could not open the database '%1': %2")
                .arg(path, message));
    }
    // This runs only once the file is known to be readable; under it each commit is synced fully
    // to disk.
    execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

qint64 Connection::dataVersion() {
    sqlite3_stmt* stmt = cachedStatement(QStringLiteral("PRAGMA data_version"));
    const StatementReset reset(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        fail();
    return sqlite3_column_int64(stmt, 0);
}

QString Connection::lastError() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                : QCoreApplication::translate("Connection", "The database is not open.");
}

void Connection::fail(const QString& context) const {
    // With no connection the code is SQLITE_MISUSE, and lastError supplies the message that the
    // database is not open.
    const int code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE;
    if (context.isEmpty())
        throwFailure(code, lastError());
    // Example: the context 'Saving' gives 'Saving: ' followed by SQLite's message.
    throwFailure(code, QStringLiteral("%1: %2").arg(context, lastError()));
}

void Connection::execute(const QString& sql) {
    if (!m_db)
        throw DbError(QCoreApplication::translate("Connection", "The database is not open."));
    char* error = nullptr;
    // The error text from sqlite3_exec is preferred and freed once copied; the connection's
    // message is used only when that text is absent.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throwFailure(sqlite3_extended_errcode(m_db), message);
    }
}

sqlite3_stmt* Connection::prepare(const QString& sql) {
    if (!m_db)
        throw DbError(QCoreApplication::translate("Connection", "The database is not open."));
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // Preparing as persistent suits the statements that the cache keeps for the whole run.
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr) != SQLITE_OK)
        fail();
    return stmt;
}

sqlite3_stmt* Connection::cachedStatement(const QString& sql) {
    // The key is the exact text, so two spellings of one statement are prepared and cached
    // separately.
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd())
        return it.value();
    sqlite3_stmt* stmt = prepare(sql);
    // A cached statement belongs to the connection and is finalized in close(); callers reset it
    // but never finalize it.
    m_statements.insert(sql, stmt);
    return stmt;
}

void Connection::bind(sqlite3_stmt* stmt, int position, const QVariant& value, bool copy) {
    // A null QVariant binds NULL, whatever its type.
    if (value.isNull()) {
        sqlite3_bind_null(stmt, position);
        return;
    }
    switch (value.typeId()) {
    // Every integer type and bool binds as a 64-bit integer.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
        sqlite3_bind_int64(stmt, position, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, position, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray(); // shares the value's data
        sqlite3_bind_blob64(stmt, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                            copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
        return;
    }
    // Anything else, such as a QString, binds as its toString() text in UTF-16. Its length is
    // given in bytes, two for each code unit, and SQLite always takes its own copy.
    default: {
        const QString text = value.toString();
        sqlite3_bind_text16(stmt, position, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        return;
    }
    }
}

QVariant Connection::columnValue(sqlite3_stmt* stmt, int column) {
    // The value follows the type stored in this row, not the column's declared type: integers come
    // back as qlonglong, text is read as UTF-8, and NULL becomes an invalid QVariant.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        // The byte count is read after the text pointer, so that it measures the UTF-8 form just
        // fetched.
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, column)));
    }
    default:
        return QVariant();
    }
}

QString Connection::quotedName(const QString& name) {
    // Example: a"b becomes "a""b".
    return u'"' + QString(name).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

StatementReset::~StatementReset() {
    // Clearing the bindings as well means the cached statement holds no bound values past the
    // scope.
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}
