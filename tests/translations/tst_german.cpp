// Under a German locale the program speaks German, down to Qt's own dialogs.
#include "LanguageChecks.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
ShownTexts german() {
    ShownTexts t;
    t.caption = QStringLiteral("Reelbox - Ihr praktisches Filmregal");
    t.fileMenu = QStringLiteral("&Datei");
    t.newDVD = QStringLiteral("&Neue DVD");
    t.deleteDVD = QStringLiteral("DVD löschen");
    t.about = QStringLiteral("Ü&ber");
    t.newButton = QStringLiteral("Neue DVD");
    t.titleLabel = QStringLiteral("Titel");
    t.reviewLabel = QStringLiteral("Benutzerbewertung");
    t.purchasedLabel = QStringLiteral("Kaufdatum");
    t.tabs = QStringList{"Allgemein", "DVD-Cover und Inhalt", "Audio / Video", "Ausstattung"};
    t.firstTabTip =
        QStringLiteral("Klicken, um die allgemeinen Eigenschaften dieser DVD anzuzeigen");
    t.genreSortTip = QStringLiteral("Klicken, um eine nach Genre sortierte Liste anzuzeigen");
    t.runningTimeTip = QStringLiteral("Muss die Form hh:mm:ss haben, alles andere wird abgelehnt");
    t.deleteQuestion = QStringLiteral(
        "„Heat“ und seine Cover löschen? Dies kann mit Bearbeiten > Rückgängig zurückgenommen "
        "werden.");
    t.deleteCaption = QStringLiteral("Löschwarnung");
    t.refusedCost = QStringLiteral("Der Preis muss eine Zahl sein");
    return t;
}

struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

QList<Message> readCatalogue(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context, {}, {}, false});
        else if (xml.name() == QLatin1String("source"))
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            messages.last().unfinished =
                xml.attributes().value("type") == QLatin1String("unfinished");
            messages.last().translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

QStringList placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%[0-9n]"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}
} // namespace

class GermanTest : public QObject {
    Q_OBJECT

private slots:
    void germanIsInstalledWithQtsOwn() {
        QCOMPARE(installedLanguage(), QStringLiteral("de"));
        // Qt's standard buttons come from qtbase_de.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        // Money and dates keep following the regional settings.
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    void windowShowsGerman() {
        qint32 lngID = 0;
        Prompts prompts;
        LanguageChecks open(lngID);
        QVERIFY(open.window);
        const ShownTexts expected = german();
        LanguageChecks::compareCaptions(*open.window, expected);
        QCOMPARE(open.window->windowTitle(), expected.caption + QStringLiteral(" : Heat"));
        LanguageChecks::compareMessages(*open.window, prompts, expected);
    }

    void everyMessageIsTranslated() {
        QString error;
        const QList<Message> messages = readCatalogue(
            QStringLiteral(REELBOX_TEST_DATA "/../../translations/reelbox_de.ts"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(m.source) == placeholders(m.translation), qPrintable(where));
            QVERIFY2(m.source.count(u'\n') == m.translation.count(u'\n'), qPrintable(where));
        }
    }
};

REELBOX_LANGUAGE_TEST_MAIN(GermanTest)

#include "tst_german.moc"
