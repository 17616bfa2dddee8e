#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// The one connection to the collection file. Opening refuses a file that is
// missing, read-only, locked or not a database, and never creates or writes one.
class Connection {
public:
    // How long a statement waits for another program's lock before failing.
    static constexpr int kBusyTimeoutMs = 3000;

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Runs a statement that returns no rows.
    void execute(const QString& sql);

    // A prepared statement kept for the whole run, keyed by its text.
    sqlite3_stmt* cachedStatement(const QString& sql);
    sqlite3_stmt* prepare(const QString& sql);

    // Changes whenever another connection has changed the file; the program's
    // own writes leave it as it is.
    qint64 dataVersion();

    // Told after each commit of a transaction this program held (Transaction),
    // once the file holds the write.
    void setCommitListener(std::function<void()> listener) { m_committed = std::move(listener); }
    void tellCommitted() const {
        if (m_committed)
            m_committed();
    }

    QString lastError() const;
    [[noreturn]] void fail(const QString& context = QString()) const;

    // With copy false the value must outlive the statement's next step:
    // large pictures are then not copied once more.
    static void bind(sqlite3_stmt* stmt, int position, const QVariant& value, bool copy = true);
    static QVariant columnValue(sqlite3_stmt* stmt, int column);
    // A table's or column's name as SQL text, quoted.
    static QString quotedName(const QString& name);
    // Why the file cannot take writes for the length of its name: its
    // journal's name ("-journal" added) would be longer than the folder
    // allows. Empty when the name is short enough.
    static QString journalNameProblem(const QString& path);

private:
    void checkFileUsable(const QString& path) const;
    void verifyReadable();

    sqlite3* m_db = nullptr;
    QString m_path;
    QHash<QString, sqlite3_stmt*> m_statements;
    std::function<void()> m_committed;
};

// Resets a statement when leaving a scope, so a cached statement never keeps a read lock.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    ~StatementReset();
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* m_stmt;
};
