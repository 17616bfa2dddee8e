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

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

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

QComboBox* mappingBox(QDialog& dialog, int column) {
    return inDialog<QComboBox>(dialog, qPrintable(QStringLiteral("cboMapping%1").arg(column)));
}

// The field of every column as the dialog shows it.
QStringList shownMapping(QDialog& dialog) {
    QStringList fields;
    for (int i = 1; dialog.findChild<QComboBox*>(QStringLiteral("cboMapping%1").arg(i)); ++i)
        fields << mappingBox(dialog, i)->currentData().toString();
    return fields;
}

void showDialog(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// One step of the wheel at a point of the dialog, as the windowing system
// delivers it: to the window, then to the control under it and its parents.
void turnWheel(QDialog& dialog, QPoint point) {
    QWheelEvent wheel(point, dialog.mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel); // sendEvent() would take it for the program's own
    qApp->notify(dialog.windowHandle(), &wheel);
    QCoreApplication::processEvents();
}

QPoint centreOf(QDialog& dialog, QWidget* control) {
    return control->mapTo(&dialog, control->rect().center());
}

// Works the mapping dialog (accepted when the work clicks Import); any
// other dialog is closed as it is.
std::function<int(QDialog&)> onMapping(std::function<void(QDialog&)> work) {
    return [work](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("dlgImportMapping"))
            work(dialog);
        return dialog.result();
    };
}

// A catalogue of a title, a genre and more columns than the mapping area shows.
QByteArray wideCatalogue(int extraColumns) {
    QByteArray header = "Title,Genre";
    QByteArray row = "Brazil,Comedy";
    for (int i = 1; i <= extraColumns; ++i) {
        header += ",Extra " + QByteArray::number(i);
        row += ",";
    }
    return header + "\n" + row + "\n";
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
    void wheelTurnsOnlyTheFocusedMappingList();
    void mappingAreaGrowsWithTheDialog();
    void fieldChosenTwiceMovesIt_data();
    void fieldChosenTwiceMovesIt();
    void headerRowsMapTo_data();
    void headerRowsMapTo();
    void scoresBecomeStarsAndCertificatesAgeRatings_data();
    void scoresBecomeStarsAndCertificatesAgeRatings();
    void columnLimit_data();
    void columnLimit();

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
    // Another separator gives one column.
    separator->setCurrentIndex(separator->findData(QChar(u',')));
    QCOMPARE(shownMapping(dialog).size(), 1);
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
    // Beyond the rows the dialog reads to match the columns.
    for (int i = 1; i <= 150; ++i)
        lateFault += "Film " + QByteArray::number(i) + ",1999\n";
    lateFault += "Too,many,fields\n";
    const QStringList none;
    QTest::newRow("empty") << QByteArray() << "is empty" << none;
    QTest::newRow("binary") << QByteArray("Title\nA\0B\n", 10) << "binary data" << none;
    QTest::newRow("too many fields in the preview")
        << QByteArray("Title,Year\nA,1999\nB,1,2\n") << "" << QStringList{"dlgImportMapping"};
    QTest::newRow("too many fields later")
        << lateFault << "Line 152 of the file" << QStringList{"dlgImportMapping"};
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
    // The columns A to I say nothing by their names: the first text is the
    // title, the dates (not all on 1 January) the purchase date, the currency the cost.
    QCOMPARE(shownMapping(dialog),
             (QStringList{"strTitle", "", "", "", "", "", "datDatePurchased", "curCost", ""}));
    QCOMPARE(inDialog<QTableWidget>(dialog, "tblPreview")->rowCount(), 2);
    inDialog<QPushButton>(dialog, "btnImport")->click();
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
    QCOMPARE(m_folder->scalar("SELECT curCost FROM Discs WHERE strTitle = 'abcdefg'").toLongLong(),
             35000);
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
// Over a list without the focus the wheel scrolls the columns and changes no
// field; over the focused one it turns through the fields.
void ImportCommandTest::wheelTurnsOnlyTheFocusedMappingList() {
    const QString source = writeFile("wide.csv", wideCatalogue(40));
    m_work = onMapping([](QDialog& dialog) {
        showDialog(dialog);
        auto* bar = inDialog<QScrollArea>(dialog, "scrMapping")->verticalScrollBar();
        QComboBox* genre = mappingBox(dialog, 2);
        const QStringList matched = shownMapping(dialog);
        QCOMPARE(matched.mid(0, 3), (QStringList{"strTitle", "lngGenre", ""}));
        QVERIFY(bar->maximum() > 0);
        const QPoint point = centreOf(dialog, genre);
        for (int step = 0; step < 5; ++step)
            turnWheel(dialog, point);
        QCOMPARE(shownMapping(dialog), matched);
        QVERIFY(bar->value() > 0);
        QVERIFY(!genre->hasFocus());

        bar->setValue(0);
        genre->setFocus(Qt::TabFocusReason);
        turnWheel(dialog, centreOf(dialog, genre));
        QCOMPARE(genre->currentData().toString(), QStringLiteral("bytUserReview"));
        QCOMPARE(bar->value(), 0);
    });
    importFile(source);
    QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
}

void ImportCommandTest::mappingAreaGrowsWithTheDialog() {
    const QString source = writeFile("wide.csv", wideCatalogue(40));
    m_work = onMapping([](QDialog& dialog) {
        showDialog(dialog);
        auto* scroll = inDialog<QScrollArea>(dialog, "scrMapping");
        const int rowHeight = mappingBox(dialog, 2)->y() - mappingBox(dialog, 1)->y();
        QVERIFY(rowHeight > 0);
        const int shown = scroll->viewport()->height() / rowHeight;
        QVERIFY2(shown >= 8, qPrintable(QString::number(shown)));
        dialog.resize(dialog.width(), dialog.height() + 300);
        QCoreApplication::processEvents();
        QVERIFY2(scroll->viewport()->height() / rowHeight >= shown + 5,
                 qPrintable(QString::number(scroll->viewport()->height() / rowHeight)));
    });
    importFile(source);
    QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
}

void ImportCommandTest::fieldChosenTwiceMovesIt_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("keyboard") << false;
}

