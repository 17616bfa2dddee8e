// Hostile input in the text boxes: it is stored exactly as the box holds it,
// or refused with the box's message; nothing else is stored.
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace WindowDriver;

namespace {
QString everyPlane() {
    QString text = QStringLiteral("Aé€");
    // Each code point added here lies outside the Basic Multilingual Plane, so QString holds it as
    // a surrogate pair; a box or store that splits or drops pairs would no longer give back the
    // same text.
    for (char32_t code : {U'\U0001F3AC', U'\U00020000', U'\U00030001', U'\U000E0041', U'\U000F0000', U'\U0010FFFD'})
        text += QString::fromUcs4(&code, 1);
    return text;
}
} // namespace

class EditorInputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The window is destroyed before the folder it was started on, so the folder still exists
    // while the window shuts down.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void textIsStoredExactly_data();
    void textIsStoredExactly();
    void numbersPastTheirLimitsAreRefused_data();
    void numbersPastTheirLimitsAreRefused();
    void overlongTitleIsRefused();

private:
    // Puts the text in the box as a paste would and clicks elsewhere.
    void enterAndLeave(const QString& boxName, const QString& shownText) {
        // insert() replaces the selection in one step, as a paste does, rather than key by key; a
        // QLineEdit applies its length limit to inserted text, which is why callers compare
        // against what the box holds.
        auto* box = control<QLineEdit>(m_window.get(), boxName);
        click(box);
        box->selectAll();
        box->insert(shownText);
        // Focus must move to a different box for the leave check to run, so the studio box leaves
        // to the director box and every other box leaves to the studio box.
        click(control<QLineEdit>(m_window.get(),
                                 boxName == "txtStudio" ? "txtDirector" : "txtStudio"));
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    qint32 m_discId = 0;
};

void EditorInputTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    // The disc is seeded with an empty summary, a cost and a ratio so that the numeric rows have
    // known stored values to compare against.
    m_discId = m_folder->addDisc("Alien", {{"memSummary", ""}, {"curCost", 10000}, {"dblRatio", 1.85}});
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    // Opening the disc fills the editor boxes; without this step there would be no current record
    // for an edit to go to.
    clickDisc(*m_window, m_discId);
}

void EditorInputTest::textIsStoredExactly_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    // The 100,000-character text is longer than any box is expected to hold, so it tests that a
    // cut-down text is stored as shown, not as typed.
    const QStringList texts = {"", "   ", everyPlane(), QStringLiteral("tab\there, bell\x07, del\x7f"),
                               "'; DROP TABLE Discs; --", "\"quoted\" 'single' `back` %_\\", QString(100000, u'x')};
    const QStringList names = {"empty", "blanks", "every plane", "control characters", "SQL", "quotes", "100,000"};
    for (int i = 0; i < texts.size(); ++i) {
        QTest::addRow("studio, %s", qPrintable(names[i])) << "txtStudio" << "strStudio" << texts[i];
        QTest::addRow("location, %s", qPrintable(names[i])) << "txtLocationPurchased" << "strLocationPurchased" << texts[i];
    }
    // The title takes only these two rows because an overlong title is refused, which
    // overlongTitleIsRefused covers.
    QTest::newRow("title, every plane") << "txtTitle" << "strTitle" << everyPlane();
    QTest::newRow("title, SQL") << "txtTitle" << "strTitle" << "Robert'); DROP TABLE Discs;--";
}

void EditorInputTest::textIsStoredExactly() {
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(QString, text);
    Prompts prompts;
    enterAndLeave(box, text);
    QVERIFY(prompts.messages.isEmpty());
    // The box may have cut the text at its length limit, so the stored value is compared with what
    // the box holds, and that must be a prefix of what was entered.
    const QString held = control<QLineEdit>(m_window.get(), box)->text();
    QVERIFY(text.startsWith(held));
    QCOMPARE(m_folder->column(m_discId, column).toString(), held);
    // Injection-like texts must neither add nor remove rows.
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(endedWithStatus(), -1);
}

void EditorInputTest::numbersPastTheirLimitsAreRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("cost past the money range") << "txtCost" << "922337203685478" << "Cost must be a number";
    QTest::newRow("cost 1e300") << "txtCost" << "1e300" << "Cost must be a number";
    QTest::newRow("ratio past a double") << "txtRatio" << "1e309" << "Ratio must be a number";
    QTest::newRow("ratio nan") << "txtRatio" << "nan" << "Ratio must be a number";
    QTest::newRow("year 10000") << "txtMovieYear" << "10000" << "Movie year must be a year";
    // A control character after a digit must not be skipped while the number is parsed.
    QTest::newRow("cost with controls") << "txtCost" << QStringLiteral("1\x01") << "Cost must be a number";
}

void EditorInputTest::numbersPastTheirLimitsAreRefused() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // The ratio box sits on tab 2, so that page must be shown before the box can be clicked.
    if (box == "txtRatio")
        clickTab(*m_window, 2);
    // The whole row is captured before the edit, so any column written by a refused edit will fail
    // the comparison at the end.
    const QVariantMap before = m_folder->row(m_discId);
    Prompts prompts;
    auto* editor = control<QLineEdit>(m_window.get(), box);
    click(editor);
    editor->selectAll();
    editor->insert(text);
    // Tab moves focus away and so triggers the leave check; a refused value must stop that move.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(prompts.texts(), QStringList{message});
    // After a refusal the focus stays in the refused box so the user can correct it.
    QCOMPARE(m_window->focusWidget(), editor);
    QCOMPARE(m_folder->row(m_discId), before);
}

void EditorInputTest::overlongTitleIsRefused() {
    Prompts prompts;
    auto* title = control<QLineEdit>(m_window.get(), "txtTitle");
    click(title);
    title->selectAll();
    title->insert(QString(100000, u'y'));
    click(control<QLineEdit>(m_window.get(), "txtStudio"));
    QCOMPARE(prompts.texts(), QStringList{"Cannot update, DVD Title must have more than 1 character and less than "
                                          "150 characters"});
    // The stored title keeps the name the disc was added with.
    QCOMPARE(m_folder->column(m_discId, "strTitle").toString(), QStringLiteral("Alien"));
}

REELBOX_TEST_MAIN(EditorInputTest)
#include "tst_editorinput.moc"
