// File > Print DVD List where no printer can be reached.
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "MainWindow.h"

#include <QAction>
#include <QPrinterInfo>
#include <QTemporaryDir>

class PrintNoPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void missingPrinterIsReportedAndTheProgramGoesOn();

private:
    // An empty temporary folder; the socket path inside it names nothing, so CUPS_SERVER points at
    // a server that cannot answer.
    QTemporaryDir m_nowhere;
};

// Before anything asks for printers: a print server that does not exist.
void PrintNoPrinterTest::initTestCase() {
    // Set before any printer lookup; clearing PRINTER and LPDEST removes the other ways to name a
    // default, and the check confirms Qt then finds none.
    qputenv("CUPS_SERVER", m_nowhere.filePath("no-cupsd.sock").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
}

void PrintNoPrinterTest::missingPrinterIsReportedAndTheProgramGoesOn() {
    ProgramFolder folder;
    folder.addDisc("Heat");
    Prompts prompts;
    auto window = startProgram(folder.path());
    QVERIFY(window);
    // Reset here so the last check shows that reporting the missing printer set no ending status.
    endedWithStatus() = -1;
    window->findChild<QAction*>(QStringLiteral("mnuPrintDVDList"))->trigger();
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(prompts.messages.first().text.contains(QStringLiteral("No printer")));
    QCOMPARE(prompts.messages.first().caption, QStringLiteral("Reelbox"));
    QCOMPARE(endedWithStatus(), -1);
}

REELBOX_TEST_MAIN(PrintNoPrinterTest)
#include "tst_printnoprinter.moc"