// Genre chosen for Category leaves the column Genre, which is skipped: its
// "Western" goes nowhere, not even into the list of genres.
void ImportCommandTest::fieldChosenTwiceMovesIt() {
    QFETCH(bool, byMouse);
    const QString source = writeFile("twice.csv", "Title,Genre,Category\nBrazil,Western,Drama\n");
    QString note;
    m_work = onMapping([&](QDialog& dialog) {
        showDialog(dialog);
        QCOMPARE(shownMapping(dialog), (QStringList{"strTitle", "lngGenre", ""}));
        QVERIFY(!inDialog<QLabel>(dialog, "lblMappingNote")->isVisible());
        QComboBox* category = mappingBox(dialog, 3);
        if (byMouse) {
            QTest::mouseClick(category, Qt::LeftButton);
            QAbstractItemView* list = category->view();
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            // A release soon after the press that opened the list is taken for that press's.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            const QRect item =
                list->visualRect(list->model()->index(category->findData("lngGenre"), 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        } else {
            category->setFocus(Qt::TabFocusReason);
            QTest::keyClick(category, Qt::Key_G);
        }
        QCOMPARE(shownMapping(dialog), (QStringList{"strTitle", "", "lngGenre"}));
        auto* line = inDialog<QLabel>(dialog, "lblMappingNote");
        QVERIFY(line->isVisible());
        note = line->text();
        QVERIFY(!QApplication::activeModalWidget());
        inDialog<QPushButton>(dialog, "btnImport")->click();
    });
    importFile(source);
    QCOMPARE(note,
             QStringLiteral(
                 "Genre now comes from the column \"Category\"; the column \"Genre\" is skipped."));
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(m_folder->scalar("SELECT lngGenre FROM Discs WHERE strTitle = 'Brazil'").toInt(), 3);
    QCOMPARE(m_folder->scalar("SELECT count(*) FROM Genres").toInt(), 4);
}

void ImportCommandTest::headerRowsMapTo_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("fields");
    const QByteArray plot = "A crew on its way home answers a call from a moon, and one of them "
                            "brings back more than a memory.";
    QTest::newRow("English")
        << QByteArray("Title,Year,Director,Price,Date Purchased,Running Time,Summary,Certificate\n"
                      "Alien,1979,Ridley Scott,9.99,2004-03-12,117,A crew.,R\n")
        << QStringList{"strTitle",         "datMovieYear",   "strDirector", "curCost",
                       "datDatePurchased", "intRunningTime", "memSummary",  "lngRating"};
    QTest::newRow("German")
        << QByteArray("Titel;Jahr;Regie;Preis;Kaufdatum;Laufzeit;Bewertung;Inhalt;FSK;Standort\n"
                      "Das Boot;1981;Wolfgang Petersen;9,99;2004-03-12;149;4;Ein U-Boot.;12;"
                      "Regal\n")
        << QStringList{"strTitle",         "datMovieYear",      "strDirector",   "curCost",
                       "datDatePurchased", "intRunningTime",    "bytUserReview", "memSummary",
                       "lngRating",        "lngCurrentLocation"};
    QTest::newRow("case, accents, punctuation, units")
        << QByteArray("TITLE;  release-year ;R\xc3\xa9gie;PRICE ($);date_purchased;"
                      "Running Time (min.);G\xc3\x88NRE;[Kaufpreis]\n"
                      "Alien;1979;Ridley Scott;9.99;2004-03-12;117;Action;\n")
        << QStringList{"strTitle",         "datMovieYear",   "strDirector", "curCost",
                       "datDatePurchased", "intRunningTime", "lngGenre",    ""};
    QTest::newRow("generic names, typed content")
        << "Column A,Column B,Column C,Column D,Column E,Column F,Column G,Column H\n"
           "Alien,1979,$9.99,1:57,Drama,"
           "\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x86,"
           "\"" +
               plot +
               "\",3/12/04\n"
               "Heat,1995,$12.50,2:50,Action,\xe2\x98\x85\xe2\x98\x85,\"" +
               plot + "\",6/1/05\n"
        << QStringList{"strTitle", "datMovieYear",  "curCost",    "intRunningTime",
                       "lngGenre", "bytUserReview", "memSummary", "datDatePurchased"};
    QTest::newRow("rating alone: age ratings")
        << QByteArray("Title,Rating\nAlien,R\nUp,PG\n") << QStringList{"strTitle", "lngRating"};
    QTest::newRow("rating alone: scores")
        << QByteArray("Title,Rating\nAlien,8\nUp,10\n") << QStringList{"strTitle", "bytUserReview"};
    QTest::newRow("a field named twice: the first column fills it")
        << QByteArray("Title,Name,Genre,Category\nAlien,x,Drama,Action\n")
        << QStringList{"strTitle", "", "lngGenre", ""};
}

void ImportCommandTest::headerRowsMapTo() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, fields);
    const QString source = writeFile("catalogue.csv", content);
    QStringList shown;
    m_work = onMapping([&](QDialog& dialog) { shown = shownMapping(dialog); });
    importFile(source);
    QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
    QCOMPARE(shown, fields);
}

