#pragma once

#include "CollectionDatabase.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QHash>
#include <memory>
#include <vector>

struct sqlite3;
struct ChangeBatch;

// The open collection: its file's connection, the store of its DVDs and the
// lookup lists, and the one place that tells of every change to them. Each
// write of this program is announced once, after its commit (a write rolled
// back announces nothing); a change by another program is found through the
// file's data version when checkForeignChanges() is asked, and announced as
// the whole collection replaced. The views listen; no command tells them.
class Collection : public QObject {
    Q_OBJECT
public:
    // Beyond this many DVDs changed by one commit, the views read everything
    // anew (one replaced()) rather than each DVD.
    static constexpr int kMostSingleChanges = 2000;

    explicit Collection(QObject* parent = nullptr);
    ~Collection() override;

    // Opens the file and brings its schema up to date; nothing is announced.
    void open(const QString& path);
    void close();
    bool isOpen() const { return m_database.dbConnection.isOpen(); }

    CollectionDatabase& database() { return m_database; }
    Connection& connection() { return m_database.dbConnection; }
    DiscStore& discs() { return m_database.discStore; }

    // True, after announcing replaced(), when another program has written
    // the file since the last look.
    bool checkForeignChanges();
    // Announces that the whole collection was replaced (a restore, an
    // import that wrote many DVDs is announced by itself).
    void announceReplaced();

signals:
    void discAdded(qint32 id);
    void discRemoved(qint32 id);
    // The DVD's columns whose stored values changed; "Loans" and "Wanted"
    // among them for a change of its loans or of its wish flag.
    void discChanged(qint32 id, const QStringList& columns);
    void lookupsChanged();
    void replaced();
    // After the announcements of one commit (or of replaced()).
    void announced();

private:
    static void noteChange(void* self, sqlite3* db, int operation, const char* database,
                           const char* table, long long oldRowId, long long newRowId);
    void noteSideChange(sqlite3* db, int operation, const char* table, long long oldRowId,
                        long long newRowId);
    static void noteRollback(void* self);
    static int noteCommit(void* self);
    void forgetPending();
    void installHooks();
    void removeHooks();
    void promote();
    void announce();
    void announce(const ChangeBatch& batch);

    CollectionDatabase m_database;
    QStringList m_columns;
    int m_loansDiscColumn = -1;
    qint64 m_dataVersion = 0;
    // What the open transaction has written so far; what a commit under way
    // wrote (known to have reached the file once no rollback follows); the
    // commits not yet announced, in order.
    std::unique_ptr<ChangeBatch> m_current;
    std::unique_ptr<ChangeBatch> m_committing;
    std::vector<ChangeBatch> m_committed;
    bool m_flushQueued = false;
};
