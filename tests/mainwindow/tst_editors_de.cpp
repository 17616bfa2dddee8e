// The editors under German regional settings: the program reads what it shows.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QLineEdit>

using namespace WindowDriver;

// Drives the real main window under the German settings set in main: each shown text must read
// back unchanged, and each typed text is either stored or refused with a message.
class GermanEditorsTest : public QObject {
    Q_OBJECT

private slots:
    void shownTextsReadBack();
    void typedTexts_data();
    void typedTexts();

private:
    // One opened program per test: a folder holding one DVD, the prompts the program raises, its
    // window, and that DVD's id.
    struct Open {
        ProgramFolder folder;
        Prompts prompts;
        std::unique_ptr<MainWindow> window;
        qint32 id = 0;
    };
    // Adds the DVD with the given columns before the program starts, so the window reads it at
    // start, then opens it through its tree node. Returns false if the program did not start, the
    // window was not exposed, or the click did not make that DVD the current one.
    static bool open(Open& o, const QVariantMap& columns) {
        o.id = o.folder.addDisc("Heat", columns);
        o.window = startProgram(o.folder.path());
        if (!o.window)
            return false;
        o.window->show();
        if (!QTest::qWaitForWindowExposed(o.window.get()))
            return false;
        DiscTree* tree = o.window->controls().tree;
        clickTreeNode(tree, tree->nodes().find("Node_" + QString::number(o.id)));
        return o.window->global().currentDisc->id() == o.id;
    }
};

void GermanEditorsTest::shownTextsReadBack() {
    Open o;
    QVERIFY(open(
        o, {{"curCost", 12345600}, {"datDatePurchased", 45366.75}, {"datMovieYear", 36161.0}}));
    // Each box with the text it must show and the column behind it. A cost of 12345600 shows as
    // 1234,56, so costs are kept in ten-thousandths, and the day value 45366.75 shows its
    // three-quarter day as 18:00:00.
    const struct {
        const char *box, *shown, *column;
    } boxes[] = {{"txtCost", "€ 1234,56", "curCost"},
                 {"txtDatePurchased", "15.03.2024 18:00:00", "datDatePurchased"},
                 {"txtMovieYear", "1999", "datMovieYear"}};
    for (const auto& box : boxes) {
        auto* editor = control<QLineEdit>(o.window.get(), box.box);
        QCOMPARE(editor->text(), QString::fromUtf8(box.shown));
        const QVariant before = o.folder.column(o.id, box.column);
        // Entering the box and leaving it for the studio box makes the program read the shown text
        // back; that must raise no message and leave the stored value as it was.
        click(editor);
        click(control<QWidget>(o.window.get(), "txtStudio"));
        QVERIFY(o.prompts.messages.isEmpty());
        QCOMPARE(o.folder.column(o.id, box.column), before);
    }
}

// Each row is a box, the text typed into it, the column behind it and what that column must then
// hold. "12.34.5" is refused because the point groups thousands here, and "3/15/2024" because the
// day comes first.
void GermanEditorsTest::typedTexts_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::newRow("cost grouped") << "txtCost"
                                  << "1.234,5 €"
                                  << "curCost"
                                  << "12345000";
    QTest::newRow("cost with a point") << "txtCost"
                                       << "12.34.5"
                                       << "curCost"
                                       << "";
    QTest::newRow("date") << "txtDatePurchased"
                          << "15.03.24"
                          << "datDatePurchased"
                          << "45366";
    QTest::newRow("date month first") << "txtDatePurchased"
                                      << "3/15/2024"
                                      << "datDatePurchased"
                                      << "";
    QTest::newRow("running time 1,5 hours") << "txtRunningTime"
                                            << "1,5"
                                            << "intRunningTime"
                                            << "7200";
}

void GermanEditorsTest::typedTexts() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    Open o;
    QVERIFY(open(o, {}));
    auto* editor = control<QLineEdit>(o.window.get(), box);
    // Selecting all makes the typed text replace what the box shows.
    click(editor);
    editor->selectAll();
    for (const QChar ch : text) // typed one by one: keyClicks knows no "€"
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    click(control<QWidget>(o.window.get(), "txtStudio"));
    // A refused text must raise a message and an accepted one none; only an accepted one is then
    // compared with the column.
    QCOMPARE(o.prompts.messages.isEmpty(), !stored.isEmpty());
    if (!stored.isEmpty())
        QCOMPARE(o.folder.column(o.id, column).toString(), stored);
}

// The regional settings are read once, so they are set before the program starts.
int main(int argc, char** argv) {
    // Set before the application object is made, so its regional settings are German.
    qputenv("LC_ALL", "de_DE.UTF-8");
    const QTemporaryDir settingsFolder; // never the user's own settings
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
    ReelboxApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The end handler records the status, which each test can then read through endedWithStatus().
    FatalError::setEndHandler([](int status) { endedWithStatus() = status; });
    GermanEditorsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editors_de.moc"
