/*
 * Gives the backup tests a collection file to work on. TestCollection creates it in a
 * QTemporaryDir of its own, and each call that touches the file opens a short-lived TestDatabase
 * on it. TestDatabase wraps a raw sqlite3 connection that lives exactly as long as the object; it
 * runs SQL, reads single values and hashes a whole database for comparison. The free functions
 * read a file's bytes, overwrite part of a file and list a folder's files.
 */
#pragma once

// A collection file in a temporary folder for the backup tests, written and
// read through connections of the test's own.

#include "Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

class TestDatabase {
public:
    explicit TestDatabase(const QString& path, int flags = SQLITE_OPEN_READWRITE) {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        // A statement waits up to two seconds for another connection's lock before failing with
        // SQLITE_BUSY. The backup test's writer depends on this while a copy runs.
        sqlite3_busy_timeout(m_db, 2000);
    }
    ~TestDatabase() { sqlite3_close_v2(m_db); }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool execute(const QString& sql) {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

    // The first column of the first row, as text; empty on failure.
    QString scalar(const QString& sql) {
        sqlite3_stmt* stmt = nullptr;
        QString value;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return value;
    }

    // A digest of the schema and of every row of every table, in rowid order.
    QByteArray contentDigest() {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const QStringList tables = column(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
        // sqlite_master also holds indexes, so their SQL is part of the digest too.
        hash.addData(column(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"))
                         .join(u'\n')
                         .toUtf8());
        for (const QString& table : tables)
            addRows(hash, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        return hash.result().toHex();
    }

private:
    QStringList column(const QString& sql) {
        QStringList values;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            values.append(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
        sqlite3_finalize(stmt);
        return values;
    }

    void addRows(QCryptographicHash& hash, const QString& sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // The type is read before the blob, because reading a value as a blob can convert
                // it. Recording the type keeps integer 5 and text '5' apart.
                hash.addData(QByteArray::number(sqlite3_column_type(stmt, i)));
                const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
                hash.addData(QByteArrayView(data, sqlite3_column_bytes(stmt, i)));
            }
        }
        sqlite3_finalize(stmt);
    }

    sqlite3* m_db = nullptr;
};

class TestCollection {
public:
    // m_dir is declared before m_path, so the folder exists before m_path asks it for a file path.
    TestCollection() : m_path(m_dir.filePath(QStringLiteral("Reelbox.mdb"))) {
        createCollectionFile(m_path);
    }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    QString backupFolder() const { return m_dir.filePath(QStringLiteral("Backups")); }

    // Adds DVDs "<prefix>0", "<prefix>1"... each with a random cover of the size.
    bool addDiscs(int count, int pictureBytes = 1000,
                  const QString& prefix = QStringLiteral("disc")) {
        // A count of zero or less adds nothing and opens no connection.
        if (count <= 0)
            return true;
        TestDatabase db(m_path);
        // The recursive CTE yields i from 0 to count-1. With count 3 and the default prefix, it
        // adds disc0, disc1 and disc2, each with a random cover and the summary 'about'.
        return db.execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                "INSERT INTO Discs (strTitle, binFrontImage, memSummary) "
                "SELECT '%2' || i, randomblob(%3), 'about' FROM n")
                .arg(count - 1)
                .arg(prefix)
                .arg(pictureBytes));
    }

    int discCount(const QString& path) const {
        TestDatabase db(path, SQLITE_OPEN_READONLY);
        return db.scalar(QStringLiteral("SELECT count(*) FROM Discs")).toInt();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites bytes in the middle of a file, as a failing disk might.
inline bool overwriteBytes(const QString& path, qint64 offset, qint64 size) {
    QFile file(path);
    // Returns false when the open, the seek or the full write fails.
    return file.open(QIODevice::ReadWrite) && file.seek(offset) &&
           file.write(QByteArray(size, char(0x5a))) == size;
}

inline QStringList filesIn(const QString& folder) {
    // Hidden files are listed too, sorted by name, so tests can compare against a sorted list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
