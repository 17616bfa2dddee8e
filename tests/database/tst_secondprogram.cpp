// Another program sharing the collection file: no lost update, and a short
// write lock is waited for.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <sqlite3.h>

using namespace WindowDriver;

class SecondProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void writeAfterAnotherProgramsChangeEndsTheProgram_data();
    void writeAfterAnotherProgramsChangeEndsTheProgram();
    void writeWaitsForAShortLockOfAnotherProcess();

private:
    void pickNextCaseType() {
        auto* caseType = control<QComboBox>(m_window.get(), "cboCaseType");
        click(caseType);
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : caseType, Qt::Key_Escape);
        caseType->setFocus();
        QTest::keyClick(caseType, Qt::Key_Down);
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<frmMain> m_window;
    qint32 m_lngID = 0;
};

void SecondProgramTest::init() {
    endedWithStatus() = -1;
    m_folder = std::make_unique<ProgramFolder>();
    m_lngID = m_folder->addDisc("Alien", {{"lngCaseType", 1}, {"memSummary", ""}, {"binFrontImage", QByteArray("f")},
                                          {"binBackImage", QByteArray("b")}});
    m_folder->addDisc("Brazil", {{"memSummary", ""}});
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    clickDisc(*m_window, m_lngID);
}

void SecondProgramTest::writeAfterAnotherProgramsChangeEndsTheProgram_data() {
    QTest::addColumn<QString>("otherProgram");
    QTest::newRow("changed the same column") << "UPDATE Discs SET lngCaseType=2 WHERE strTitle='Alien'";
    QTest::newRow("deleted the row") << "DELETE FROM Discs WHERE strTitle='Alien'";
}

void SecondProgramTest::writeAfterAnotherProgramsChangeEndsTheProgram() {
    QFETCH(QString, otherProgram);
    m_folder->exec(otherProgram);
    const QVariantMap before = m_folder->row(m_lngID);
    Prompts prompts;
    pickNextCaseType();
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().strText.contains("another program"), qPrintable(prompts.messages.first().strText));
    QCOMPARE(endedWithStatus(), 1);
    QCOMPARE(m_folder->row(m_lngID), before);
}

void SecondProgramTest::writeWaitsForAShortLockOfAnotherProcess() {
    QProcess other;
    other.start("sqlite3", {m_folder->databasePath()});
    QVERIFY(other.waitForStarted());
    other.write("BEGIN IMMEDIATE;\nUPDATE Discs SET strStudio='Other' WHERE strTitle='Brazil';\n"
                ".shell sleep 1\nCOMMIT;\n");
    other.closeWriteChannel();
    // Wait until the other process holds its write lock.
    sqlite3* probe = nullptr;
    sqlite3_open(m_folder->databasePath().toUtf8().constData(), &probe);
    QTRY_VERIFY_WITH_TIMEOUT(sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_BUSY ||
                                 (sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr), false),
                             5000);
    sqlite3_close(probe);

    Prompts prompts;
    pickNextCaseType();
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(endedWithStatus(), -1);
    QVERIFY(other.waitForFinished());
    QCOMPARE(m_folder->column(m_lngID, "lngCaseType").toInt(), 2);
    QCOMPARE(m_folder->scalar("SELECT strStudio FROM Discs WHERE strTitle='Brazil'").toString(), QStringLiteral("Other"));
}

REELBOX_TEST_MAIN(SecondProgramTest)
#include "tst_secondprogram.moc"
