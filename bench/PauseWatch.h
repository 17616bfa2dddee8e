#pragma once

#include "BenchClock.h"

#include <QTimer>
#include <algorithm>

// The longest time between two turns of the event loop while it lives: a
// 1 ms timer notes each turn.
class PauseWatch {
public:
    PauseWatch() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_lastNs = monotonicNs();
        m_timer.start();
    }
    double longestMs() {
        tick();
        return m_longestMs;
    }

private:
    void tick() {
        const qint64 nowNs = monotonicNs();
        m_longestMs = std::max(m_longestMs, millisecondsBetween(m_lastNs, nowNs));
        m_lastNs = nowNs;
    }
    QTimer m_timer;
    qint64 m_lastNs = 0;
    double m_longestMs = 0;
};
