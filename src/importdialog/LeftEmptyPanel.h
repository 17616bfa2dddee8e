#pragma once

#include "ValueCheck.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// Before Import: how many values of the whole file cannot be read and will
// be left empty ("12 values cannot be read and will be left empty"), with a
// button that shows them (line, column, text, reason). The file is checked
// a part at a time between the dialog's events.
class LeftEmptyPanel : public QWidget {
    Q_OBJECT
public:
    explicit LeftEmptyPanel(QWidget* parent = nullptr);

    // Checks the file anew with the mapping and forms given.
    void check(const ImportSourceSettings& settings, const QStringList& mapping,
               const ConversionContext& context);
    void stop();
    // Stops checking and keeps what was found (the dialog is closed).
    void pause();
    // The file's rows, or -1 while they are being counted.
    int rowCount() const;

private:
    void checkSome();
    void showCount();
    void showValues(bool shown);

    ValueCheck m_check;
    QTimer* m_timer;
    QLabel* m_count;
    QPushButton* m_show;
    QTableWidget* m_values;
};
