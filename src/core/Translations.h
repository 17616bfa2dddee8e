#pragma once

#include <QLocale>

class QCoreApplication;

// Installs the program's translation and Qt's own for the user's language
// (the first of the locale's interface languages that the program has been
// translated into). English, the language of the source texts, and the C
// locale install nothing. Returns the language installed, empty for none.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
