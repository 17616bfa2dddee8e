/*
 * A PaintWatch filters its widget's events and notes when a paint arrives. waitUntilIdle runs a
 * local event loop that ends at the first zero-timer turn after a paint has been noted, or when
 * the give-up timer fires, and reports whether a paint was noted. The filter is removed again when
 * the watch is destroyed.
 */
#include "PaintWatch.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

PaintWatch::PaintWatch(QWidget* widget) : m_widget(widget) {
    m_widget->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    m_widget->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::Paint)
        m_painted = true;
    // Returning false lets every event, paints included, reach the widget as usual.
    return false;
}

bool PaintWatch::waitUntilIdle(int timeoutMs) {
    QEventLoop loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(timeoutMs);
    // A zero timer runs once the loop has handled what was already queued.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (m_painted)
            loop.quit();
    });
    poll.start(0);
    loop.exec();
    return m_painted;
}
