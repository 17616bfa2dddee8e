// File > Import... through the real window: the file dialog and message
// boxes answered through the program's seams, the import's own dialogs
// worked by objectName from a handler of DialogSeam (no nested event loop).
#include "DateValue.h"
#include "DialogSeam.h"
#include "DiscTree.h"
#include "FailingDisk.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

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
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

using namespace WindowDriver;

namespace {
// Title, genre, year, a column nobody knows, running time; line 3 is a DVD
// already there, line 5 has a running time that cannot be read, line 6
// repeats line 4.
const QByteArray kCatalogue = "Title;Genre;Year;Barcode;Runtime\r\n"
                              "Brazil;comedy;1985;0123;142\r\n"
                              " ALIEN ;Action;;;117\r\n"
                              "Heat;Crime;1995;;170\r\n"
                              "Ronin;Action;1998;;a while\r\n"
                              "heat;Crime;1995;;171\r\n";

// qFatal() ends the whole test run when a control is missing, instead of returning null and
// crashing later at a line that would hide the missing name.
template <typename T> T* inDialog(QDialog& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// Mapping lists are numbered from 1 by column, so column 1 is cboMapping1.
QComboBox* mappingBox(QDialog& dialog, int column) {
    return inDialog<QComboBox>(dialog, qPrintable(QStringLiteral("cboMapping%1").arg(column)));
}

// The field of every column as the dialog shows it.
QStringList shownMapping(QDialog& dialog) {
    // Counts up from 1 and stops at the first missing number. A skipped column contributes an
    // empty string, the data behind "(skip)".
    QStringList fields;
    for (int i = 1; dialog.findChild<QComboBox*>(QStringLiteral("cboMapping%1").arg(i)); ++i)
        fields << mappingBox(dialog, i)->currentData().toString();
    return fields;
}

// QVERIFY returns from this helper on failure; the failure is recorded, but the caller carries on.
void showDialog(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// One step of the wheel at a point of the dialog, as the windowing system
// delivers it: to the window, then to the control under it and its parents.
void turnWheel(QDialog& dialog, QPoint point) {
    // The point is given in the dialog's coordinates because the event goes to the dialog's own
    // window, which then passes it to the child under the point.
    QWheelEvent wheel(point, dialog.mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel); // sendEvent() would take it for the program's own
    // notify() runs the normal delivery path, including the widget window's routing to the control
    // under the point, which sending the event straight to a control would skip.
    qApp->notify(dialog.windowHandle(), &wheel);
    QCoreApplication::processEvents();
}

// Gives the control's centre in the dialog's coordinates, the form turnWheel() expects.
QPoint centreOf(QDialog& dialog, QWidget* control) {
    return control->mapTo(&dialog, control->rect().center());
}

// Works the mapping dialog (accepted when the work clicks Import); any
// other dialog is closed as it is.
std::function<int(QDialog&)> onMapping(std::function<void(QDialog&)> work) {
    // Returns the dialog's result as it is, so any other dialog, and a mapping dialog whose work
    // never clicks Import, ends not accepted.
    return [work](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("dlgImportMapping"))
            work(dialog);
        return dialog.result();
    };
}

// A catalogue of a title, a genre and more columns than the mapping area shows.
QByteArray wideCatalogue(int extraColumns) {
    // For example, an argument of 2 gives "Title,Genre,Extra 1,Extra 2\nBrazil,Comedy,,\n": four
    // columns, with the extra ones left empty.
    QByteArray header = "Title,Genre";
    QByteArray row = "Brazil,Comedy";
    for (int i = 1; i <= extraColumns; ++i) {
        header += ",Extra " + QByteArray::number(i);
        row += ",";
    }
    return header + "\n" + row + "\n";
}
// The mapping dialog's line on the values of the whole file, once checked.
QString leftEmptyLine(QDialog& dialog) {
    // While the file is still being checked, the label starts with "Checking". qWaitFor() gives up
    // after its default timeout, and the caller then compares against that unfinished text.
    auto* line = inDialog<QLabel>(dialog, "lblLeftEmpty");
    QTest::qWaitFor([line] { return !line->text().startsWith("Checking"); });
    return line->text();
}

// Finds the column by its header caption, so the checks do not depend on where the preview places
// a column.
QString headerText(const QTableWidget* table, const QString& caption, int row) {
    for (int column = 0; column < table->columnCount(); ++column)
        if (table->horizontalHeaderItem(column)->text() == caption)
            return table->item(row, column)->text();
    // A missing caption returns a marker that names it, so the comparison fails showing which
    // column was not found.
    return QStringLiteral("(no column %1)").arg(caption);
}

// A value of 0 stands for no date and gives an empty string; any other value is turned into
// yyyy-MM-dd.
QString dateOf(const QVariant& value) {
    return value.toDouble() == 0
               ? QString()
               : dateTimeFromDateValue(value.toDouble()).toString("yyyy-MM-dd");
}

// Sets the default locale (which the import reads with) for one test.
class LocaleOfTest {
public:
    // "C" is handled separately and mapped to QLocale::c(); any other name is passed to QLocale as
    // a locale name such as de_DE.
    explicit LocaleOfTest(const QString& name) {
        QLocale::setDefault(name == "C" ? QLocale::c() : QLocale(name));
    }
    // Always sets English (United States) on destruction, whatever the default was before the
    // object was made.
    ~LocaleOfTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};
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
    void cataloguesOfOtherPrograms_data();
    void cataloguesOfOtherPrograms();
    void valuesLeftEmptyAreShownBeforeImport();
    void formsChosenByTheUserAreUsed();

private:
    void workMappingDialog(QDialog& dialog);
    void workReportDialog(QDialog& dialog, const QString& reportPath);
    void workAccessDialog(QDialog& dialog);
    // Writes into the program's folder and returns the full path, which importFile() then gives to
    // the file dialog.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(m_folder->filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // The path is queued as the answer to the next file dialog before the menu action runs. The
    // dialogs that follow reach m_work through DialogSeam, so the tests check the results right
    // after this returns.
    void importFile(const QString& path) {
        m_prompts->choose(path);
        control<QAction>(m_window.get(), "mnuImport")->trigger();
    }

    // cleanup() resets these in the order prompts, window, folder.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Prompts> m_prompts;
    // The dialogs met, by objectName, each worked by the test's function.
    QStringList m_dialogs;
    // The per-test behaviour the DialogSeam handler installed in init() delegates to. A test
    // replaces only this and keeps the recording into m_dialogs.
    std::function<int(QDialog&)> m_work;
    // The one disc init() adds; importedRows() treats every id above it as imported.
    qint32 m_alien = 0;

    // Every imported DVD as "title|genre|year|purchased|cost|running time".
    QStringList importedRows() const {
        // Assumes that the imported discs take the ids from m_alien + 1 up to the largest id. For
        // example, Amélie at $12.99 and 122 minutes gives a cost of 129900 and a running time of
        // 7320: amounts are stored times 10,000 and times in seconds.
        QStringList rows;
        const int last = m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
        for (int id = m_alien + 1; id <= last; ++id) {
            const QVariantMap row = m_folder->row(id);
            const QString genre =
                m_folder->scalar(QStringLiteral("SELECT strGenre FROM Genres WHERE lngGenre = %1")
                                     .arg(row.value("lngGenre").toInt()))
                    .toString();
            // A year of 0 means none was stored and is shown as an empty field. Any other value is
            // a date value whose year is taken.
            const double year = row.value("datMovieYear").toDouble();
            rows << QStringList{row.value("strTitle").toString(), genre,
                                year == 0 ? QString() : QString::number(yearOfDateValue(year)),
                                dateOf(row.value("datDatePurchased")),
                                row.value("curCost").toString(),
                                row.value("intRunningTime").toString()}
                        .join(u'|');
        }
        return rows;
    }
};

// Everything is rebuilt for each test, so a database, window or handler from an earlier test never
// leaks into the next.
void ImportCommandTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_alien = m_folder->addDisc("Alien", {{"lngGenre", 1}});
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    m_prompts = std::make_unique<Prompts>();
    m_dialogs.clear();
    // By default a dialog with an Import button is accepted through it, and any other dialog, such
    // as the report, is closed with whatever result it already has.
    m_work = [](QDialog& dialog) {
        if (QPushButton* import = dialog.findChild<QPushButton*>("btnImport"))
            import->click();
        return dialog.result();
    };
    // Records the objectName of each dialog before working it, so the tests can compare the exact
    // sequence of dialogs that were opened.
    DialogSeam::setHandler([this](QDialog& dialog) {
        m_dialogs.append(dialog.objectName());
        return m_work(dialog);
    });
}

