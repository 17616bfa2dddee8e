// Another program sharing the collection file: no lost update, and a short
// write lock is waited for.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <sqlite3.h>

using namespace WindowDriver;

// Each test runs against a fresh ProgramFolder that holds Alien and Brazil and a started
// MainWindow showing Alien. The folder also plays the other program, changing the database file
// directly while the window has it open.
class SecondProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The window is reset first, reversing the order init builds them in, since the window was
    // started on the folder's path.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void writeAfterAnotherProgramsChangeEndsTheProgram_data();
    void writeAfterAnotherProgramsChangeEndsTheProgram();
    void writeWaitsForAShortLockOfAnotherProcess();
    void pictureWriteKeepsAnotherProgramsOtherChanges();

private:
    // Makes the window write lngCaseType. The click opens the drop-down, Escape closes it, and
    // Down on the focused combo moves to the next entry, so Alien's 1 becomes the 2 that
    // writeWaitsForAShortLockOfAnotherProcess checks for.
    void pickNextCaseType() {
        auto* caseType = control<QComboBox>(m_window.get(), "cboCaseType");
        click(caseType);
        // Escape goes to the popup when the click opened one, or else to the combo, so no list is
        // left open when Down is sent.
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : caseType, Qt::Key_Escape);
        caseType->setFocus();
        QTest::keyClick(caseType, Qt::Key_Down);
    }
    // Makes the window write binFrontImage: a 40 by 30 blue JPEG is saved as chosen.jpg in the
    // folder, tab 1 is shown and the Load Picture button is clicked.
    void loadFrontPicture(Prompts& prompts) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "jpeg");
        QFile file(m_folder->filePath("chosen.jpg"));
        // A failing QVERIFY returns from this helper only; the calling test is marked failed but
        // carries on.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
        file.close();
        clickTab(*m_window, 1);
        // The answer is queued before the click, because the file dialog is asked for during the
        // click.
        prompts.choose(file.fileName());
        click(control<QPushButton>(m_window.get(), "btnLoadPicture"));
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    qint32 m_discId = 0;
};

void SecondProgramTest::init() {
    // -1 marks a program that has not ended; the tests compare against it after each edit.
    endedWithStatus() = -1;
    m_folder = std::make_unique<ProgramFolder>();
    // Alien's front and back pictures are the single bytes f and b, so any change to either is
    // easy to tell apart.
    m_discId = m_folder->addDisc("Alien", {{"lngCaseType", 1}, {"memSummary", ""}, {"binFrontImage", QByteArray("f")},
                                          {"binBackImage", QByteArray("b")}});
    m_folder->addDisc("Brazil", {{"memSummary", ""}});
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    clickDisc(*m_window, m_discId);
}

// Each row is the SQL the other program runs before the window's edit, plus whether that edit is a
// picture load or a case type change.
void SecondProgramTest::writeAfterAnotherProgramsChangeEndsTheProgram_data() {
    QTest::addColumn<QString>("otherProgram");
    QTest::addColumn<bool>("writePicture");
    QTest::newRow("changed the same column")
        << "UPDATE Discs SET lngCaseType=2 WHERE strTitle='Alien'" << false;
    QTest::newRow("deleted the row") << "DELETE FROM Discs WHERE strTitle='Alien'" << false;
    QTest::newRow("changed the picture")
        << "UPDATE Discs SET binFrontImage=x'0102' WHERE strTitle='Alien'" << true;
    // 'g' has the same one-byte length as the 'f' stored by init, so only the content tells this
    // picture from the old one.
    QTest::newRow("changed the picture, same size")
        << "UPDATE Discs SET binFrontImage='g' WHERE strTitle='Alien'" << true;
    QTest::newRow("emptied the picture")
        << "UPDATE Discs SET binFrontImage=NULL WHERE strTitle='Alien'" << true;
    QTest::newRow("deleted the row, picture") << "DELETE FROM Discs WHERE strTitle='Alien'" << true;
}

void SecondProgramTest::writeAfterAnotherProgramsChangeEndsTheProgram() {
    QFETCH(QString, otherProgram);
    QFETCH(bool, writePicture);
    m_folder->exec(otherProgram);
    // These snapshots are taken after the other program's change, so the window's refused write
    // must leave exactly them behind.
    const QVariantMap before = m_folder->row(m_discId);
    const QVariant pictureBefore = m_folder->column(m_discId, "binFrontImage");
    Prompts prompts;
    if (writePicture)
        loadFrontPicture(prompts);
    else
        pickNextCaseType();
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().text.contains("another program"),
             qPrintable(prompts.messages.first().text));
    QCOMPARE(endedWithStatus(), 1);
    QCOMPARE(m_folder->row(m_discId), before);
    QCOMPARE(m_folder->column(m_discId, "binFrontImage"), pictureBefore);
}

// The other program changes columns other than the front picture; loading a front picture must
// then write just that column, with no message and without ending the program.
void SecondProgramTest::pictureWriteKeepsAnotherProgramsOtherChanges() {
    m_folder->exec(
        "UPDATE Discs SET binBackImage=x'0102', strStudio='Other' WHERE strTitle='Alien'");
    Prompts prompts;
    loadFrontPicture(prompts);
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(endedWithStatus(), -1);
    // Reads back the chosen.jpg that loadFrontPicture wrote, so the stored blob is compared byte
    // for byte.
    QCOMPARE(m_folder->column(m_discId, "binFrontImage").toByteArray(), [this] {
        QFile file(m_folder->filePath("chosen.jpg"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }());
    QCOMPARE(m_folder->column(m_discId, "binBackImage").toByteArray(), QByteArray("\x01\x02"));
    QCOMPARE(m_folder->column(m_discId, "strStudio").toString(), QStringLiteral("Other"));
}

void SecondProgramTest::writeWaitsForAShortLockOfAnotherProcess() {
    QProcess other;
    // A separate sqlite3 shell takes the write lock with BEGIN IMMEDIATE and updates Brazil. It
    // then sleeps one second inside the transaction before COMMIT lets go.
    other.start("sqlite3", {m_folder->databasePath()});
    QVERIFY(other.waitForStarted());
    other.write("BEGIN IMMEDIATE;\nUPDATE Discs SET strStudio='Other' WHERE strTitle='Brazil';\n"
                ".shell sleep 1\nCOMMIT;\n");
    // Closing stdin gives the shell end of input, so it quits after COMMIT and waitForFinished can
    // return.
    other.closeWriteChannel();
    // Wait until the other process holds its write lock.
    sqlite3* probe = nullptr;
    sqlite3_open(m_folder->databasePath().toUtf8().constData(), &probe);
    // Polls for up to 5000 ms. SQLITE_BUSY on BEGIN IMMEDIATE means the shell holds the lock. A
    // BEGIN that succeeds is rolled back, and the comma operator then yields false, so the probe
    // never keeps a lock of its own.
    QTRY_VERIFY_WITH_TIMEOUT(sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_BUSY ||
                                 (sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr), false),
                             5000);
    sqlite3_close(probe);

    Prompts prompts;
    // This write meets the held lock and must wait rather than fail. So no message appears, the
    // program does not end, and both the window's case type and the shell's studio end up stored.
    pickNextCaseType();
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(endedWithStatus(), -1);
    QVERIFY(other.waitForFinished());
    QCOMPARE(m_folder->column(m_discId, "lngCaseType").toInt(), 2);
    QCOMPARE(m_folder->scalar("SELECT strStudio FROM Discs WHERE strTitle='Brazil'").toString(), QStringLiteral("Other"));
}

REELBOX_TEST_MAIN(SecondProgramTest)
#include "tst_secondprogram.moc"
