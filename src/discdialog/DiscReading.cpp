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
    connect(relay.get(), &DiscReadingRelay::progressed, this, &DiscReading::progressed, Qt::QueuedConnection);
    connect(relay.get(), &DiscReadingRelay::finished, this, [this](const DvdReadResult& result) {
        m_relay.reset();
        emit finished(result);
    }, Qt::QueuedConnection);
    QThread* thread = QThread::create([relay, path] {
        const DvdReadResult result = DvdReader::read(path, &relay->cancel, [&relay](int done, int total) {
            emit relay->progressed(done, total);
        });
        if (result.status != DvdReadResult::Status::Cancelled && !relay->cancel)
            emit relay->finished(result);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void DiscReading::cancel() {
    if (!m_relay)
        return;
    m_relay->cancel = true;
    disconnect(m_relay.get(), nullptr, this, nullptr);
    m_relay.reset();
}
