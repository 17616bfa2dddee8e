#include "PreparedRows.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {
// Enough to keep the writer busy while the preparing thread waits for the
// processor; small enough that the rows' pictures take little memory.
// The writer may hold as many more, taken at once.
constexpr int kMostRowsWaiting = 512;
} // namespace

PreparedRows::PreparedRows(ImportSourceSettings settings, QStringList mapping,
                           ConversionContext context)
    : m_settings(std::move(settings)), m_mapping(std::move(mapping)),
      m_context(std::move(context)) {}

PreparedRows::~PreparedRows() {
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_roomFree.wakeAll();
    }
    if (m_thread)
        m_thread->wait();
}

void PreparedRows::start() {
    m_thread.reset(QThread::create([this] { prepare(); }));
    m_thread->setObjectName(QStringLiteral("PreparedRows"));
    m_thread->start();
}

bool PreparedRows::waitForRow(int timeoutMs) {
    if (!m_taken.isEmpty())
        return true;
    QMutexLocker lock(&m_mutex);
    const QDeadlineTimer deadline(timeoutMs);
    while (m_rows.isEmpty() && !m_finished)
        if (!m_rowReady.wait(&m_mutex, deadline))
            break;
    return !m_rows.isEmpty() || m_finished;
}

int PreparedRows::rowsWaiting() const {
    QMutexLocker lock(&m_mutex);
    return int(m_taken.size() + m_rows.size());
}

bool PreparedRows::next(ImportRow& row) {
    if (m_taken.isEmpty()) {
        QMutexLocker lock(&m_mutex);
        while (m_rows.isEmpty() && !m_finished)
            m_rowReady.wait(&m_mutex);
        if (!takeWaiting(lock))
            return false;
    }
    row = m_taken.dequeue();
    return true;
}

// All the rows handed over become the writer's; false when there are none.
bool PreparedRows::takeWaiting(QMutexLocker<QMutex>&) {
    if (m_rows.isEmpty())
        return false;
    const bool wasFull = m_rows.size() >= kMostRowsWaiting;
    m_taken.swap(m_rows);
    if (wasFull)
        m_roomFree.wakeOne();
    return true;
}

QString PreparedRows::errorString() const {
    QMutexLocker lock(&m_mutex);
    return m_error;
}

// Runs on the preparing thread.
void PreparedRows::prepare() {
    ImportSource source;
    if (!source.open(m_settings)) {
        finish(source.errorString());
        return;
    }
    ConvertedRows rows(source, m_mapping, m_context);
    ImportRow row;
    while (rows.next(row))
        if (!push(row))
            return;
    finish(rows.errorString());
}

// False when the rows are no longer wanted.
bool PreparedRows::push(ImportRow& row) {
    QMutexLocker lock(&m_mutex);
    while (m_rows.size() >= kMostRowsWaiting && !m_stopping)
        m_roomFree.wait(&m_mutex);
    if (m_stopping)
        return false;
    m_rows.enqueue(std::move(row));
    if (m_rows.size() == 1) // the writer waits only for an empty queue
        m_rowReady.wakeOne();
    return true;
}

void PreparedRows::finish(const QString& error) {
    QMutexLocker lock(&m_mutex);
    m_error = error;
    m_finished = true;
    m_rowReady.wakeAll();
}
