// File > Import... through the real window: the file dialog and message
// boxes answered through the program's seams, the import's own dialogs
// worked by objectName from a handler of DialogSeam (no nested event loop).
#include "DialogSeam.h"
#include "DiscTree.h"
#include "FailingDisk.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace WindowDriver;

namespace {
// Title, genre, year, a column nobody knows, running time; line 3 is a DVD
// already there, line 5 has a running time that cannot be stored.
const QByteArray kCatalogue = "Title;Genre;Year;Barcode;Runtime\r\n"
                              "Brazil;comedy;1985;0123;142\r\n"
                              " ALIEN ;Action;;;117\r\n"
                              "Heat;Crime;1995;;170\r\n"
                              "Ronin;Action;1998;;a while\r\n";

template <typename T> T* inDialog(QDialog& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}
} // namespace

class ImportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importsACatalogueThroughTheDialogs();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void pendingEditIsCheckedFirst();
    void importsAnAccessTable();
    void cancelInTheProgressDialogWritesNothing();
    void reportSavedOnAFullDiskKeepsTheOldFile();

private:
    void workMappingDialog(QDialog& dialog);
    void workReportDialog(QDialog& dialog, const QString& reportPath);
    void workAccessDialog(QDialog& dialog);
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(m_folder->filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    void importFile(const QString& path) {
        m_prompts->choose(path);
        control<QAction>(m_window.get(), "mnuImport")->trigger();
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<frmMain> m_window;
    std::unique_ptr<Prompts> m_prompts;
    // The dialogs met, by objectName, each worked by the test's function.
    QStringList m_dialogs;
    std::function<int(QDialog&)> m_work;
    qint32 m_alien = 0;
};

void ImportCommandTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_alien = m_folder->addDisc("Alien", {{"lngGenre", 1}});
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    m_prompts = std::make_unique<Prompts>();
    m_dialogs.clear();
    m_work = [](QDialog& dialog) {
        if (QPushButton* import = dialog.findChild<QPushButton*>("btnImport"))
            import->click();
        return dialog.result();
    };
    DialogSeam::setHandler([this](QDialog& dialog) {
        m_dialogs.append(dialog.objectName());
        return m_work(dialog);
    });
}

void ImportCommandTest::cleanup() {
    DialogSeam::setHandler({});
    m_prompts.reset();
    m_window.reset();
    m_folder.reset();
}

// The mapping dialog as the catalogue above opens it, then worked and accepted.
void ImportCommandTest::workMappingDialog(QDialog& dialog) {
    auto* separator = inDialog<QComboBox>(dialog, "cboSeparator");
    auto* import = inDialog<QPushButton>(dialog, "btnImport");
    auto* preview = inDialog<QTableWidget>(dialog, "tblPreview");
    QCOMPARE(separator->currentData().toChar(), QChar(u';'));
    QCOMPARE(inDialog<QComboBox>(dialog, "cboEncoding")->currentText(), QStringLiteral("UTF-8"));
    QVERIFY(inDialog<QCheckBox>(dialog, "chkFirstLineNames")->isChecked());
    QCOMPARE(inDialog<QComboBox>(dialog, "cboMapping1")->currentData().toString(),
             QStringLiteral("strTitle"));
    QCOMPARE(inDialog<QComboBox>(dialog, "cboMapping4")->currentText(), QStringLiteral("(skip)"));
    QCOMPARE(inDialog<QComboBox>(dialog, "cboMapping5")->currentData().toString(),
             QStringLiteral("intRunningTime"));
    // Values as they will be stored; the one that cannot be, marked with its reason.
    QCOMPARE(preview->rowCount(), 4);
    QCOMPARE(preview->columnCount(), 4);
    QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("Comedy"));
    QCOMPARE(preview->item(2, 1)->toolTip(), QStringLiteral("'Crime' is not in the list Genres."));
    QVERIFY(preview->item(3, 3)->toolTip().contains("'a while' is not a running time"));
    QCOMPARE(preview->verticalHeaderItem(3)->text(), QStringLiteral("5"));
    // Another separator gives one column and no title: nothing to import.
    separator->setCurrentIndex(separator->findData(QChar(u',')));
    QVERIFY(!import->isEnabled());
    separator->setCurrentIndex(separator->findData(QChar(u';')));
    QVERIFY(import->isEnabled());
    import->click();
}

