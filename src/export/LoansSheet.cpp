/*
 * Writes the loans sheet: a row of translated captions, then one row per loan in the order given.
 * Each helper returns the library's error code, and the first error ends the writing and is
 * returned. Empty texts and invalid dates are skipped, which leaves their cells empty.
 */
#include "LoansSheet.h"

#include <QCoreApplication>

namespace {
constexpr int kShortDateFormat = 14; // the spreadsheet's own short date, shown regionally

lxw_error writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text) {
    return text.isEmpty() ? LXW_NO_ERROR
                          : worksheet_write_string(sheet, row, column,
                                                   text.toUtf8().constData(), nullptr);
}

lxw_error writeDate(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QDate& date,
                    lxw_format* format) {
    if (!date.isValid())
        return LXW_NO_ERROR;
    // The date goes in with a time of midnight, so with the short date format the cell shows only
    // the day.
    lxw_datetime value = {date.year(), date.month(), date.day(), 0, 0, 0.0};
    return worksheet_write_datetime(sheet, row, column, &value, format);
}

lxw_error writeLoan(lxw_worksheet* sheet, lxw_row_t row, const Loan& loan, lxw_format* dates) {
    lxw_error error = writeText(sheet, row, 0, loan.title);
    if (!error)
        error = writeText(sheet, row, 1, loan.borrower);
    if (!error)
        error = writeDate(sheet, row, 2, loan.lent, dates);
    if (!error)
        error = writeDate(sheet, row, 3, loan.due, dates);
    if (!error)
        error = writeDate(sheet, row, 4, loan.returned, dates);
    if (!error)
        error = writeText(sheet, row, 5, loan.note);
    return error;
}
} // namespace

lxw_error writeLoansSheet(lxw_workbook* workbook, const QVector<Loan>& loans) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Loans");
    if (!sheet)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    lxw_format* dates = workbook_add_format(workbook);
    format_set_num_format_index(dates, kShortDateFormat);
    // The captions are marked for translation here and translated below in the same context; their
    // order is the order of the columns writeLoan fills.
    const char* const captions[] = {
        QT_TRANSLATE_NOOP("LoansSheet", "Title"),    QT_TRANSLATE_NOOP("LoansSheet", "Borrower"),
        QT_TRANSLATE_NOOP("LoansSheet", "Lent"),     QT_TRANSLATE_NOOP("LoansSheet", "Due"),
        QT_TRANSLATE_NOOP("LoansSheet", "Returned"), QT_TRANSLATE_NOOP("LoansSheet", "Note")};
    lxw_error error = LXW_NO_ERROR;
    for (lxw_col_t column = 0; !error && column < 6; ++column)
        error = writeText(sheet, 0, column,
                          QCoreApplication::translate("LoansSheet", captions[column]));
    for (int i = 0; !error && i < loans.size(); ++i)
        error = writeLoan(sheet, lxw_row_t(i + 1), loans.at(i), dates);
    return error;
}