void ImportCommandTest::cleanup() {
    // The handler captures this, so it is removed before the members go, and no dialog raised
    // during teardown reaches a test that is being dismantled.
    DialogSeam::setHandler({});
    m_prompts.reset();
    m_window.reset();
    m_folder.reset();
}

// The mapping dialog as the catalogue above opens it, then worked and accepted.
void ImportCommandTest::workMappingDialog(QDialog& dialog) {
    // The checks below follow kCatalogue: ";" as the separator, the header line taken as names,
    // Barcode (column 4) skipped and Runtime (column 5) mapped to the running time.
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
    QCOMPARE(preview->rowCount(), 5);
    // Five data lines, and four columns because the skipped Barcode column is left out, which
    // leaves Runtime as preview column 3.
    QCOMPARE(preview->columnCount(), 4);
    // "comedy" from the file is shown as "Comedy", the way the existing genre list writes it.
    QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("Comedy"));
    // Row 2 is Heat. Crime is not yet a genre, so the tooltip explains this; the import adds it,
    // as the test below checks.
    QCOMPARE(preview->item(2, 1)->toolTip(), QStringLiteral("'Crime' is not in the list Genres."));
    QVERIFY(preview->item(3, 3)->toolTip().contains("'a while' is not a running time"));
    QVERIFY(preview->item(3, 3)->toolTip().endsWith("It will be left empty."));
    QCOMPARE(preview->item(3, 3)->text(), QStringLiteral("a while"));
    QCOMPARE(leftEmptyLine(dialog), QStringLiteral("1 value cannot be read and will be left empty:"));
    QCOMPARE(preview->verticalHeaderItem(3)->text(), QStringLiteral("5"));
    // Another separator gives one column.
    separator->setCurrentIndex(separator->findData(QChar(u',')));
    // No line has a comma, so the split gives a single column; switching back to ";" must bring
    // back the full mapping with Import still enabled.
    QCOMPARE(shownMapping(dialog).size(), 1);
    separator->setCurrentIndex(separator->findData(QChar(u';')));
    QVERIFY(import->isEnabled());
    import->click();
}

