#pragma once

#include <QList>
#include <QString>

class QPrinter;
class QWidget;

// Prints the sections one under another, each scaled to the page's width and
// none cut across two pages; false when the printer refused.
bool printSections(const QList<QWidget*>& sections, QPrinter& printer);
// Prints on the default printer; the reason the user reads when it could not.
QString printOnDefaultPrinter(const QList<QWidget*>& sections, const QString& documentName);