void ImportCommandTest::workReportDialog(QDialog& dialog, const QString& reportPath) {
    QCOMPARE(inDialog<QLabel>(dialog, "lblImported")->text(), QStringLiteral("2 DVDs imported."));
    m_prompts->choose(reportPath);
    inDialog<QPushButton>(dialog, "btnSaveReport")->click();
    inDialog<QPushButton>(dialog, "btnClose")->click();
}

void ImportCommandTest::importsACatalogueThroughTheDialogs() {
    const QString source = writeFile("catalogue.csv", kCatalogue);
    const QString reportPath = m_folder->filePath("report.txt");
    QString reportText;
    m_work = [&](QDialog& dialog) {
        if (dialog.objectName() == "dlgImportReport") {
            reportText = inDialog<QPlainTextEdit>(dialog, "txtReport")->toPlainText();
            workReportDialog(dialog, reportPath);
        } else {
            workMappingDialog(dialog);
        }
        return dialog.result();
    };
    importFile(source);
    QCOMPARE(m_prompts->dialogs.size(), 2);
    QVERIFY(m_prompts->dialogs.first().filter.contains("*.csv *.tsv *.txt"));
    QVERIFY(m_prompts->dialogs.first().filter.contains("*.mdb *.accdb"));
    QCOMPARE(m_dialogs, (QStringList{"dlgImportMapping", "dlgImportReport"}));
    QVERIFY(m_prompts->messages.isEmpty());
    QCOMPARE(m_folder->discCount(), 3);
    const qint32 crime =
        m_folder->scalar("SELECT lngGenre FROM Genres WHERE strGenre = 'Crime'").toInt();
    QVERIFY(crime > 7);
    QCOMPARE(m_folder->scalar("SELECT lngGenre FROM Discs WHERE strTitle = 'Heat'").toInt(), crime);
    QCOMPARE(m_folder->scalar("SELECT intRunningTime FROM Discs WHERE strTitle = 'Brazil'").toInt(),
             142 * 60);
    QVERIFY(nodeTexts(m_window->controls().treDiscs).contains("Heat"));
    QVERIFY(nodeTexts(m_window->controls().treDiscs).contains("Brazil"));
    QVERIFY(reportText.contains("Line 3: A DVD titled 'ALIEN' is already in the collection."));
    QVERIFY(reportText.contains("Line 5: Running Time: 'a while'"));
    QFile saved(reportPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), reportText);
    // The new genre is in the list of the page.
    QVERIFY(control<QComboBox>(m_window.get(), "cboGenre")->findText("Crime") >= 0);
}

void ImportCommandTest::badInputWritesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("dialogs");
    QByteArray lateFault = "Title,Year\n";
    for (int i = 1; i <= 40; ++i)
        lateFault += "Film " + QByteArray::number(i) + ",1999\n";
    lateFault += "Too,many,fields\n";
    const QStringList none;
    QTest::newRow("empty") << QByteArray() << "is empty" << none;
    QTest::newRow("binary") << QByteArray("Title\nA\0B\n", 10) << "binary data" << none;
    QTest::newRow("too many fields in the preview")
        << QByteArray("Title,Year\nA,1999\nB,1,2\n") << "" << QStringList{"dlgImportMapping"};
    QTest::newRow("too many fields later")
        << lateFault << "Line 42 of the file" << QStringList{"dlgImportMapping"};
}

void ImportCommandTest::badInputWritesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(QStringList, dialogs);
    const QString source = writeFile("bad.csv", content);
    QString problem;
    m_work = [&](QDialog& dialog) {
        problem = inDialog<QLabel>(dialog, "lblProblem")->text();
        inDialog<QPushButton>(dialog, "btnImport")->click(); // does nothing when disabled
        return dialog.result();
    };
    const quint32 changes = m_folder->fileChangeCounter();
    importFile(source);
    QCOMPARE(m_dialogs, dialogs);
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(m_folder->discCount(), 1);
    if (reason.isEmpty()) { // refused in the dialog, which names the file
        QVERIFY2(problem.contains("has 3 fields") && problem.contains(source), qPrintable(problem));
        QVERIFY(m_prompts->messages.isEmpty());
        return;
    }
    QCOMPARE(m_prompts->messages.size(), 1);
    const QString message = m_prompts->messages.first().text;
    QVERIFY2(message.contains(reason) && message.contains(source), qPrintable(message));
}