void ImportCommandTest::workReportDialog(QDialog& dialog, const QString& reportPath) {
    // Five lines minus the ALIEN already in the collection and the repeated heat leaves Brazil,
    // Heat and Ronin: 3.
    QCOMPARE(inDialog<QLabel>(dialog, "lblImported")->text(), QStringLiteral("3 DVDs imported."));
    // Queues the save path before the click, because Save Report asks for a file through the same
    // prompt handling.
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
    // Two file dialogs: the one for the file to import, and the one for the report's save path.
    QCOMPARE(m_prompts->dialogs.size(), 2);
    QVERIFY(m_prompts->dialogs.first().filter.contains("*.csv *.tsv *.txt"));
    QVERIFY(m_prompts->dialogs.first().filter.contains("*.mdb *.accdb"));
    QCOMPARE(m_dialogs, (QStringList{"dlgImportMapping", "dlgImportReport"}));
    QVERIFY(m_prompts->messages.isEmpty());
    // Alien plus the three imported DVDs.
    QCOMPARE(m_folder->discCount(), 4);
    // Ronin's unreadable "a while" is stored as 0, the empty running time.
    QCOMPARE(m_folder->scalar("SELECT intRunningTime FROM Discs WHERE strTitle = 'Ronin'").toInt(),
             0);
    // Crime comes in as a new genre row whose id is above 7, and Heat must point to it.
    const qint32 crime =
        m_folder->scalar("SELECT lngGenre FROM Genres WHERE strGenre = 'Crime'").toInt();
    QVERIFY(crime > 7);
    QCOMPARE(m_folder->scalar("SELECT lngGenre FROM Discs WHERE strTitle = 'Heat'").toInt(), crime);
    // 142 minutes in the file is stored as 8520 seconds.
    QCOMPARE(m_folder->scalar("SELECT intRunningTime FROM Discs WHERE strTitle = 'Brazil'").toInt(),
             142 * 60);
    QVERIFY(nodeTexts(m_window->controls().tree).contains("Heat"));
    QVERIFY(nodeTexts(m_window->controls().tree).contains("Brazil"));
    QVERIFY(reportText.contains("Line 3: A DVD titled 'ALIEN' is already in the collection."));
    QVERIFY(reportText.contains("Line 6: A DVD titled 'heat' is repeated in the file (first on "
                                "line 4)."));
    QVERIFY(reportText.contains("1 value could not be read and was left empty.\nLine 5, Running "
                                "Time: 'a while' is not a running time"));
    QFile saved(reportPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file must match, character for character, the report the dialog showed.
    QCOMPARE(QString::fromUtf8(saved.readAll()), reportText);
    // The new genre is in the list of the page.
    QVERIFY(control<QComboBox>(m_window.get(), "cboGenre")->findText("Crime") >= 0);
}

void ImportCommandTest::badInputWritesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("dialogs");
    QByteArray lateFault = "Title,Year\n";
    // Beyond the rows the dialog reads to match the columns and find the values' forms.
    for (int i = 1; i <= 1100; ++i)
        lateFault += "Film " + QByteArray::number(i) + ",1999\n";
    // Three fields under a two-column header.
    lateFault += "Too,many,fields\n";
    const QStringList none;
    QTest::newRow("empty") << QByteArray() << "is empty" << none;
    QTest::newRow("binary") << QByteArray("Title\nA\0B\n", 10) << "binary data" << none;
    // An empty reason marks the rows refused inside the mapping dialog: its problem line names the
    // fault and no message box follows.
    QTest::newRow("too many fields in the preview")
        << QByteArray("Title,Year\nA,1999\nB,1,2\n") << "" << QStringList{"dlgImportMapping"};
    QTest::newRow("too many fields later")
        << lateFault << "Line 1102 of the file" << QStringList{"dlgImportMapping"};
}

void ImportCommandTest::badInputWritesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(QStringList, dialogs);
    const QString source = writeFile("bad.csv", content);
    QString problem;
    // Clicking Import on a refused file must do nothing, so the dialog closes unaccepted.
    m_work = [&](QDialog& dialog) {
        problem = inDialog<QLabel>(dialog, "lblProblem")->text();
        inDialog<QPushButton>(dialog, "btnImport")->click(); // does nothing when disabled
        return dialog.result();
    };
    // The database file's change counter must not move, which shows that nothing was written, not
    // just that no disc was added.
    const quint32 changes = m_folder->fileChangeCounter();
    importFile(source);
    QCOMPARE(m_dialogs, dialogs);
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(m_folder->discCount(), 1);
    // The empty and binary rows never open the mapping dialog; they get a single message naming
    // the reason and the file.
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
    // The pending "abc" in the running time must stop the import before the file dialog, so the
    // queued path is never asked for.
    importFile(writeFile("catalogue.csv", kCatalogue));
    // One message: the refused running time, with no file dialog and no import dialog after it.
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
    // Tables are listed with their row counts; the failure message prints every name that was
    // found.
    QVERIFY2(names.contains("Table1 (rows: 2)"), qPrintable(names.join(", ")));
    tables->setCurrentItem(tables->findItems("Table1 (rows: 2)", Qt::MatchExactly).first());
    // The columns A to I say nothing by their names: the first text is the
    // title, the dates (not all on 1 January) the purchase date, the currency the cost.
    QCOMPARE(shownMapping(dialog),
             (QStringList{"strTitle", "", "", "", "", "", "datDatePurchased", "curCost", ""}));
    // Two rows, which with Alien makes the 3 discs checked below.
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
    // The path comes from REELBOX_TEST_DATA and is given to the queued file dialog like any other
    // file.
    importFile(QStringLiteral(REELBOX_TEST_DATA "/access/mdbreader_test_V2010_ace14.accdb"));
    QCOMPARE(m_dialogs, (QStringList{"dlgImportMapping", "dlgImportReport"}));
    QVERIFY(m_prompts->messages.isEmpty());
    QCOMPARE(m_folder->discCount(), 3);
    QCOMPARE(
        m_folder->scalar("SELECT count(*) FROM Discs WHERE strTitle IN ('a', 'abcdefg')").toInt(),
        2);
    // 35000 is 3.5 at the stored scale of 10,000.
    QCOMPARE(m_folder->scalar("SELECT curCost FROM Discs WHERE strTitle = 'abcdefg'").toLongLong(),
             35000);
}

