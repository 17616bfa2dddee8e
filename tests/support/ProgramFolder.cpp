/*
 * Builds a throwaway collection in a temporary folder and reads and writes it with plain SQLite
 * calls, apart from the program's own connection. Each helper opens a fresh TestDb on
 * databasePath(), runs its statement and closes the connection on return. No connection or lock
 * outlives a call, and every write is in the file before the next check. The constructor must run
 * first: it creates the collection file, which TestDb only opens and never creates.
 */
#include "ProgramFolder.h"

#include "CollectionDatabase.h"
#include "Connection.h"
#include "Schema.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <sqlite3.h>
#include <stdexcept>

namespace {
// Encodes a 40x60 picture of one solid colour as JPEG in memory, so the front and back covers can
// be told apart by colour.
QByteArray smallJpeg(QColor colour) {
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write fails just as a failed open does; either one throws, so a test never starts
    // with a half-written cover.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

struct TestDb {
    sqlite3* db = nullptr;
    explicit TestDb(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open test database");
        // Waits up to 5000 ms on a locked file instead of failing at once, because the program's
        // own connection may hold a lock.
        sqlite3_busy_timeout(db, 5000);
    }
    ~TestDb() { sqlite3_close_v2(db); }
    sqlite3_stmt* prepare(const QString& sql) const {
        sqlite3_stmt* stmt = nullptr;
        // A length of -1 makes SQLite read the SQL up to its terminating null; a syntax error or
        // an unknown table throws with SQLite's message.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        return stmt;
    }
};
} // namespace

ProgramFolder::ProgramFolder(bool withLookups) {
    // A new program folder starts as a first run: the window remembers nothing.
    QSettings(QStringLiteral("Reelbox"), QStringLiteral("Reelbox")).clear();
    createCollectionFile(databasePath());
    writeFile(filePath(QStringLiteral("front.jpg")), smallJpeg(Qt::darkBlue));
    writeFile(filePath(QStringLiteral("back.jpg")), smallJpeg(Qt::darkRed));
    // Without lookups, the lookup tables keep whatever createCollectionFile put in them.
    if (!withLookups)
        return;
    // A single exec runs all five statements in turn; the genre ids jump from 3 to 7.
    exec(QStringLiteral(
        "INSERT INTO Genres VALUES (1,'Action'),(2,'Comedy'),(3,'Drama'),(7,'Horror (Classic)');"
        "INSERT INTO Regions VALUES (1,'Region 1'),(2,'Region 2');"
        "INSERT INTO Ratings VALUES (1,'G'),(2,'PG'),(3,'R');"
        "INSERT INTO `Case Types` VALUES (1,'Keep Case'),(2,'Snapper');"
        "INSERT INTO `Current Locations` VALUES (1,'Shelf'),(2,'Lent Out');"));
}

QString ProgramFolder::databasePath() const {
    return filePath(CollectionDatabase::databaseFileName);
}

QByteArray ProgramFolder::frontCover() const {
    QFile file(filePath(QStringLiteral("front.jpg")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ProgramFolder::backCover() const {
    QFile file(filePath(QStringLiteral("back.jpg")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramFolder::exec(const QString& sql) const {
    TestDb test(databasePath());
    char* error = nullptr;
    if (sqlite3_exec(test.db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is allocated by SQLite, so it is copied into a std::string and freed with
        // sqlite3_free before the throw.
        const std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

qint32 ProgramFolder::addDisc(const QString& title, const QVariantMap& columns) {
    TestDb test(databasePath());
    // strTitle is always the first column and binds to index 1; the given columns follow it.
    QStringList names{QStringLiteral("strTitle")}, marks{QStringLiteral("?")};
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
    }
    sqlite3_stmt* stmt = test.prepare(
        QStringLiteral("INSERT INTO Discs (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')));
    Connection::bind(stmt, 1, title);
    int i = 2;
    // Both loops walk the same map in its key order, so placeholder n belongs to the nth name. For
    // keys b and a the SQL reads INSERT INTO Discs (strTitle,a,b) VALUES (?,?,?), with the title
    // at 1, a at 2 and b at 3.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        Connection::bind(stmt, i++, it.value());
    const int rc = sqlite3_step(stmt);
    // The statement is finalized before the result is checked, so it is released even when the
    // insert fails; the error text still comes from the open connection.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(test.db));
    // The new row's rowid is narrowed to 32 bits and returned as the DVD's id.
    return qint32(sqlite3_last_insert_rowid(test.db));
}

QVariant ProgramFolder::scalar(const QString& sql) const {
    TestDb test(databasePath());
    sqlite3_stmt* stmt = test.prepare(sql);
    QVariant value;
    // Only the first column of the first row is read; a query that returns no row gives an invalid
    // QVariant.
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = Connection::columnValue(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

QVariant ProgramFolder::column(qint32 id, const QString& columnName) const {
    // The column name is double-quoted so that names with spaces work; the id goes in as a plain
    // number.
    return scalar(
        QStringLiteral("SELECT \"%1\" FROM Discs WHERE lngID=%2").arg(columnName).arg(id));
}

QVariantMap ProgramFolder::row(qint32 id) const {
    TestDb test(databasePath());
    sqlite3_stmt* stmt = test.prepare(QStringLiteral("SELECT * FROM Discs WHERE lngID=%1").arg(id));
    QVariantMap values;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
            // Columns whose names start with bin are left out of the map.
            if (!name.startsWith(QLatin1String("bin")))
                values.insert(name, Connection::columnValue(stmt, i));
        }
    sqlite3_finalize(stmt);
    return values;
}

int ProgramFolder::discCount() const { return scalar(QStringLiteral("SELECT count(*) FROM Discs")).toInt(); }

QByteArray ProgramFolder::fileBytes() const {
    QFile file(databasePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 ProgramFolder::fileChangeCounter() const {
    // The SQLite file header keeps the file change counter as a four-byte big-endian number at
    // offset 24; a missing file, or one shorter than 28 bytes, gives 0.
    const QByteArray header = fileBytes().left(28);
    if (header.size() < 28)
        return 0;
    const auto* b = reinterpret_cast<const uchar*>(header.constData()) + 24;
    // The header bytes 00 00 01 02 read as 258.
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}
