/*
 * Prints the DVD list, one text per line, on the default printer. printDVDList picks that printer
 * at high resolution and hands it to printLines, which draws the lines top down and turns pages;
 * each failure comes back as a failed ExportResult with a message.
 */
#include "DVDListPrinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

ExportResult printDVDList(const QStringList& texts) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return ExportResult::failed(
            QStringLiteral("No printer is installed. Add a printer and make it "
                           "the default printer to print the DVD list."));
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("DVDListPrinter", "DVD List"));
    return printLines(texts, printer);
}

ExportResult printLines(const QStringList& texts, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return ExportResult::failed(QStringLiteral("The DVD list could not be printed on \"%1\".")
                                        .arg(printer.printerName()));
    const QFontMetrics metrics = painter.fontMetrics();
    const int intPageHeight = printer.height();
    int intTop = 0;
    for (const QString& strText : texts) {
        // A line goes to a new page only when it would pass the page's bottom and the page already
        // holds a line, so the first line of a page is always drawn there, even one taller than
        // the page.
        if (intTop + metrics.height() > intPageHeight && intTop > 0) {
            printer.newPage();
            intTop = 0;
        }
        painter.drawText(0, intTop + metrics.ascent(), strText);
        intTop += metrics.lineSpacing();
    }
    if (!painter.end())
        return ExportResult::failed(QStringLiteral("The DVD list could not be printed on \"%1\".")
                                        .arg(printer.printerName()));
    return ExportResult::done();
}