void ImportCommandTest::cancelInTheProgressDialogWritesNothing() {
    // Each of the 3000 rows brings a genre not yet in the list, so a partial import would leave
    // new genre rows behind.
    QByteArray catalogue = "Title,Genre\n";
    for (int i = 1; i <= 3000; ++i)
        catalogue += "Film " + QByteArray::number(i) + ",Genre " + QByteArray::number(i) + "\n";
    const QString source = writeFile("large.csv", catalogue);
    // The default handler is replaced, so only the mapping dialog is expected; a report would mean
    // the import was not cancelled.
    m_work = [](QDialog& dialog) {
        // The inner void lambda gives QCOMPARE somewhere to return on failure, because a bare
        // return is not allowed in the outer lambda, which returns an int.
        [&] {
            // Once the file is checked, its rows are known.
            QCOMPARE(leftEmptyLine(dialog), QStringLiteral("Every value can be read."));
            inDialog<QPushButton>(dialog, "btnImport")->click();
        }();
        return dialog.result();
    };
    int shown = 0;
    QString label;
    QString bar;
    // With an interval of 0 the timer fires on every pass of the event loop, including the passes
    // the progress dialog runs while the import works.
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, this, [&] {
        auto* progress = m_window->findChild<QProgressDialog*>("dlgImportProgress");
        // Acts only once the bar has moved past 0, so the label and percentage read come from an
        // import that is actually under way.
        if (progress && progress->isVisible() && progress->value() > 0) {
            ++shown;
            label = progress->labelText();
            bar = progress->findChild<QProgressBar*>()->text();
            // The maximum counts rows, so the label reads "Rows done: ... of 3,000" with English
            // digit grouping.
            QCOMPARE(progress->maximum(), 3000);
            progress->cancel();
        }
    });
    canceller.start(0);
    const quint32 changes = m_folder->fileChangeCounter();
    importFile(source);
    // The handler ran once, so the cancel stopped the import at the first chance and the dialog
    // was not seen again.
    QCOMPARE(shown, 1);
    QVERIFY2(QRegularExpression("^Rows done: [0-9,]+ of 3,000$").match(label).hasMatch(),
             qPrintable(label));
    QVERIFY2(QRegularExpression("^[0-9]+%$").match(bar).hasMatch(), qPrintable(bar));
    QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
    QCOMPARE(m_prompts->texts(), QStringList{"The import was cancelled; nothing was imported."});
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(m_folder->discCount(), 1);
    // Same as before the import: none of the 3000 new genres was kept.
    QCOMPARE(m_folder->scalar("SELECT count(*) FROM Genres").toInt(), 4);
}

// Save Report on a full disk: one message, and the report saved there
// before is left as it was.
void ImportCommandTest::reportSavedOnAFullDiskKeepsTheOldFile() {
    const QByteArray before("the report of an earlier import");
    // The earlier report sits at the path that Save Report will be told to use.
    const QString reportPath = writeFile("report.txt", before);
    m_work = [&](QDialog& dialog) {
        if (dialog.objectName() == "dlgImportReport") {
            m_prompts->choose(reportPath);
            // The click happens while full is alive; the object is destroyed when this block ends,
            // before the dialog returns.
            const FullDisk full;
            inDialog<QPushButton>(dialog, "btnSaveReport")->click();
        } else if (QPushButton* import = dialog.findChild<QPushButton*>("btnImport")) {
            import->click();
        }
        return dialog.result();
    };
    // Heat is not a duplicate of Alien, so one disc is imported and the report dialog follows.
    importFile(writeFile("catalogue.csv", "Title\nHeat\n"));
    // The import itself is written; only the report save fails.
    QCOMPARE(m_folder->discCount(), 2);
    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY2(m_prompts->messages.first().text.contains("could not be saved"),
             qPrintable(m_prompts->messages.first().text));
    QFile saved(reportPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), before);
}

// Over a list without the focus the wheel scrolls the columns and changes no
// field; over the focused one it turns through the fields.
void ImportCommandTest::wheelTurnsOnlyTheFocusedMappingList() {
    // Forty extra columns give more mapping rows than the area shows, so its scroll bar has a
    // range.
    const QString source = writeFile("wide.csv", wideCatalogue(40));
    m_work = onMapping([](QDialog& dialog) {
        showDialog(dialog);
        auto* bar = inDialog<QScrollArea>(dialog, "scrMapping")->verticalScrollBar();
        QComboBox* genre = mappingBox(dialog, 2);
        const QStringList matched = shownMapping(dialog);
        QCOMPARE(matched.mid(0, 3), (QStringList{"strTitle", "lngGenre", ""}));
        // A bar with no range could not show the scrolling checked below.
        QVERIFY(bar->maximum() > 0);
        // Five notches over the genre list, which does not have the focus, must scroll the area
        // and leave every field as it was.
        const QPoint point = centreOf(dialog, genre);
        for (int step = 0; step < 5; ++step)
            turnWheel(dialog, point);
        QCOMPARE(shownMapping(dialog), matched);
        QVERIFY(bar->value() > 0);
        QVERIFY(!genre->hasFocus());

        // Back to the top, so the genre list is under the same point and a scroll would show up as
        // a value above 0.
        bar->setValue(0);
        genre->setFocus(Qt::TabFocusReason);
        turnWheel(dialog, centreOf(dialog, genre));
        // One notch down on the focused list moves from the genre to the next field, the user
        // review, and the area does not scroll.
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
        // The height of one row is the distance between the tops of the first two mapping lists.
        const int rowHeight = mappingBox(dialog, 2)->y() - mappingBox(dialog, 1)->y();
        QVERIFY(rowHeight > 0);
        // Integer division counts the whole rows that fit. For example, a 480-pixel viewport with
        // 40-pixel rows shows 12.
        const int shown = scroll->viewport()->height() / rowHeight;
        QVERIFY2(shown >= 8, qPrintable(QString::number(shown)));
        // 300 more pixels must add at least five rows, which holds as long as a row is 60 pixels
        // or less.
        dialog.resize(dialog.width(), dialog.height() + 300);
        QCoreApplication::processEvents();
        QVERIFY2(scroll->viewport()->height() / rowHeight >= shown + 5,
                 qPrintable(QString::number(scroll->viewport()->height() / rowHeight)));
    });
    importFile(source);
    QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
}

