/*
 * Runs DvdReader::read on a thread created for each start, and passes its progress and result back
 * through a relay that the thread and this object share. Each start cancels the previous relay
 * first. The queued lambdas compare their relay with m_relay, so reports from a read that has been
 * replaced or cancelled never reach this object's signals.
 */
#include "DiscReading.h"

#include "DvdReader.h"

#include <QThread>

DiscReading::DiscReading(QObject* parent) : QObject(parent) { qRegisterMetaType<DvdReadResult>(); }

DiscReading::~DiscReading() { cancel(); }

void DiscReading::start(const QString& path) {
    cancel();
    // Deleted on the window's thread, whichever thread lets it go last.
    std::shared_ptr<DiscReadingRelay> relay(new DiscReadingRelay, [](DiscReadingRelay* r) { r->deleteLater(); });
    m_relay = relay;
    // A report already on its way when the read was cancelled is dropped here.
    DiscReadingRelay* current = relay.get();
    connect(current, &DiscReadingRelay::progressed, this, [this, current](int done, int total) {
        if (m_relay.get() == current)
            emit progressed(done, total);
    }, Qt::QueuedConnection);
    connect(current, &DiscReadingRelay::finished, this, [this, current](const DvdReadResult& result) {
        if (m_relay.get() != current)
            return;
        m_relay.reset();
        emit finished(result);
    }, Qt::QueuedConnection);
    QThread* thread = QThread::create([relay, path] {
        // The reader polls the relay's cancel flag; progress is emitted on the worker thread and
        // reaches the lambdas above through queued connections.
        const DvdReadResult result = DvdReader::read(path, &relay->cancel, [&relay](int done, int total) {
            emit relay->progressed(done, total);
        });
        // After a cancel, no finished signal is sent, even when the read itself completed.
        if (result.status != DvdReadResult::Status::Cancelled && !relay->cancel)
            emit relay->finished(result);
    });
    // Nothing joins the thread: it deletes itself once its function returns.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void DiscReading::cancel() {
    if (!m_relay)
        return;
    m_relay->cancel = true;
    // The thread keeps its own copy of the relay, so resetting m_relay here does not destroy the
    // relay while a read is still running.
    disconnect(m_relay.get(), nullptr, this, nullptr);
    m_relay.reset();
}
