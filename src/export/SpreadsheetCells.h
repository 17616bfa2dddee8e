#pragma once

#include "CutTexts.h"
#include "DiscRowQueue.h"

#include <QByteArrayView>

#include <QString>
#include <QVector>
#include <xlsxwriter.h>

class DiscsInTitleOrder;

// Writes the fields of the current row into one sheet row, each value with
// its own type: numbers, texts, TRUE/FALSE, money with a currency format,
// set dates with a date format. Null values and unset dates (0) leave the
// cell empty, and so do picture fields. A text longer than a cell holds is
// cut, and remembered with its DVD's title and its column.
class SpreadsheetCells {
public:
    SpreadsheetCells(lxw_workbook* workbook, lxw_worksheet* worksheet);

    lxw_error writeHeader(const DiscsInTitleOrder& discs);
    // The fields of one row; types holds each field's type code.
    lxw_error writeRow(lxw_row_t row, const DiscRow& values, const QVector<int>& types);
    const QList<CutText>& cutTexts() const { return m_cutTexts; }

private:
    lxw_error writeField(lxw_row_t row, lxw_col_t column, const FieldValue& value, int type);
    lxw_error writeDate(lxw_row_t row, lxw_col_t column, double days);
    lxw_error writeStoredText(lxw_row_t row, lxw_col_t column, QByteArrayView utf8);
    lxw_error writeText(lxw_row_t row, lxw_col_t column, const QString& text);
    void noteCutTexts(const DiscRow& values);

    lxw_worksheet* m_worksheet;
    lxw_format* m_currencyFormat;
    lxw_format* m_dateFormat;
    QVector<QString> m_columnNames;
    qsizetype m_titleColumn = -1;
    QList<lxw_col_t> m_cutColumns; // of the row being written
    QList<CutText> m_cutTexts;
};