void ImportCommandTest::fieldChosenTwiceMovesIt_data() {
    // Each row chooses the field one way: by clicking in the popup, or by a key on the focused
    // list.
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("keyboard") << false;
}

// Genre chosen for Category leaves the column Genre, which is skipped: its
// "Western" goes nowhere, not even into the list of genres.
void ImportCommandTest::fieldChosenTwiceMovesIt() {
    QFETCH(bool, byMouse);
    // Title and Genre match by name; Category starts as skipped.
    const QString source = writeFile("twice.csv", "Title,Genre,Category\nBrazil,Western,Drama\n");
    QString note;
    m_work = onMapping([&](QDialog& dialog) {
        showDialog(dialog);
        QCOMPARE(shownMapping(dialog), (QStringList{"strTitle", "lngGenre", ""}));
        QVERIFY(!inDialog<QLabel>(dialog, "lblMappingNote")->isVisible());
        // Column 3 is Category.
        QComboBox* category = mappingBox(dialog, 3);
        if (byMouse) {
            QTest::mouseClick(category, Qt::LeftButton);
            QAbstractItemView* list = category->view();
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            // A release soon after the press that opened the list is taken for that press's.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            // The genre item is located by its data, not by its position in the list.
            const QRect item =
                list->visualRect(list->model()->index(category->findData("lngGenre"), 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        } else {
            category->setFocus(Qt::TabFocusReason);
            // G moves to the first item whose text starts with G, here the genre.
            QTest::keyClick(category, Qt::Key_G);
        }
        // The genre moves to column 3 and column 2 becomes skipped; a field is never mapped to two
        // columns.
        QCOMPARE(shownMapping(dialog), (QStringList{"strTitle", "", "lngGenre"}));
        auto* line = inDialog<QLabel>(dialog, "lblMappingNote");
        QVERIFY(line->isVisible());
        note = line->text();
        // The note is shown inside the dialog; no modal message box opened.
        QVERIFY(!QApplication::activeModalWidget());
        inDialog<QPushButton>(dialog, "btnImport")->click();
    });
    importFile(source);
    QCOMPARE(note,
             QStringLiteral(
                 "Genre now comes from the column \"Category\"; the column \"Genre\" is skipped."));
    QCOMPARE(m_prompts->messages.size(), 0);
    // Brazil's genre comes from Category's "Drama", which must be genre 3.
    QCOMPARE(m_folder->scalar("SELECT lngGenre FROM Discs WHERE strTitle = 'Brazil'").toInt(), 3);
    // Still four genres: the skipped column's Western was never added.
    QCOMPARE(m_folder->scalar("SELECT count(*) FROM Genres").toInt(), 4);
}

void ImportCommandTest::headerRowsMapTo_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("fields");
    // Long, quoted, with a comma in it: the kind of text that marks a summary column.
    const QByteArray plot = "A crew on its way home answers a call from a moon, and one of them "
                            "brings back more than a memory.";
    QTest::newRow("English")
        << QByteArray("Title,Year,Director,Price,Date Purchased,Running Time,Summary,Certificate\n"
                      "Alien,1979,Ridley Scott,9.99,2004-03-12,117,A crew.,R\n")
        << QStringList{"strTitle",         "datMovieYear",   "strDirector", "curCost",
                       "datDatePurchased", "intRunningTime", "memSummary",  "lngRating"};
    // German headers, ";" and a decimal comma; Standort maps to the current location.
    QTest::newRow("German")
        << QByteArray("Titel;Jahr;Regie;Preis;Kaufdatum;Laufzeit;Bewertung;Inhalt;FSK;Standort\n"
                      "Das Boot;1981;Wolfgang Petersen;9,99;2004-03-12;149;4;Ein U-Boot.;12;"
                      "Regal\n")
        << QStringList{"strTitle",         "datMovieYear",      "strDirector",   "curCost",
                       "datDatePurchased", "intRunningTime",    "bytUserReview", "memSummary",
                       "lngRating",        "lngCurrentLocation"};
    // Headers differ from the English names by case, spacing, an accent, units and punctuation.
    // [Kaufpreis] would also mean the price, which PRICE ($) already fills, and is expected to be
    // skipped.
    QTest::newRow("case, accents, punctuation, units")
        << QByteArray("TITLE;  release-year ;R\xc3\xa9gie;PRICE ($);date_purchased;"
                      "Running Time (min.);G\xc3\x88NRE;[Kaufpreis]\n"
                      "Alien;1979;Ridley Scott;9.99;2004-03-12;117;Action;\n")
        << QStringList{"strTitle",         "datMovieYear",   "strDirector", "curCost",
                       "datDatePurchased", "intRunningTime", "lngGenre",    ""};
    // Header names say nothing, so each field is recognised by its values: money, hours:minutes,
    // genre names, the star column, a long quoted text and short dates.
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
    // One Rating column: letter certificates make it the age rating, and plain numbers, in the
    // next row, make it the user review.
    QTest::newRow("rating alone: age ratings")
        << QByteArray("Title,Rating\nAlien,R\nUp,PG\n") << QStringList{"strTitle", "lngRating"};
    QTest::newRow("rating alone: scores")
        << QByteArray("Title,Rating\nAlien,8\nUp,10\n") << QStringList{"strTitle", "bytUserReview"};
    // Name is skipped, and Genre fills lngGenre because it comes before Category, which is then
    // skipped.
    QTest::newRow("a field named twice: the first column fills it")
        << QByteArray("Title,Name,Genre,Category\nAlien,x,Drama,Action\n")
        << QStringList{"strTitle", "", "lngGenre", ""};
}

void ImportCommandTest::headerRowsMapTo() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, fields);
    const QString source = writeFile("catalogue.csv", content);
    QStringList shown;
    // Only records the mapping. The dialog is not accepted, so nothing is imported.
    m_work = onMapping([&](QDialog& dialog) { shown = shownMapping(dialog); });
    importFile(source);
    QCOMPARE(m_dialogs, QStringList{"dlgImportMapping"});
    QCOMPARE(shown, fields);
}

