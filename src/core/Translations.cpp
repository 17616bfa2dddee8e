/*
 * Picks the first of the locale's interface languages that has a program translation in the
 * resources and installs it, with Qt's own translation for the same language beside it. An English
 * or C entry met before any translated one stops the search and installs nothing.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool isSourceLanguage(const QString& uiLanguage) {
    return uiLanguage == QLatin1String("C") || uiLanguage.startsWith(QLatin1String("en"));
}

bool install(QCoreApplication& app, const QString& file, const QString& folder) {
    // The translator is parented to the application so it lives as long as the application; one
    // that fails to load or install is deleted at once.
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString installTranslations(QCoreApplication& app, const QLocale& locale) {
    for (const QString& uiLanguage : locale.uiLanguages()) {
        if (isSourceLanguage(uiLanguage))
            return {};
        // Keeps only the language part of the name, so "de-AT" becomes "de_AT" and then "de".
        const QString language = QLocale(uiLanguage).name().section(QLatin1Char('_'), 0, 0);
        if (!install(app, QStringLiteral("reelbox_") + language, QStringLiteral(":/translations")))
            continue;
        // Qt's own translation is optional: if it fails to install, the program's translation
        // still counts.
        install(app, QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return language;
    }
    return {};
}
