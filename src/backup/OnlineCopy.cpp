/*
 * Drives SQLite's online backup from the source into a new target file. copyOnline opens the
 * target through sequentialWriteVfs() with journal and sync off and hands the copy to StepLoop.
 * StepLoop steps until the copy is done, waits out locks, and doubles its step when a writer makes
 * the copy start over. copyOnline then turns the final code into a translated message.
 */
#include "OnlineCopy.h"

#include "SequentialVfs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <sqlite3.h>

namespace {
// 4 MB a step with 4 KB pages.
constexpr int kStepPages = 1024;
// Each time a writer's change makes the copy start over, the step doubles,
// so a collection written again and again is still copied in the end, in
// one step at worst.
constexpr int kMaxRestarts = 12;
constexpr int kBusyWaitMs = 5;
constexpr qint64 kMaxLockedMs = 30 * 1000; // a lock held by others that long ends the copy
constexpr int kTargetCacheKiB = 16 * 1024;

QString engineMessage(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool prepareTarget(sqlite3* target) {
    // A negative cache_size is in KiB, so -16384 asks for a 16 MiB page cache.
    const QByteArray pragmas = "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; "
                               "PRAGMA cache_size=-" +
                               QByteArray::number(kTargetCacheKiB);
    return sqlite3_exec(target, pragmas.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

class StepLoop {
public:
    StepLoop(sqlite3_backup* backup, const CopyProgress& progress)
        : m_backup(backup), m_progress(progress) {}

    // SQLITE_DONE when the copy is complete, else the failing result code.
    int run() {
        int rc = SQLITE_OK;
        while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            rc = sqlite3_backup_step(m_backup, m_step);
            // Busy and locked results are waited out 5 ms at a time. The timer starts at the first
            // result of an unbroken run of them, and after 30 s of that run the lock's code is
            // returned.
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                if (!m_locked.isValid())
                    m_locked.start();
                if (m_locked.hasExpired(kMaxLockedMs))
                    return rc;
                QThread::msleep(kBusyWaitMs);
                continue;
            }
            // Any step that gets through resets the timer, so only a lock held without a break
            // ends the copy.
            m_locked.invalidate();
            if (!noteProgress())
                return SQLITE_BUSY;
        }
        return rc;
    }

    bool keptChanging() const { return m_restarts > kMaxRestarts; }

private:
    bool noteProgress() {
        const int remaining = sqlite3_backup_remaining(m_backup);
        const int total = sqlite3_backup_pagecount(m_backup);
        // More pages left than after the last step means the copy started over. The first step
        // always counts, because 0 was recorded before it, but it only brings m_restarts from -1
        // to 0. The first real restart makes the step 2048; the 12th makes it 1024 × 4096 pages;
        // the 13th gives up.
        if (remaining > m_lastRemaining && ++m_restarts > 0) {
            if (m_restarts > kMaxRestarts)
                return false;
            m_step *= 2;
        }
        m_lastRemaining = remaining;
        if (m_progress)
            m_progress(total - remaining, total);
        return true;
    }

    sqlite3_backup* m_backup;
    const CopyProgress& m_progress;
    int m_step = kStepPages;
    int m_lastRemaining = 0;
    int m_restarts = -1;    // the first step is no restart
    QElapsedTimer m_locked; // since when the source is locked by others
};
} // namespace

CopyOutcome copyOnline(sqlite3* source, const QString& targetPath, const CopyProgress& progress) {
    CopyOutcome outcome;
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(targetPath).constData(), &target,
                             SQLITE_OPEN_READWRITE, sequentialWriteVfs());
    if (rc != SQLITE_OK || !prepareTarget(target)) {
        outcome.message = engineMessage(target);
        sqlite3_close_v2(target);
        return outcome;
    }
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
        outcome.message = engineMessage(target);
        sqlite3_close_v2(target);
        return outcome;
    }
    StepLoop loop(backup, progress);
    rc = loop.run();
    // Read before sqlite3_backup_finish, which frees the backup object.
    outcome.pageCount = sqlite3_backup_pagecount(backup);
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE) {
        outcome.ok = true;
    } else if (loop.keptChanging()) {
        outcome.message = QCoreApplication::translate(
            "Backup", "The collection kept changing while it was being copied.");
    } else {
        outcome.message = rc == SQLITE_BUSY || rc == SQLITE_LOCKED
                              ? QCoreApplication::translate(
                                    "Backup", "The collection stayed locked by another program.")
                              : engineMessage(target);
    }
    // A failing close turns a success into a failure with the generic I/O error text.
    if (sqlite3_close_v2(target) != SQLITE_OK && outcome.ok) {
        outcome.ok = false;
        outcome.message = QString::fromUtf8(sqlite3_errstr(SQLITE_IOERR));
    }
    return outcome;
}