void ImportCommandTest::scoresBecomeStarsAndCertificatesAgeRatings_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reviewHeader");
    QTest::addColumn<QStringList>("stored"); // title:stars:age rating, in title order
    // Format title:stars:age rating. Scores from 1 to 5 are stored as they are.
    QTest::newRow("1 to 5 beside a certificate")
        << QByteArray("Title,Rating,Certificate\nBrazil,5,R\nHeat,1,R\nRonin,3,PG\n")
        << "User Review (0 to 5 stars)" << QStringList{"Brazil:5:R", "Heat:1:R", "Ronin:3:PG"};
    // Scores from 0 to 10 are halved, with halves rounding up: 10 gives 5, 7 gives 3.5 and so 4,
    // and 0 gives 0.
    QTest::newRow("0 to 10 beside FSK")
        << QByteArray("Title,Score,FSK\nBrazil,10,18\nHeat,7,16\nRonin,0,12\n")
        << "User Review (0 to 10, scaled to 0 to 5 stars)"
        << QStringList{"Brazil:5:18", "Heat:4:16", "Ronin:0:12"};
    // 9.5 gives 4.75 and so 5, 3 gives 2, 6 gives 3. Heat's empty certificate is stored with no
    // age rating.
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
    // Joins the Ratings table to each disc's age rating, with ifnull() turning a missing rating
    // into an empty field. Alien is left out, and the titles are sorted to match the expected
    // list.
    const QString rows =
        m_folder
            ->scalar("SELECT group_concat(strTitle || ':' || bytUserReview || ':' || "
                     "ifnull(strRating, ''), ',') FROM (SELECT * FROM Discs LEFT JOIN Ratings "
                     "USING (lngRating) WHERE strTitle <> 'Alien' ORDER BY strTitle)")
            .toString();
    QCOMPARE(rows, stored.join(','));
    // No score, whether a single digit, 10 or 9.5, may have become an entry in the age rating
    // list.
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
    // Two named columns plus columns - 2 extra ones make exactly the number given.
    const QString source = writeFile("wide.csv", wideCatalogue(columns - 2));
    QStringList shown;
    m_work = onMapping([&](QDialog& dialog) { shown = shownMapping(dialog); });
    importFile(source);
    // 1,000 columns opens the dialog with one mapping list each and no message.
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