void ImportCommandTest::pendingEditIsCheckedFirst() {
    clickDisc(*m_window, m_alien);
    clickTab(*m_window, 2);
    auto* runningTime = control<QLineEdit>(m_window.get(), "txtRunningTime");
    click(runningTime);
    typeInto(runningTime, "abc");
    importFile(writeFile("catalogue.csv", kCatalogue));
    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY(m_prompts->dialogs.isEmpty());
    QVERIFY(m_dialogs.isEmpty());
    QCOMPARE(m_folder->discCount(), 1);
}

void ImportCommandTest::workAccessDialog(QDialog& dialog) {
    auto* tables = inDialog<QListWidget>(dialog, "lstTables");
    QStringList names;
    for (int i = 0; i < tables->count(); ++i)
        names << tables->item(i)->text();
    QVERIFY2(names.contains("Table1 (rows: 2)"), qPrintable(names.join(", ")));
    tables->setCurrentItem(tables->findItems("Table1 (rows: 2)", Qt::MatchExactly).first());
    auto* import = inDialog<QPushButton>(dialog, "btnImport");
    QVERIFY(!import->isEnabled()); // no column is named like a title
    auto* first = inDialog<QComboBox>(dialog, "cboMapping1");
    first->setCurrentIndex(first->findData(QStringLiteral("strTitle")));
    QCOMPARE(inDialog<QTableWidget>(dialog, "tblPreview")->rowCount(), 2);
    import->click();
}

void ImportCommandTest::importsAnAccessTable() {
    m_work = [this](QDialog& dialog) {
        if (dialog.objectName() == "dlgImportMapping")
            workAccessDialog(dialog);
        else
            inDialog<QPushButton>(dialog, "btnClose")->click();
        return dialog.result();
    };
    importFile(QStringLiteral(REELBOX_TEST_DATA "/access/mdbreader_test_V2010_ace14.accdb"));
    QCOMPARE(m_dialogs, (QStringList{"dlgImportMapping", "dlgImportReport"}));
    QVERIFY(m_prompts->messages.isEmpty());
    QCOMPARE(m_folder->discCount(), 3);
    QCOMPARE(
        m_folder->scalar("SELECT count(*) FROM Discs WHERE strTitle IN ('a', 'abcdefg')").toInt(),
        2);
}

void ImportCommandTest::cancelInTheProgressDialogWritesNothing() {
    QByteArray catalogue = "Title,Genre\n";
    for (int i = 1; i <= 3000; ++i)
        catalogue += "Film " + QByteArray::number(i) + ",Genre " + QByteArray::number(i) + "\n";
    const QString source = writeFile("large.csv", catalogue);
    int shown = 0;
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, this, [&] {
        auto* progress = m_window->findChild<QProgressDialog*>("dlgImportProgress");
        if (progress && progress->isVisible()) {
            ++shown;
            progress->cancel();
        }
    });
    canceller.start(0);
    const quint32 changes = m_folder->fileChangeCounter();
    importFile(source);
    QCOMPARE(shown, 1);
    QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
    QCOMPARE(m_prompts->texts(), QStringList{"The import was cancelled; nothing was imported."});
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(m_folder->discCount(), 1);
    QCOMPARE(m_folder->scalar("SELECT count(*) FROM Genres").toInt(), 4);
}

// Save Report on a full disk: one message, and the report saved there
// before is left as it was.
void ImportCommandTest::reportSavedOnAFullDiskKeepsTheOldFile() {
    const QByteArray before("the report of an earlier import");
    const QString reportPath = writeFile("report.txt", before);
    m_work = [&](QDialog& dialog) {
        if (dialog.objectName() == "dlgImportReport") {
            m_prompts->choose(reportPath);
            const FullDisk full;
            inDialog<QPushButton>(dialog, "btnSaveReport")->click();
        } else if (QPushButton* import = dialog.findChild<QPushButton*>("btnImport")) {
            import->click();
        }
        return dialog.result();
    };
    importFile(writeFile("catalogue.csv", "Title\nHeat\n"));
    QCOMPARE(m_folder->discCount(), 2);
    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY2(m_prompts->messages.first().text.contains("could not be saved"),
             qPrintable(m_prompts->messages.first().text));
    QFile saved(reportPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), before);
}

REELBOX_TEST_MAIN(ImportCommandTest)
#include "tst_importcommand.moc"
