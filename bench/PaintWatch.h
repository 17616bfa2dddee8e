#pragma once

#include <QObject>

class QWidget;

// Waits until a widget has been painted and the event loop has come round
// once more with nothing left from that paint: the screen shows the result
// and the program is idle. Make it before the action whose result it waits
// for, so that no paint slips by.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget);
    ~PaintWatch() override;

    // False when no paint came within the time allowed.
    bool waitUntilIdle(int timeoutMs = 60000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    bool m_painted = false;
};