// Catalogues as other programs write them, each read with the forms of its
// own values under the locale given: every stored value compared, every value
// that cannot be read counted before Import and reported after it.
void ImportCommandTest::cataloguesOfOtherPrograms_data() {
    // The first row's purchase date in the preview is written in the test's locale, for example
    // 3/1/2019 under en_US and 03.01.2019 under de_DE.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("found");        // a part of the line on the forms found
    QTest::addColumn<QString>("shownDate");    // the first row's purchase date in the preview
    QTest::addColumn<QStringList>("stored");   // see importedRows()
    QTest::addColumn<QStringList>("leftEmpty"); // the report's lines
    // Quoted fields, ISO dates and $ amounts: $12.99 is stored as 129900, 122 minutes as 7320
    // seconds. 30 February is no date, and Heat's empty price is stored as 0.
    QTest::newRow("Tellico-style")
        << QByteArray("\"Title\",\"Year\",\"Genre\",\"Director\",\"Running Time\","
                      "\"Purchase Price\",\"Purchase Date\"\n"
                      "\"Am\xC3\xA9lie\",\"2001\",\"Comedy; Romance\",\"Jean-Pierre Jeunet\","
                      "\"122\",\"$12.99\",\"2019-03-01\"\n"
                      "\"Blade Runner\",\"1982\",\"Sci-Fi; Thriller\",\"Ridley Scott\",\"117\","
                      "\"$9.50\",\"2018-12-24\"\n"
                      "\"Heat\",\"1995\",\"Crime; Drama\",\"Michael Mann\",\"170\",\"\","
                      "\"2019-02-30\"\n")
        << "en_US"
        << "dates as 2019-12-31, numbers as 1,234.56, amounts in $" << "3/1/2019"
        << QStringList{"Amélie|Comedy|2001|2019-03-01|129900|7320",
                       "Blade Runner|Science Fiction|1982|2018-12-24|95000|7020",
                       "Heat|Drama|1995||0|10200"}
        << QStringList{"Line 4, Date Purchased: '2019-02-30' is not a date or a year."};
    // Windows-1252 bytes under a German locale: "9,99" gives 99900 and "1.234,00" gives 12340000.
    // 600 minutes is 36000 seconds, more than 9:06:07 (32767 seconds), so it is stored as 0.
    QTest::newRow("Griffith-like, semicolons, Windows-1252")
        << QByteArray("Title;Year;Genre;Director;Runtime;Price;Date Purchased\r\n"
                      "Am\xE9lie;2001;Kom\xF6" "die;Jeunet;122;9,99 \x80;03.01.2019\r\n"
                      "Das Boot;1981;Kriegsfilm;Petersen;600;12,50 \x80;24.12.2018\r\n"
                      "M;1931;Krimi, Drama;Lang;117;1.234,00 \x80;31.12.2018\r\n")
        << "de_DE"
        << "dates as 31.12.2019, numbers as 1.234,56, amounts in €" << "03.01.2019"
        << QStringList{"Amélie|Comedy|2001|2019-01-03|99900|7320",
                       "Das Boot|Kriegsfilm|1981|2018-12-24|125000|0",
                       "M|Drama|1931|2018-12-31|12340000|7020"}
        << QStringList{"Line 3, Running Time: The running time '600' is longer than the longest "
                       "that can be stored (9:06:07)."};
    // "2:33" is read as hours and minutes, giving 9180 seconds. "7,5" gives 75000, and "1.4.2019"
    // is 1 April. The unreadable cost is stored as 0.
    QTest::newRow("LibreOffice, German")
        << QByteArray("Title,Year,Genre,Running Time,Cost,Date Purchased\n"
                      "Metropolis,1927,Science Fiction,2:33,\"19,90 \xE2\x82\xAC\",15.03.2019\n"
                      "Nosferatu,1922,Horror,1:34,\"7,5\",1.4.2019\n"
                      "Faust,1926,Drama,1:56,zw\xC3\xB6lf,2019-04-02\n")
        << "de_DE" << "numbers as 1.234,56, amounts in €" << "15.03.2019"
        << QStringList{"Metropolis|Science Fiction|1927|2019-03-15|199000|9180",
                       "Nosferatu|Horror (Classic)|1922|2019-04-01|75000|5640",
                       "Faust|Drama|1926|2019-04-02|0|6960"}
        << QStringList{"Line 4, Cost: 'zwölf' is not an amount of money."};
    // The byte-order mark must not become part of the first header. "$1,234.50" gives 12345000,
    // and month 13 makes the date unreadable.
    QTest::newRow("Excel, UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBFTitle,Year,Genre,Runtime,Price,Date Purchased\r\n"
                      "Alien 2,1986,\"Action, Sci-Fi\",137,\"$1,234.50\",3/15/2019\r\n"
                      "Brazil,1985,Comedy,142,$9.99,12/31/2018\r\n"
                      "Ronin,1998,Thriller,121,$0.99,13/31/2018\r\n")
        << "en_US" << "dates as 12/31/2019" << "3/15/2019"
        << QStringList{"Alien 2|Action|1986|2019-03-15|12345000|8220",
                       "Brazil|Comedy|1985|2018-12-31|99900|8520",
                       "Ronin|Thriller|1998||9900|7260"}
        << QStringList{"Line 4, Date Purchased: '13/31/2018' is not a date or a year."};
    // The slashes and month-first order are found in the file, overriding the German locale, while
    // the preview still writes dates the German way, as 15.03.2019.
    QTest::newRow("US dates under a German locale")
        << QByteArray("Title;Date Purchased;Price\n"
                      "Vertigo;03/15/2019;$5.00\n"
                      "Psycho;04/01/2019;$4.50\n"
                      "Rope;02/30/2019;$3.00\n")
        << "de_DE" << "dates as 12/31/2019, numbers as 1,234.56" << "15.03.2019"
        << QStringList{"Vertigo|||2019-03-15|50000|0", "Psycho|||2019-04-01|45000|0",
                       "Rope||||30000|0"}
        << QStringList{"Line 4, Date Purchased: '02/30/2019' is not a date or a year."};
    // Under the C locale the preview writes the date as 20 Jun 1975. "2.5" gives 25000, and no
    // value is left empty.
    QTest::newRow("M/d/yyyy under the C locale")
        << QByteArray("Title,Date Purchased,Cost\nJaws,6/20/1975,2.5\nTron,7/9/1982,3\n") << "C"
        << "dates as 12/31/2019" << "20 Jun 1975"
        << QStringList{"Jaws|||1975-06-20|25000|0", "Tron|||1982-07-09|30000|0"}
        << QStringList{};
}

void ImportCommandTest::cataloguesOfOtherPrograms() {
    QFETCH(QByteArray, content);
    QFETCH(QString, locale);
    QFETCH(QString, found);
    QFETCH(QString, shownDate);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, leftEmpty);
    // Lasts until the test returns, so both the dialog and the import read with this locale.
    const LocaleOfTest localeOfTest(locale);
    // Adds the genre the imported names can be matched to, as the expected rows show for Blade
    // Runner and Metropolis.
    m_folder->exec("INSERT INTO Genres VALUES (8, 'Science Fiction')");
    const QString source = writeFile("catalogue.csv", content);
    QString countLine;
    QString report;
    m_work = [&](QDialog& dialog) {
        // A void inner lambda again, so that QVERIFY and QCOMPARE can return on failure inside an
        // int-returning handler.
        [&] {
            if (dialog.objectName() == "dlgImportReport") {
                report = inDialog<QPlainTextEdit>(dialog, "txtReport")->toPlainText();
                inDialog<QPushButton>(dialog, "btnClose")->click();
                return;
            }
            const QString formats = inDialog<QLabel>(dialog, "lblFormatsFound")->text();
            // Prints the whole forms line before the check fails, since the check itself shows
            // only that the expected part is missing.
            if (!formats.contains(found))
                qWarning() << "forms found:" << formats;
            QVERIFY(formats.contains(found));
            QCOMPARE(headerText(inDialog<QTableWidget>(dialog, "tblPreview"), "Date Purchased", 0),
                     shownDate);
            countLine = leftEmptyLine(dialog);
            inDialog<QPushButton>(dialog, "btnImport")->click();
        }();
        return dialog.result();
    };
    importFile(source);
    QCOMPARE(m_dialogs, (QStringList{"dlgImportMapping", "dlgImportReport"}));
    // Every row leaves at most one value empty, so the singular wording covers each of them.
    QCOMPARE(countLine,
             leftEmpty.isEmpty()
                 ? QStringLiteral("Every value can be read.")
                 : QStringLiteral("%1 value cannot be read and will be left empty:")
                       .arg(leftEmpty.size()));
    // Every value stored for every imported disc is compared, in id order.
    QCOMPARE(importedRows(), stored);
    const QStringList reportLines = report.split(u'\n');
    for (const QString& line : leftEmpty)
        QVERIFY2(reportLines.contains(line), qPrintable(report));
    // The report mentions unread values only when the data expects some.
    QCOMPARE(report.contains("could not be read"), !leftEmpty.isEmpty());
}

