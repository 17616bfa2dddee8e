/*
 * Exports the collection as an .xlsx workbook: the DVD rows in title order on a first sheet and,
 * when there are any, all loans on a second. The workbook is written to a temporary file beside
 * the target, flushed and checked, and only then renamed to the chosen path.
 */
#include "SpreadsheetExport.h"

#include "CutTexts.h"
#include "DiscsInTitleOrder.h"
#include "ExportFile.h"
#include "FileWriting.h"
#include "LoanStore.h"
#include "LoansSheet.h"
#include "SpreadsheetCells.h"
#include "WorkbookCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
QString lxwReason(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

lxw_error writeSheet(lxw_workbook* workbook, DiscsInTitleOrder& discs, QList<CutText>& cuts) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    SpreadsheetCells cells(workbook, worksheet);
    lxw_error error = cells.writeHeader(discs);
    // Data rows start at 1, below the header, and stop at the first error or after the last row.
    for (lxw_row_t row = 1; !error && discs.next(); ++row)
        error = cells.writeRow(row, discs.row(), discs.fieldTypes());
    cuts = cells.cutTexts();
    return error;
}

// libxlsxwriter writes to a name of its own; a temporary file beside the
// target takes the writing and replaces the target at the end.
ExportResult writeWorkbook(DiscsInTitleOrder& discs, const QVector<Loan>& loans,
                           const QString& tempPath) {
    lxw_workbook_options options = {};
    // In constant-memory mode libxlsxwriter flushes each row as it ends, so rows must come in
    // increasing order, as writeSheet writes them.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(tempPath).constData(), &options);
    if (!workbook)
        return ExportResult::failed(QCoreApplication::translate(
            "SpreadsheetExport", "The spreadsheet could not be started."));
    QList<CutText> cuts;
    lxw_error writeError = writeSheet(workbook, discs, cuts);
    if (!writeError && !loans.isEmpty())
        writeError = writeLoansSheet(workbook, loans);
    // The workbook is closed even after a write error, and a write error is reported in preference
    // to a close error.
    const lxw_error closeError = workbook_close(workbook);
    if (writeError || closeError)
        return ExportResult::failed(lxwReason(writeError ? writeError : closeError));
    return ExportResult::done(cutTextsMessage(cuts));
}

// The workbook on the disk and checked whole before it takes the name.
QString writtenWhole(const QString& tempPath) {
    const QString reason = syncToDisk(tempPath);
    return reason.isEmpty() ? workbookProblem(tempPath) : reason;
}
} // namespace

ExportResult excelPrintRecordSet(DiscsInTitleOrder& discs, const QString& path,
                                 const QVector<Loan>& loans) {
    const QFileInfo target(path);
    // For "DVD Collection.xlsx" the name is ".DVD Collection.xlsx-" with six random characters, in
    // the same folder as the target.
    QTemporaryFile temp(
        target.absoluteDir().filePath(QStringLiteral(".%1-XXXXXX").arg(target.fileName())));
    if (!temp.open())
        return ExportResult::failed(unwrittenFileMessage(path, temp.errorString()));
    // The file is only created here; libxlsxwriter opens the name itself, and while auto-removal
    // is on, every early return deletes it.
    temp.close();
    // Gives the finished file read permission for group and others instead of the temporary file's
    // owner-only permissions.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    const ExportResult result = writeWorkbook(discs, loans, temp.fileName());
    if (!result.written)
        return ExportResult::failed(unwrittenFileMessage(path, result.message));
    if (const QString problem = writtenWhole(temp.fileName()); !problem.isEmpty())
        return ExportResult::failed(unwrittenFileMessage(path, problem));
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return ExportResult::failed(
            unwrittenFileMessage(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The temporary name is gone after the rename, so nothing is left to remove.
    temp.setAutoRemove(false);
    return result;
}

QVector<Loan> everyLoan(Connection& connection) {
    LoanStore store(connection);
    return store.loansOut() + store.pastLoans();
}

ExportResult exportCollectionToSpreadsheet(Connection& connection, const QString& path) {
    // The loans are read before the disc reader exists; the disc rows are read only as writeSheet
    // calls next.
    const QVector<Loan> loans = everyLoan(connection);
    DiscsInTitleOrder discs(connection);
    return excelPrintRecordSet(discs, path, loans);
}
