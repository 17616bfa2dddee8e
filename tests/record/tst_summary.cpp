// The summary is stored as the focus leaves its box, exactly as typed.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace WindowDriver;

// init shows Alien's summary page before every slot, so each case starts with the old text in the
// box and the focus elsewhere.
class SummaryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void typedSummaryIsStoredWhenTheTabIsSwitched();
    void summaryKeepsLineBreaksAndAnyText();
    void emptiedSummaryIsStoredAsEmptyText();

private:
    QPlainTextEdit* summary() { return control<QPlainTextEdit>(m_window.get(), "txtSummary"); }
    void clickDisc(qint32 id) { WindowDriver::clickDisc(*m_window, id); }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // Row ids of the two DVDs, set again by init for each case.
    qint32 m_discId = 0, m_otherId = 0;
};

void SummaryTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_discId = m_folder->addDisc("Alien", {{"memSummary", "Old summary"}});
    m_otherId = m_folder->addDisc("Brazil", {{"memSummary", ""}});
    // startProgram can return no window, and QVERIFY then ends init before m_window is used.
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    clickDisc(m_discId);
    clickTab(*m_window, 1);
    QCOMPARE(summary()->toPlainText(), QStringLiteral("Old summary"));
}

void SummaryTest::typedSummaryIsStoredWhenTheTabIsSwitched() {
    click(summary());
    summary()->selectAll();
    QTest::keyClicks(summary(), "In space no one can hear you scream.");
    // Typing alone writes nothing, so the file still holds the old text.
    QCOMPARE(m_folder->column(m_discId, "memSummary").toString(), QStringLiteral("Old summary"));
    // Switching tab takes the focus from the box, and that stores the text.
    clickTab(*m_window, 0);
    QCOMPARE(m_folder->column(m_discId, "memSummary").toString(),
             QStringLiteral("In space no one can hear you scream."));
    // Leaving the DVD and clicking it again reloads the summary from the file.
    clickDisc(m_otherId);
    clickDisc(m_discId);
    clickTab(*m_window, 1);
    QCOMPARE(summary()->toPlainText(), QStringLiteral("In space no one can hear you scream."));
}

void SummaryTest::summaryKeepsLineBreaksAndAnyText() {
    const QString text =
        QString::fromUtf8("Première ligne\nΔεύτερη γραμμή 🎬\n\n'; DROP TABLE Discs; --");
    click(summary());
    // setPlainText replaces the text without key clicks. The click on btnFrontBack then takes the
    // focus, which is what stores it.
    summary()->setPlainText(text);
    click(control<QPushButton>(m_window.get(), "btnFrontBack"));
    // Accents, Greek, an emoji, blank lines, quotes and semicolons come back unchanged, and the
    // table still holds both rows.
    QCOMPARE(m_folder->column(m_discId, "memSummary").toString(), text);
    QCOMPARE(m_folder->discCount(), 2);
}

void SummaryTest::emptiedSummaryIsStoredAsEmptyText() {
    click(summary());
    summary()->selectAll();
    QTest::keyClick(summary(), Qt::Key_Delete);
    QTest::keyClick(summary(), Qt::Key_Tab);
    // An emptied box is stored as an empty string, not null.
    QCOMPARE(m_folder->column(m_discId, "memSummary"), QVariant(QString("")));
}

REELBOX_TEST_MAIN(SummaryTest)
#include "tst_summary.moc"
