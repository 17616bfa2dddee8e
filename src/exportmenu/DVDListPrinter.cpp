/*
 * Prints lines of text one per line, top to bottom, and starts a new page when the next line would
 * not fit. printDiscList picks the default printer and returns a message when there is none. It
 * then passes the work to printLines, which paints the lines and reports a failed begin or end
 * with the printer's name.
 */
#include "DVDListPrinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

ExportResult printDiscList(const QStringList& texts) {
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
    const int pageHeight = printer.height();
    int top = 0;
    for (const QString& text : texts) {
        // With a page height of 1000, a line height of 20 and a spacing of 22, lines start at 0,
        // 22 and so on up to 968. At 990 the sum 1010 exceeds the page, so 45 lines fit. The top >
        // 0 test keeps a line taller than the page from producing empty pages: it is drawn at the
        // top anyway.
        if (top + metrics.height() > pageHeight && top > 0) {
            printer.newPage();
            top = 0;
        }
        // drawText takes the baseline as y, so adding ascent puts the top of the glyphs at top.
        painter.drawText(0, top + metrics.ascent(), text);
        top += metrics.lineSpacing();
    }
    // end() closes the job even when there were no lines. Its failure is reported the same way as
    // a failed begin().
    if (!painter.end())
        return ExportResult::failed(QStringLiteral("The DVD list could not be printed on \"%1\".")
                                        .arg(printer.printerName()));
    return ExportResult::done();
}
