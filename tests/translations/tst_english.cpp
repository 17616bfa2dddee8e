// Under the C locale the program shows its English texts exactly.
#include "LanguageChecks.h"

namespace {
// Expected English text for each caption and message that LanguageChecks compares against the
// window. A changed source string in the program must change here too. The ampersand marks each
// access key; for example "&File" gives F.
ShownTexts english() {
    ShownTexts t;
    t.caption = QStringLiteral("Reelbox - Your Handy Film Shelf");
    t.fileMenu = QStringLiteral("&File");
    t.newDVD = QStringLiteral("&New DVD");
    t.deleteDisc = QStringLiteral("Delete DVD");
    t.about = QStringLiteral("&About");
    t.newButton = QStringLiteral("New DVD");
    t.titleLabel = QStringLiteral("Title");
    t.reviewLabel = QStringLiteral("User Review");
    t.purchasedLabel = QStringLiteral("Date Purchased");
    t.tabs = QStringList{"General", "DVD Cover and Summary", "Audio / Video", "Features"};
    t.firstTabTip = QStringLiteral("Click to see the general properties of this DVD");
    t.genreSortTip = QStringLiteral("Click to see a list sorted by genre");
    t.runningTimeTip =
        QStringLiteral("Should be of the form hh:mm:ss, anything else will be rejected");
    t.deleteQuestion = QStringLiteral(
        "Delete \"Heat\" and its covers? This can be undone with Edit > Undo.");
    t.deleteCaption = QStringLiteral("Deletion Warning");
    t.refusedCost = QStringLiteral("Cost must be a number");
    return t;
}
} // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    // Under the C locale no language is recorded. Asking installTranslations for British English
    // also installs nothing and returns an empty string, so the program shows its source strings
    // unchanged.
    void nothingIsInstalled() {
        QCOMPARE(installedLanguage(), QString());
        QCOMPARE(
            installTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("en_GB"))),
            QString());
    }

    void windowShowsEnglish() {
        qint32 id = 0;
        Prompts prompts;
        LanguageChecks open(id);
        // LanguageChecks opens the program window; the test stops here if that failed, before the
        // window is dereferenced.
        QVERIFY(open.window);
        LanguageChecks::compareCaptions(*open.window, english());
        // The message boxes are checked through prompts, which takes the place of real dialogs.
        LanguageChecks::compareMessages(*open.window, prompts, english());
    }

    // Runs the shared check that access keys are unique; its result does not depend on the texts
    // listed above.
    void accessKeysAreUniqueInEveryMenuAndWindow() { LanguageChecks::verifyAccessKeysUnique(); }
};

REELBOX_LANGUAGE_TEST_MAIN(EnglishTest)

#include "tst_english.moc"