void ImportCommandTest::scoresBecomeStarsAndCertificatesAgeRatings_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reviewHeader");
    QTest::addColumn<QStringList>("stored"); // title:stars:age rating, in title order
    QTest::newRow("1 to 5 beside a certificate")
        << QByteArray("Title,Rating,Certificate\nBrazil,5,R\nHeat,1,R\nRonin,3,PG\n")
        << "User Review (0 to 5 stars)" << QStringList{"Brazil:5:R", "Heat:1:R", "Ronin:3:PG"};
    QTest::newRow("0 to 10 beside FSK")
        << QByteArray("Title,Score,FSK\nBrazil,10,18\nHeat,7,16\nRonin,0,12\n")
        << "User Review (0 to 10, scaled to 0 to 5 stars)"
        << QStringList{"Brazil:5:18", "Heat:4:16", "Ronin:0:12"};
    QTest::newRow("0 to 10 in German, decimals")
        << QByteArray("Titel;Bewertung;Altersfreigabe\nBrazil;9.5;PG\nHeat;3;\nRonin;6;G\n")
        << "User Review (0 to 10, scaled to 0 to 5 stars)"
        << QStringList{"Brazil:5:PG", "Heat:2:", "Ronin:3:G"};
}

// Scores never fill the list of age ratings; the names of a certificate column do.
void ImportCommandTest::scoresBecomeStarsAndCertificatesAgeRatings() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reviewHeader);
    QFETCH(QStringList, stored);
    const QString source = writeFile("scores.csv", content);
    QStringList headers;
    m_work = onMapping([&](QDialog& dialog) {
        QCOMPARE(shownMapping(dialog), (QStringList{"strTitle", "bytUserReview", "lngRating"}));
        auto* preview = inDialog<QTableWidget>(dialog, "tblPreview");
        for (int i = 0; i < preview->columnCount(); ++i)
            headers << preview->horizontalHeaderItem(i)->text();
        inDialog<QPushButton>(dialog, "btnImport")->click();
    });
    importFile(source);
    QVERIFY2(headers.contains(reviewHeader), qPrintable(headers.join(" | ")));
    QCOMPARE(m_folder->discCount(), 4);
    const QString rows =
        m_folder
            ->scalar("SELECT group_concat(strTitle || ':' || bytUserReview || ':' || "
                     "ifnull(strRating, ''), ',') FROM (SELECT * FROM Discs LEFT JOIN Ratings "
                     "USING (lngRating) WHERE strTitle <> 'Alien' ORDER BY strTitle)")
            .toString();
    QCOMPARE(rows, stored.join(','));
    QCOMPARE(m_folder
                 ->scalar("SELECT count(*) FROM Ratings WHERE strRating GLOB '[0-9]' OR "
                          "strRating IN ('10', '9.5')")
                 .toInt(),
             0);
}

void ImportCommandTest::columnLimit_data() {
    QTest::addColumn<int>("columns");
    QTest::newRow("1,000: the dialog") << 1000;
    QTest::newRow("1,001: refused") << 1001;
}

// A file of more columns than the limit is refused before any dialog is made.
void ImportCommandTest::columnLimit() {
    QFETCH(int, columns);
    const QString source = writeFile("wide.csv", wideCatalogue(columns - 2));
    QStringList shown;
    m_work = onMapping([&](QDialog& dialog) { shown = shownMapping(dialog); });
    importFile(source);
    if (columns <= 1000) {
        QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
        QCOMPARE(shown.size(), columns);
        QVERIFY(m_prompts->messages.isEmpty());
        return;
    }
    QVERIFY(m_dialogs.isEmpty());
    QCOMPARE(m_prompts->texts(),
             QStringList{QStringLiteral("The file '%1' has 1,001 columns; at most 1,000 columns "
                                        "can be imported.")
                             .arg(source)});
}

REELBOX_TEST_MAIN(ImportCommandTest)
#include "tst_importcommand.moc"
