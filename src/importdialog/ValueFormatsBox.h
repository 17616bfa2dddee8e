#pragma once

#include "FormatDetection.h"

#include <QGroupBox>

class QComboBox;
class QLabel;

// How the file's dates and numbers are read: the forms found in its values,
// said in a line, and a list for each that the user may change for this file.
class ValueFormatsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ValueFormatsBox(QWidget* parent = nullptr);

    // The forms found; the lists take them unless the user has chosen.
    void setFound(const FoundFormats& found);
    ValueFormats formats() const { return m_formats; }

signals:
    // The user chose another form.
    void formatsChosen();

private:
    void showFormats();
    void choose();
    QString foundText(const FoundFormats& found) const;
    QString dateExample(DateOrder order) const;

    ValueFormats m_formats;
    bool m_chosen = false;
    QComboBox* m_dates;
    QComboBox* m_numbers;
    QLabel* m_found;
};
