/*
 * Prints widgets one below another on a printer's pages. printSections scales each section to fit
 * the page and starts a new page when a section would not fit below the last one.
 * printOnDefaultPrinter opens the default printer and turns a failure into a message.
 */
#include "StatsPrinting.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

bool printSections(const QList<QWidget*>& sections, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double pageWidth = page.width(), pageHeight = page.height();
    double top = 0;
    for (QWidget* section : sections) {
        // Example: a 1000x400 section on a 4800x6800 page gets min(4.8, 17) = 4.8 and prints at
        // 4800x1920. Taking the smaller ratio keeps the whole section on one page.
        const double scale = std::min(pageWidth / section->width(), pageHeight / section->height());
        const double height = section->height() * scale;
        if (top > 0 && top + height > pageHeight) {
            printer.newPage();
            top = 0;
        }
        painter.save();
        painter.translate(0, top);
        painter.scale(scale, scale);
        section->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.restore();
        // Sections are kept 12 of their own pixels apart, scaled like the sections themselves.
        top += height + 12 * scale;
    }
    return painter.end();
}

QString printOnDefaultPrinter(const QList<QWidget*>& sections, const QString& documentName) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return QCoreApplication::translate(
            "StatsPrinting",
            "No printer is installed. Add a printer and make it the default printer to print "
            "the statistics.");
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (printSections(sections, printer))
        return QString();
    return QCoreApplication::translate("StatsPrinting",
                                       "The statistics could not be printed on \"%1\".")
        .arg(printer.printerName());
}
