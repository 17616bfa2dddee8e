/*
 * Passes batches between the reading thread and the writing one, with at most four waiting; every
 * wait and change happens under the one mutex, and each change wakes all waiters, since both sides
 * wait on the one condition variable for different conditions.
 */
#include "DiscRowQueue.h"

bool DiscRowQueue::push(Batch batch) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_batches.size() < kMostWaiting; });
    if (m_stopped)
        return false;
    m_batches.push_back(std::move(batch));
    m_changed.notify_all();
    return true;
}

void DiscRowQueue::finish(const QString& reason) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_finished = true;
    m_error = reason;
    m_changed.notify_all();
}

bool DiscRowQueue::pop(Batch& batch) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Batches pushed before finish are still handed out; false comes only once the queue is empty
    // and finished.
    m_changed.wait(lock, [this] { return m_finished || !m_batches.empty(); });
    if (m_batches.empty())
        return false;
    batch = std::move(m_batches.front());
    m_batches.pop_front();
    m_changed.notify_all();
    return true;
}

void DiscRowQueue::stop() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    m_batches.clear();
    m_changed.notify_all();
}

QString DiscRowQueue::error() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}
