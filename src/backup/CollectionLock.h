#pragma once

#include <QString>

struct sqlite3;

// Holds SQLite's exclusive lock on the collection while it is replaced: no
// other connection reads or writes it meanwhile, and the journal of a write
// cut short has been rolled back first, so any journal still beside the file
// is stale. A file that is not a database at all cannot be locked this way;
// nothing can be using it either.
class CollectionLock {
public:
    enum class State { Locked, NotADatabase, Failed };

    explicit CollectionLock(const QString& path);
    ~CollectionLock();
    CollectionLock(const CollectionLock&) = delete;
    CollectionLock& operator=(const CollectionLock&) = delete;

    State state() const { return m_state; }
    sqlite3* handle() const { return m_db; }
    QString errorString() const { return m_error; }

private:
    sqlite3* m_db = nullptr;
    State m_state = State::Failed;
    QString m_error;
};
