// Under a German locale the program speaks German, down to Qt's own dialogs.
#include "DateValue.h"
#include "LanguageChecks.h"
#include "WidgetFit.h"

#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QXmlStreamReader>

namespace {
// Expected German texts. The access keys move with the words: "Üb&er" puts About's key on E, which
// menuBarKeysOpenTheirOwnMenu presses with Alt.
ShownTexts german() {
    ShownTexts t;
    t.caption = QStringLiteral("Reelbox - Ihr praktisches Filmregal");
    t.fileMenu = QStringLiteral("&Datei");
    t.newDVD = QStringLiteral("&Neue DVD");
    t.deleteDisc = QStringLiteral("DVD löschen");
    t.about = QStringLiteral("Üb&er");
    t.newButton = QStringLiteral("Neue DVD");
    t.titleLabel = QStringLiteral("Titel");
    t.reviewLabel = QStringLiteral("Benutzerbewertung");
    t.purchasedLabel = QStringLiteral("Kaufdatum");
    t.tabs = QStringList{"Allgemein", "DVD-Cover und Inhalt", "Audio / Video", "Ausstattung"};
    t.firstTabTip =
        QStringLiteral("Klicken, um die allgemeinen Eigenschaften dieser DVD anzuzeigen");
    t.genreSortTip = QStringLiteral("Klicken, um eine nach Genre sortierte Liste anzuzeigen");
    t.runningTimeTip = QStringLiteral("Muss die Form hh:mm:ss haben, alles andere wird abgelehnt");
    // German quotation marks „ and “ replace the English straight quotes around the title.
    t.deleteQuestion = QStringLiteral(
        "„Heat“ und seine Cover löschen? Dies kann mit Bearbeiten > Rückgängig zurückgenommen "
        "werden.");
    t.deleteCaption = QStringLiteral("Löschwarnung");
    t.refusedCost = QStringLiteral("Der Preis muss eine Zahl sein");
    return t;
}

// One message entry of a Qt Linguist .ts catalogue. It holds its context name, source text and
// translation, and unfinished is set when the translation carries type="unfinished".
struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

// Streams the catalogue's XML. Each <name> element sets the context that later <message> elements
// take. Each <source> and <translation> fills the most recently started message. If the file
// cannot be opened, error gets the file's reason and the list is empty. A parse error leaves the
// messages read up to that point and puts the reader's reason in error.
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
        // Only start elements matter; text, end elements and the rest are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context, {}, {}, false});
        else if (xml.name() == QLatin1String("source"))
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read before readElementText, which moves the reader past the
            // element.
            messages.last().unfinished =
                xml.attributes().value("type") == QLatin1String("unfinished");
            // IncludeChildElements collects the text of nested elements too, instead of stopping
            // with an error when one appears.
            messages.last().translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// Collects each %-marker of a digit or n, sorted so a translation may reorder them. For example,
// "%2 of %1" and "%1 von %2" both give ["%1", "%2"]. Duplicates are kept, so "%1 %1" does not
// match "%1". Only one digit is matched, so "%10" yields "%1".
QStringList placeholders(const QString& text) {
    QStringList found;
    // Static, so the pattern is compiled once for all calls.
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
        // German must be the language the program's own startup installed.
        QCOMPARE(installedLanguage(), QStringLiteral("de"));
        // Qt's standard buttons come from qtbase_de.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        // Money and dates keep following the regional settings.
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    void windowShowsGerman() {
        qint32 id = 0;
        Prompts prompts;
        LanguageChecks open(id);
        QVERIFY(open.window);
        const ShownTexts expected = german();
        LanguageChecks::compareCaptions(*open.window, expected);
        // The title bar adds " : " and the open DVD's title after the caption.
        QCOMPARE(open.window->windowTitle(), expected.caption + QStringLiteral(" : Heat"));
        LanguageChecks::compareMessages(*open.window, prompts, expected);
    }

    void accessKeysAreUniqueInEveryMenuAndWindow() { LanguageChecks::verifyAccessKeysUnique(); }

    // Alt and a menu's key open that menu each time, never another one.
    void menuBarKeysOpenTheirOwnMenu() {
        qint32 id = 0;
        LanguageChecks open(id);
        QVERIFY(open.window);
        MainWindow& w = *open.window;
        // Two rounds show that after Escape closes the menu, the same keys reach the window again.
        // Each round makes the window active again first, because the popup took activation.
        for (int time = 0; time < 2; ++time) {
            w.activateWindow();
            QApplication::setActiveWindow(&w);
            QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
            // The menu opens through the event loop, so this waits for it before fetching it.
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QCOMPARE(menu->title(), QStringLiteral("&Bearbeiten"));
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        // E is the access key of "Üb&er"; it opens the about window, which is found by its object
        // name and closed again at the end.
        QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(w.findChild<QWidget*>(QStringLiteral("frmAbout")));
        QWidget* about = w.findChild<QWidget*>(QStringLiteral("frmAbout"));
        QTRY_VERIFY(about->isVisible());
        about->close();
    }

    // Each row gives the text typed and every node text then shown. The root reports matches as "n
    // von 3" out of the three DVDs, and the DVDs that match follow it.
    void findTakesGermanFieldWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown"); // the tree's nodes
        const QString oneOfThree = QStringLiteral("DVD-Sammlung (1 von 3)");
        QTest::newRow("titel:") << "titel:alien" << QStringList{oneOfThree, "Alien"};
        QTest::newRow("regie:, capitals") << "REGIE:gilliam" << QStringList{oneOfThree, "Brazil"};
        // Alien (1979) and Brazil (1985) fall inside 1970 to 1990, giving 2 of 3.
        QTest::newRow("jahr: range")
            << "jahr:1970-1990" << QStringList{"DVD-Sammlung (2 von 3)", "Alien", "Brazil"};
        QTest::newRow("English words work as well")
            << "director:scott" << QStringList{oneOfThree, "Alien"};
        // No title contains "scott", so nothing matches and the tree shows only the no-match line.
        QTest::newRow("a word of another field is plain text")
            << "titel:scott" << QStringList{"Keine DVD passt zu „titel:scott“"};
    }

    // Typed into the find box; Esc shows every DVD again.
    void findTakesGermanFieldWords() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        using namespace WindowDriver;
        qint32 id = 0;
        // The callback adds Alien and Brazil to the program folder. The root's count of 3 below
        // shows that one more DVD is already there.
        LanguageChecks open(id, [](ProgramFolder& folder) {
            // Each year is stored as a date value for 1 May of that year at midnight.
            const auto inYear = [](int year) {
                return dateValueFromDateTime(QDateTime(QDate(year, 5, 1), QTime(0, 0)));
            };
            folder.addDisc("Alien",
                           {{"strDirector", "Ridley Scott"}, {"datMovieYear", inYear(1979)}});
            folder.addDisc("Brazil",
                           {{"strDirector", "Terry Gilliam"}, {"datMovieYear", inYear(1985)}});
        });
        QVERIFY(open.window);
        DiscTree* tree = control<DiscTree>(open.window.get(), "treDiscs");
        QCOMPARE(nodeTexts(tree).first(), QStringLiteral("DVD-Sammlung (3)"));
        auto* box = control<QLineEdit>(open.window.get(), "txtFind");
        // The click gives the box focus, so the typed keys go into it.
        click(box);
        QTest::keyClicks(box, text);
        // The tree is filtered through events, so this waits until the shown texts match.
        QTRY_COMPARE(nodeTexts(tree), shown);
        QTest::keyClick(box, Qt::Key_Escape);
        // After Escape, four node texts are shown again, and the root is back at its full count.
        QTRY_COMPARE(nodeTexts(tree).size(), 4);
        QCOMPARE(nodeTexts(tree).first(), QStringLiteral("DVD-Sammlung (3)"));
    }

