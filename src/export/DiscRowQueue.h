#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

// One stored value of a DVD row, read ahead of its writing.
struct FieldValue {
    bool isNull = true;
    qint64 integer = 0;
    double real = 0;
    QByteArray utf8; // the stored text, for text fields
};
using DiscRow = std::vector<FieldValue>;

// Rows passed from the thread that reads them to the one that writes them,
// in batches, with at most a few batches waiting so that memory stays small.
// Either side can end the passing: the reader when it has no more rows (or
// failed, with the reason), the writer when it wants no more.
class DiscRowQueue {
public:
    using Batch = std::vector<DiscRow>;

    // Waits while the queue is full; false once the writer has stopped.
    bool push(Batch batch);
    void finish(const QString& reason = QString());
    // Waits for the next batch; false after the last one.
    bool pop(Batch& batch);
    void stop();
    QString error() const;

private:
    static constexpr size_t kMostWaiting = 4;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_batches;
    bool m_finished = false;
    bool m_stopped = false;
    QString m_error;
};
