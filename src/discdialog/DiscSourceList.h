#pragma once

#include <QListWidget>

// The optical drives to read from, each with what it holds; a drive without
// a DVD is listed greyed and cannot be chosen.
class DiscSourceList : public QListWidget {
    Q_OBJECT
public:
    explicit DiscSourceList(QWidget* parent = nullptr);

    void refill();
    // The device of the chosen drive, empty when none is chosen.
    QString chosenDevice() const;
};