    // The window title shows whole beside the title bar's buttons, and the
    // list's caption whole above it.
    void restoreDialogShowsItsWholeCaption() {
        qint32 id = 0;
        LanguageChecks open(id);
        QVERIFY(open.window);
        // The dialog gets a list with one backup in it.
        RestoreDialog dialog({BackupInfo{QStringLiteral("/backups/Reelbox.mdb"),
                                         QDateTime::currentDateTime(), 12, 40960}},
                             open.window.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Aus Sicherung wiederherstellen"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QFont bold = dialog.font();
        bold.setBold(true);
        // The title bar's height is used as the width of one title-bar button. The minimum width
        // must hold the bold title plus three such buttons. For example, a 250 px title and a
        // height of 20 need at least 310 px.
        const int button = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY(dialog.minimumWidth() >=
                QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 3 * button);
        QVERIFY(dialog.width() >= dialog.minimumWidth());
        // WidgetFit lists each text that does not fit its widget; the failure message shows them
        // one per line.
        const QStringList cut = WidgetFit::cutTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void everyMessageIsTranslated() {
        QString error;
        const QList<Message> messages = readCatalogue(
            QStringLiteral(REELBOX_TEST_DATA "/../../translations/reelbox_de.ts"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty catalogue would pass the loop below without checking anything.
        QVERIFY(!messages.isEmpty());
        for (const Message& m : messages) {
            // Names the context and source in any failure, so the faulty entry can be found.
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(m.source) == placeholders(m.translation), qPrintable(where));
            // Line breaks must match in number; a two-line source needs a two-line translation.
            QVERIFY2(m.source.count(u'\n') == m.translation.count(u'\n'), qPrintable(where));
        }
    }
};

REELBOX_LANGUAGE_TEST_MAIN(GermanTest)

#include "tst_german.moc"