// The values that cannot be read are listed on request, by the mouse or the
// button's access key, with their line, column and text.
void ImportCommandTest::valuesLeftEmptyAreShownBeforeImport() {
    const QString source = writeFile("prices.csv", "Title,Price,Running Time\n"
                                                   "Heat,cheap,170\n"
                                                   "Ronin,9.99,a while\n"
                                                   "Brazil,1.5,142\n");
    QStringList shownRows;
    m_work = [&](QDialog& dialog) {
        // A void inner lambda, so that failing checks return from it while the handler still
        // returns the dialog's result.
        [&] {
            dialog.show();
            dialog.activateWindow();
            // The dialog must be active because Qt matches access keys only against the active
            // window.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(leftEmptyLine(dialog),
                     QStringLiteral("2 values cannot be read and will be left empty:"));
            auto* show = inDialog<QPushButton>(dialog, "btnShowLeftEmpty");
            auto* values = inDialog<QTableWidget>(dialog, "tblLeftEmpty");
            QVERIFY(show->isVisible());
            QVERIFY(!values->isVisible());
            // The table starts hidden; clicking the button shows it and renames the button to
            // "&Hide".
            QTest::mouseClick(show, Qt::LeftButton);
            QVERIFY(values->isVisible());
            QCOMPARE(show->text(), QStringLiteral("&Hide"));
            for (int row = 0; row < values->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < 3; ++column)
                    cells << values->item(row, column)->text();
                shownRows << cells.join(u'|');
            }
            // Column 3 holds the reason the value cannot be read.
            QVERIFY(values->item(0, 3)->text().contains("not an amount of money"));
            // An access key clicks the button a moment later, as Qt animates it.
            QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
            QTRY_VERIFY(!values->isVisible());
            // Alt+W, the key the test expects the button to carry while the table is hidden, shows
            // it again.
            QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
            QTRY_VERIFY(values->isVisible());
            // Cancel leaves the collection as it was, with Alien alone.
            inDialog<QPushButton>(dialog, "btnCancel")->click();
        }();
        return dialog.result();
    };
    importFile(source);
    QCOMPARE(shownRows, (QStringList{"2|Cost|cheap", "3|Running Time|a while"}));
    QCOMPARE(m_folder->discCount(), 1);
}

// A file whose dates do not show their order is read in the regional order
// until the user chooses another, by the keyboard or the mouse; the preview
// and the count follow, and the import reads with the choice.
void ImportCommandTest::formsChosenByTheUserAreUsed() {
    // Both dates have a day and a month of 12 or less, so the file cannot tell their order, and
    // "1,500" cannot tell whether its comma groups digits or marks decimals.
    const QString source = writeFile("dates.csv", "Title,Date Purchased,Cost\n"
                                                  "Jaws,03/01/2019,\"1,500\"\n"
                                                  "Tron,04/02/2019,2\n");
    m_work = [&](QDialog& dialog) {
        [&] {
            if (dialog.objectName() == "dlgImportReport") {
                inDialog<QPushButton>(dialog, "btnClose")->click();
                return;
            }
            dialog.show();
            dialog.activateWindow();
            auto* preview = inDialog<QTableWidget>(dialog, "tblPreview");
            auto* dates = inDialog<QComboBox>(dialog, "cboDateOrder");
            auto* numbers = inDialog<QComboBox>(dialog, "cboDecimalPoint");
            QVERIFY(inDialog<QLabel>(dialog, "lblFormatsFound")
                        ->text()
                        .contains("no date that shows its order"));
            // Month-first is the starting choice, so 03/01/2019 is shown as 3/1/2019.
            QCOMPARE(dates->currentText(), QStringLiteral("Month, day, year (12/31/2019)"));
            QCOMPARE(headerText(preview, "Date Purchased", 0), QStringLiteral("3/1/2019"));
            // "1,500" does not tell its decimal separator either.
            QCOMPARE(headerText(preview, "Cost", 0), QStringLiteral("$ 1500"));
            dates->setFocus();
            // Up moves to the entry above, day-first, so the preview now reads 1/3/2019.
            QTest::keyClick(dates, Qt::Key_Up);
            QCOMPARE(dates->currentText(), QStringLiteral("Day, month, year (31/12/2019)"));
            QCOMPARE(headerText(preview, "Date Purchased", 0), QStringLiteral("1/3/2019"));
            numbers->showPopup();
            QAbstractItemView* list = numbers->view();
            // Index 1 in the popup is expected to be the decimal comma, which the check after the
            // click confirms.
            const QRect comma = list->visualRect(list->model()->index(1, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, comma.center());
            // Retried until it holds, since the pick from the popup may be handled only after the
            // click returns.
            QTRY_COMPARE(numbers->currentText(), QStringLiteral("Decimal comma (1.234,56)"));
            QCOMPARE(headerText(preview, "Cost", 0), QStringLiteral("$ 1.5"));
            inDialog<QPushButton>(dialog, "btnImport")->click();
        }();
        return dialog.result();
    };
    importFile(source);
    // Day-first gives 3 January and 4 February. The decimal comma makes "1,500" 1.5, stored as
    // 15000, and 2 is stored as 20000.
    QCOMPARE(importedRows(),
             (QStringList{"Jaws|||2019-01-03|15000|0", "Tron|||2019-02-04|20000|0"}));
}

REELBOX_TEST_MAIN(ImportCommandTest)
#include "tst_importcommand.moc"
