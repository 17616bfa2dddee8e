#pragma once

#include <QStringList>
#include <optional>

struct sqlite3;

// A database file opened read-only for a check or a count: it is never
// created, written or locked for writing.
class ReadOnlyDatabase {
public:
    explicit ReadOnlyDatabase(const QString& path);
    ~ReadOnlyDatabase();
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
    ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;

    // The first column of every row of the statement; nothing when it failed.
    std::optional<QStringList> firstColumn(const char* sql);
    sqlite3* handle() const { return m_db; }
    QString errorString() const { return m_error; }
    int errorCode() const { return m_errorCode; }

private:
    sqlite3* m_db = nullptr;
    QString m_error;
    int m_errorCode = 0;
};

enum class CheckDepth { Quick, Full };

struct CheckOutcome {
    bool ran = false;    // false: the file could not be read (missing, locked, unreadable)
    bool passed = false; // the engine found no damage
    QString details;     // the engine's findings or why it could not check
};

// PRAGMA quick_check or integrity_check. A file that is not a database or
// whose pages cannot be read as such counts as checked and damaged.
CheckOutcome checkDatabase(const QString& path, CheckDepth depth);
