/*
 * Turns the fields of DVD rows into typed cells of one worksheet, with a currency and a date
 * format made on the workbook. writeHeader must run first: it records the column names and the
 * title column that the notes on cut texts use. After each row, every cut column becomes a CutText
 * with that row's title.
 */
#include "SpreadsheetCells.h"

#include "CellText.h"
#include "CurrencySymbol.h"
#include "DateValue.h"
#include "DiscsInTitleOrder.h"
#include "ExportText.h"
#include "FieldTypes.h"

#include <QLocale>

namespace {
// Excel's built-in short date, shown in the reader's own date format.
constexpr uint8_t kShortDateFormat = 14;

QByteArray currencyNumberFormat() {
    const QString symbol = regionalCurrencySymbol();
    if (symbol.isEmpty())
        return QByteArrayLiteral("#,##0.00");
    // Quotes are removed from the symbol so it cannot end the quoted literal early; with "€" after
    // the number the format becomes #,##0.00 "€".
    const QString quoted = u'"' + QString(symbol).remove(u'"') + u'"';
    // The side of the symbol follows how the system locale writes one unit of money.
    const bool before = QLocale::system().toCurrencyString(1.0).startsWith(symbol);
    return (before ? quoted + QStringLiteral("#,##0.00") : QStringLiteral("#,##0.00 ") + quoted)
        .toUtf8();
}
} // namespace

SpreadsheetCells::SpreadsheetCells(lxw_workbook* workbook, lxw_worksheet* worksheet)
    : m_worksheet(worksheet), m_currencyFormat(workbook_add_format(workbook)),
      m_dateFormat(workbook_add_format(workbook)) {
    format_set_num_format(m_currencyFormat, currencyNumberFormat().constData());
    format_set_num_format_index(m_dateFormat, kShortDateFormat);
}

lxw_error SpreadsheetCells::writeHeader(const DiscsInTitleOrder& discs) {
    m_columnNames = discs.fieldNames();
    m_titleColumn = m_columnNames.indexOf(QStringLiteral("strTitle"));
    for (int i = 0; i < discs.fieldCount(); ++i)
        if (const lxw_error error = writeText(0, lxw_col_t(i), discs.fieldName(i)))
            return error;
    return LXW_NO_ERROR;
}

lxw_error SpreadsheetCells::writeRow(lxw_row_t row, const DiscRow& values,
                                     const QVector<int>& types) {
    m_cutColumns.clear();
    for (size_t i = 0; i < values.size(); ++i)
        if (const lxw_error error =
                writeField(row, lxw_col_t(i), values[i], types.at(qsizetype(i))))
            return error;
    if (!m_cutColumns.isEmpty())
        noteCutTexts(values);
    return LXW_NO_ERROR;
}

void SpreadsheetCells::noteCutTexts(const DiscRow& values) {
    // The title is the row's stored text, or empty when the table has no strTitle column.
    const QString title = m_titleColumn >= 0 && size_t(m_titleColumn) < values.size()
                              ? QString::fromUtf8(values[size_t(m_titleColumn)].utf8)
                              : QString();
    for (const lxw_col_t column : std::as_const(m_cutColumns))
        m_cutTexts.append({title, m_columnNames.value(qsizetype(column))});
}

lxw_error SpreadsheetCells::writeField(lxw_row_t row, lxw_col_t column, const FieldValue& value,
                                       int type) {
    if (value.isNull)
        return LXW_NO_ERROR;
    switch (type) {
    case adBoolean:
        return worksheet_write_boolean(m_worksheet, row, column, value.integer != 0, nullptr);
    case adCurrency:
        // The integer holds the amount in ten-thousandths, so 123450 becomes 12.345.
        return worksheet_write_number(m_worksheet, row, column, double(value.integer) / 10000.0,
                                      m_currencyFormat);
    case adDate:
        return writeDate(row, column, value.real);
    case adInteger:
    case adSmallInt:
    case adUnsignedTinyInt:
    case adDouble:
        // These types take their number from the real, which the row reader fills along with the
        // integer for every non-text field.
        return worksheet_write_number(m_worksheet, row, column, value.real, nullptr);
    default:
        return writeStoredText(row, column, value.utf8);
    }
}

lxw_error SpreadsheetCells::writeDate(lxw_row_t row, lxw_col_t column, double days) {
    // 0 is an unset date and leaves the cell empty.
    if (days == 0)
        return LXW_NO_ERROR;
    const QDateTime dateTime = dateTimeFromDateValue(days);
    const QDate date = dateTime.date();
    // A sheet counts its dates from 1900; earlier ones are kept as text.
    if (date.year() < 1900)
        return writeText(row, column, date.toString(Qt::ISODate));
    const QTime time = dateTime.time();
    // Milliseconds become a fraction of a second: 30 s 500 ms is 30.5.
    lxw_datetime value = {date.year(), date.month(),  date.day(),
                          time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
    return worksheet_write_datetime(m_worksheet, row, column, &value, m_dateFormat);
}

// Most stored texts go into their cell as they are: well-formed, no carriage
// return or other control character, and too few bytes to exceed the
// characters a cell holds.
lxw_error SpreadsheetCells::writeStoredText(lxw_row_t row, lxw_col_t column, QByteArrayView utf8) {
    // A character takes at least one UTF-8 byte, so a size within the limit cannot exceed it. The
    // bytes reach the library as a C string, and an embedded NUL is one of the control characters
    // that send the text the long way.
    if (utf8.data() && utf8.size() <= kCellTextLimit && !utf8.contains('\r') &&
        utf8.isValidUtf8() && !hasControlCharacters(utf8))
        return worksheet_write_string(m_worksheet, row, column, utf8.data(), nullptr);
    // The long way replaces malformed bytes, drops control characters, turns CR LF into LF and
    // cuts a text that is too long.
    return writeText(row, column, QString::fromUtf8(utf8));
}

lxw_error SpreadsheetCells::writeText(lxw_row_t row, lxw_col_t column, const QString& text) {
    const CellText cell = cellText(text);
    if (cell.cut)
        m_cutColumns.append(column);
    return worksheet_write_string(m_worksheet, row, column, cell.utf8.constData(), nullptr);
}
