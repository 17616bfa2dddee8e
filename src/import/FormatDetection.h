#pragma once

#include "ValueFormats.h"

#include <QHash>
#include <QVariantList>
#include <QVector>

struct DiscField;

// What one column's values say about the file's forms: the dates whose
// order they show (a day above 12, a four-digit year first) and the numbers
// whose decimal separator they show ("9,99", "1,234.5", "1.234.567").
class ColumnEvidence {
public:
    void addDate(QStringView text);
    void addNumber(QStringView text);
    void add(const ColumnEvidence& other);

    int dayFirst = 0;
    int monthFirst = 0;
    int yearFirst = 0;
    QChar dateSeparator;
    int decimalComma = 0;
    int decimalPoint = 0;
    QHash<QString, int> currencies;
};

// The forms found for a file, each with whether its values told it or it
// was taken from the regional settings.
struct FoundFormats {
    ValueFormats formats;
    bool datesFound = false;
    bool numbersFound = false;
    QString currency; // the symbol or code most values carry; empty when none
};

// Gathers the evidence of every text column from the records read so far.
class FormatDetection {
public:
    void addRecord(const QVariantList& values);
    // The forms for the columns mapped to date and number fields (fields by
    // source column, null for a column not imported).
    FoundFormats found(const QVector<const DiscField*>& fields, const QLocale& locale) const;

private:
    QVector<ColumnEvidence> m_columns;
};
