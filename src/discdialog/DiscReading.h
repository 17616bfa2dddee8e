#pragma once

#include "DvdReadResult.h"

#include <QObject>
#include <atomic>
#include <memory>

class DiscReadingRelay;

// One read of a disc on a thread of its own. Cancel stops it between reads
// and reports nothing more; a read blocked on a slow drive finishes unseen.
class DiscReading : public QObject {
    Q_OBJECT
public:
    explicit DiscReading(QObject* parent = nullptr);
    ~DiscReading() override;

    void start(const QString& path);
    void cancel();
    bool isRunning() const { return m_relay != nullptr; }

signals:
    void progressed(int done, int total);
    void finished(const DvdReadResult& result);

private:
    std::shared_ptr<DiscReadingRelay> m_relay;
};

// Carries a read's reports from its thread to the window's; shared by both.
class DiscReadingRelay : public QObject {
    Q_OBJECT
public:
    std::atomic_bool cancel{false};
signals:
    void progressed(int done, int total);
    void finished(const DvdReadResult& result);
};
