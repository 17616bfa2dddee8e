// A write the disk refuses (full, read-only, locked past the wait, failing)
// is refused like an edit: one message, the entry kept, nothing written, and
// the next attempt after the fault is lifted stores it. A row changed by
// another program still ends the program.
#include "DiscTree.h"
#include "FailingDisk.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "WriteResult.h"
#include "MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

using namespace WindowDriver;

namespace {
const QString kDiskFull =
    QStringLiteral("The change could not be saved: the disk is full. Free some space, then ");
const QString kLeaveBox = QStringLiteral("leave the box again to retry.");
const QString kChangeAgain = QStringLiteral("make the change again.");

// These are the tab bar indexes passed to clickTab, in the order the pages appear.
enum Tab { General = 0, Cover = 1, AudioVideo = 2, Features = 3 };

// Encodes a 30 by 20 image of a single colour as JPEG bytes in memory, for the file that the Load
// Picture scenario picks.
QByteArray jpeg(QColor colour) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// A window on two DVDs with their covers, "Heat" open on the General page.
// The failing disk is below every connection, the test's own included.
struct Window {
    // Members are constructed in declaration order and destroyed in reverse, so the disk exists
    // before the folder opens any connection and outlives it.
    FailingDisk disk;
    ProgramFolder folder;
    Prompts prompts;
    // Declared last, the window is destroyed first, before the prompts, folder and disk it uses.
    std::unique_ptr<MainWindow> window;
    qint32 heat = 0, alien = 0;

    // Heat gets genre 1, studio Universal and an empty summary, the values the scenarios change
    // from. The function returns false instead of calling qFatal, so the caller's QVERIFY fails
    // only this test. Success also requires Heat to be the current disc after the click.
    bool open() {
        const QVariantMap covers{{"binFrontImage", folder.frontCover()},
                                 {"binBackImage", folder.backCover()}};
        QVariantMap heatColumns = covers;
        heatColumns.insert({{"lngGenre", 1}, {"strStudio", "Universal"}, {"memSummary", ""}});
        heat = folder.addDisc("Heat", heatColumns);
        alien = folder.addDisc("Alien", covers);
        window = startProgram(folder.path());
        if (!window)
            return false;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        WindowDriver::clickDisc(*window, heat);
        return window->global().currentDisc->id() == heat;
    }
    template <typename T = QWidget> T* find(const QString& name) {
        return control<T>(window.get(), name);
    }
    // The box is clicked first so that it has focus before the keys are sent.
    void typeInto(const QString& boxName, const QString& text) {
        QWidget* box = find(boxName);
        click(box);
        WindowDriver::typeInto(box, text);
    }
    // The tab is clicked only when it is not already current, so an act that runs a second time
    // does not click it again.
    void showPage(Tab page) {
        if (window->controls().pages.tabs->currentIndex() != page)
            clickTab(*window, page);
    }
    // Tab goes to whichever widget has focus. Leaving a box triggers its save, and when the save
    // is refused the checks expect focus to stay in the box.
    void tabAway() { QTest::keyClick(window->focusWidget(), Qt::Key_Tab); }
    // Through the list's popup, as a user picks: the item after the shown one.
    void pickNext(const QString& listName) {
        auto* list = find<QComboBox>(listName);
        click(list);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    int shownStars() {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += find(QStringLiteral("picStar(%1)").arg(i))->isVisibleTo(window.get()) ? 1 : 0;
        return n;
    }
    // Every row and column of the DVDs, pictures included.
    QString dump() const {
        // Builds one expression that quotes every column of Discs, joined with commas; for columns
        // a and b it gives quote("a")||','||quote("b"). Because SQLite's quote() renders blobs as
        // hex literals, the pictures are compared too.
        const QString columns =
            folder
                .scalar("SELECT group_concat('quote(\"' || name || '\")', \"||','||\") "
                        "FROM pragma_table_info('Discs')")
                .toString();
        // Each row becomes one line, ordered by lngID, so two dumps are equal only when every row
        // and column is the same.
        return folder
            .scalar(QStringLiteral("SELECT group_concat(%1, char(10)) FROM "
                                   "(SELECT * FROM Discs ORDER BY lngID)")
                        .arg(columns))
            .toString();
    }
    QWidget* focused() const { return window->focusWidget(); }
    // Reads Heat's column straight from the file, not from the window.
    QVariant stored(const QString& column) const { return folder.column(heat, column); }
};

// One command or edit that writes: how it is done, what must be kept when the
// write is refused, and what is stored when it is done again.
struct Scenario {
    const char* name;
    // This is the ending appended to kDiskFull in the expected refusal message.
    QString retry;
    // act runs twice, first with writes refused and again after the fault is lifted. An act that
    // types first checks whether its box still has focus, and if so it only repeats the leaving.
    std::function<void(Window&)> act;
    std::function<void(Window&)> checkKept;
    std::function<void(Window&)> checkStored;
};

void studioKept(Window& w) {
    QCOMPARE(w.find<QLineEdit>("txtStudio")->text(), QStringLiteral("Fox"));
    QCOMPARE(w.focused(), w.find("txtStudio"));
}
void studioStored(Window& w) {
    QCOMPARE(w.stored("strStudio").toString(), QStringLiteral("Fox"));
}

// The table is built once and shared by the data function and the tests, which refer to scenarios
// by their index or name.
const QList<Scenario>& scenarios() {
    static const QList<Scenario> table = {
        {"studio, left by Tab", kLeaveBox,
         [](Window& w) {
             if (w.focused() != w.find("txtStudio"))
                 w.typeInto("txtStudio", "Fox");
             w.tabAway();
         },
         studioKept, studioStored},
        {"studio, left by a click on another box", kLeaveBox,
         [](Window& w) {
             if (w.focused() != w.find("txtStudio"))
                 w.typeInto("txtStudio", "Fox");
             // The box is left by clicking another box rather than with Tab, the second way out of
             // a box that must be refused the same way.
             click(w.find("txtDirector"));
         },
         studioKept, studioStored},
        {"title, its node not renamed", kLeaveBox,
         [](Window& w) {
             if (w.focused() != w.find("txtTitle"))
                 w.typeInto("txtTitle", "Heat (1995)");
             w.tabAway();
         },
         [](Window& w) {
             QCOMPARE(w.find<QLineEdit>("txtTitle")->text(), QStringLiteral("Heat (1995)"));
             QCOMPARE(w.focused(), w.find("txtTitle"));
             // While the write is refused, the tree node keeps the old title.
             QVERIFY(nodeTexts(w.window->controls().tree).contains("Heat"));
         },
         [](Window& w) {
             QCOMPARE(w.stored("strTitle").toString(), QStringLiteral("Heat (1995)"));
             QVERIFY(nodeTexts(w.window->controls().tree).contains("Heat (1995)"));
         }},
        {"cost", kLeaveBox,
         [](Window& w) {
             if (w.focused() != w.find("txtCost"))
                 w.typeInto("txtCost", "12.5");
             w.tabAway();
         },
         [](Window& w) {
             QCOMPARE(w.find<QLineEdit>("txtCost")->text(), QStringLiteral("12.5"));
             QCOMPARE(w.focused(), w.find("txtCost"));
             // The current disc's cost stays 0 while the write is refused.
             QCOMPARE(w.window->global().currentDisc->cost(), 0);
         },
         [](Window& w) { QCOMPARE(w.stored("curCost").toLongLong(), 125000); }},
        {"check box", kChangeAgain,
         [](Window& w) {
             w.showPage(AudioVideo);
             QWidget* box = w.find("chkWidescreen");
             // The check box is refused when it is checked, so it returns to unchecked; the retry
             // clicks it again, and it is stored as 1.
             click(box, QPoint(8, box->height() / 2)); // on its indicator
             w.tabAway();
         },
         [](Window& w) {
             QVERIFY(!w.find<QCheckBox>("chkWidescreen")->isChecked());
             QCOMPARE(w.focused(), w.find("chkWidescreen"));
             QCOMPARE(w.window->global().currentDisc->values().widescreen, false);
         },
         [](Window& w) { QCOMPARE(w.stored("blnWidescreen").toInt(), 1); }},
        {"list choice", kChangeAgain, [](Window& w) { w.pickNext("cboGenre"); },
         [](Window& w) {
             QCOMPARE(w.find<QComboBox>("cboGenre")->currentText(), QStringLiteral("Action"));
             QCOMPARE(w.window->global().currentDisc->genre(), 1);
         },
         [](Window& w) {
             QCOMPARE(w.stored("lngGenre").toInt(), 2);
             QCOMPARE(w.find<QComboBox>("cboGenre")->currentText(), QStringLiteral("Comedy"));
         }},
        {"review", kChangeAgain, [](Window& w) { w.pickNext("cboUserReview"); },
         [](Window& w) {
             // Heat's review is not set when the window opens. After the refusal the list shows
             // "0" with no stars, and after the retry it is stored as 1 with one star.
             QCOMPARE(w.find<QComboBox>("cboUserReview")->currentText(), QStringLiteral("0"));
             QCOMPARE(w.shownStars(), 0);
         },
         [](Window& w) {
             QCOMPARE(w.stored("bytUserReview").toInt(), 1);
             QCOMPARE(w.shownStars(), 1);
         }},
        {"option, none stored before", kChangeAgain,
         [](Window& w) {
             w.showPage(Features);
             QWidget* option = w.find("optDualLayer");
             click(option, QPoint(8, option->height() / 2));
         },
         [](Window& w) {
             // No format was stored before, so after the refusal none of the three options may be
             // checked.
             for (const char* name : {"optDualLayer", "optDualSided", "optFlipper"})
                 QVERIFY2(!w.find<QRadioButton>(name)->isChecked(), name);
         },
         [](Window& w) {
             QCOMPARE(w.stored("bytDiscFormat").toInt(), 1);
             QVERIFY(w.find<QRadioButton>("optDualLayer")->isChecked());
         }},
        {"summary", kLeaveBox,
         [](Window& w) {
             w.showPage(Cover);
             if (w.focused() != w.find("txtSummary"))
                 w.typeInto("txtSummary", "A bank job");
             w.tabAway();
         },
         [](Window& w) {
             QCOMPARE(w.find<QPlainTextEdit>("txtSummary")->toPlainText(),
                      QStringLiteral("A bank job"));
             QCOMPARE(w.focused(), w.find("txtSummary"));
         },
         [](Window& w) {
             QCOMPARE(w.stored("memSummary").toString(), QStringLiteral("A bank job"));
         }},
        {"Add DVD", QStringLiteral("click Add DVD again."),
         [](Window& w) {
             // On the retry the window is still in new-entry mode with Brazil typed in, so only
             // the button is clicked again.
             if (w.window->global().editMode != EditMode::NewEntry) {
                 click(w.find("btnNew"));
                 w.typeInto("txtTitle", "Brazil");
             }
             w.prompts.answer(MsgBoxAnswer::Yes);
             click(w.find("btnAddDVD"));
             w.prompts.messages.removeFirst(); // the confirmation
         },
         [](Window& w) {
             QCOMPARE(w.find<QLineEdit>("txtTitle")->text(), QStringLiteral("Brazil"));
             QVERIFY(w.find("btnAddDVD")->isVisible());
             QCOMPARE(w.window->global().editMode, EditMode::NewEntry);
         },
         [](Window& w) {
             // The three discs are Heat, Alien and Brazil.
             QCOMPARE(w.folder.discCount(), 3);
             QCOMPARE(w.window->global().currentDisc->title(), QStringLiteral("Brazil"));
         }},
        {"Load Picture", QStringLiteral("load the picture again."),
         [](Window& w) {
             w.showPage(Cover);
             const QString path = w.folder.filePath("chosen.jpg");
             QFile file(path);
             // The file is written only once, and the retry reuses it. choose() supplies the path
             // that the picker will return.
             if (!file.exists() && file.open(QIODevice::WriteOnly))
                 file.write(jpeg(Qt::green));
             file.close();
             w.prompts.choose(path);
             click(w.find("btnLoadPicture"));
         },
         [](Window& w) {
             const QImage shown = w.find<QLabel>("imgTmp")->pixmap().toImage();
             // The shown cover must still be the stored one, not the green one that was picked.
             QCOMPARE(shown.pixelColor(5, 5).blue() > 100, true); // the stored dark blue
             QCOMPARE(w.window->global().currentDisc->coverBytes(true), w.folder.frontCover());
         },
         [](Window& w) {
             QFile file(w.folder.filePath("chosen.jpg"));
             QVERIFY(file.open(QIODevice::ReadOnly));
             // After the retry, the stored front cover must be exactly the chosen file's bytes.
             QCOMPARE(w.stored("binFrontImage").toByteArray(), file.readAll());
         }},
        {"Delete DVD", QStringLiteral("delete the DVD again."),
         [](Window& w) {
             w.prompts.answer(MsgBoxAnswer::Yes);
             click(w.find("btnDelete"));
             w.prompts.messages.removeFirst(); // the confirmation
         },
         [](Window& w) {
             // After the refused delete, Heat stays current and its node, named Node_ followed by
             // its id, is still in the tree.
             QCOMPARE(w.window->global().currentDisc->id(), w.heat);
             QVERIFY(w.window->controls().tree->nodes().find(
                 QStringLiteral("Node_%1").arg(w.heat)));
             QCOMPARE(w.find<QLineEdit>("txtTitle")->text(), QStringLiteral("Heat"));
         },
         [](Window& w) {
             // Only Alien is left, and the current disc has id 0.
             QCOMPARE(w.folder.discCount(), 1);
             QCOMPARE(w.window->global().currentDisc->id(), 0);
         }},
    };
    return table;
}
} // namespace

class WriteFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void init() { endedWithStatus() = -1; }
    void fullDiskRefusesLikeAnEdit_data();
    void fullDiskRefusesLikeAnEdit();
    void messageSaysWhatHappened_data();
    void messageSaysWhatHappened();
    void commitRefusedLeavesTheRecordAsStored();
    void storedTextPutBackLeavesTheBox();
    void waitingDefaultCoversDoNotStopOpeningAnother();
    void onlyMendableCodesAreRefusals_data();
    void onlyMendableCodesAreRefusals();
    void lockHeldPastTheWaitIsRefused();
    void lockHeldPastTheWaitStopsAReadNotTheProgram();
    void staleRowStillEndsTheProgram();
};

void WriteFailuresTest::fullDiskRefusesLikeAnEdit_data() {
    QTest::addColumn<int>("scenario");
    for (int i = 0; i < scenarios().size(); ++i)
        QTest::newRow(scenarios().at(i).name) << i;
}

void WriteFailuresTest::fullDiskRefusesLikeAnEdit() {
    QFETCH(int, scenario);
    const Scenario& s = scenarios().at(scenario);
    Window w;
    QVERIFY(w.open());
    // The dump and the change counter are taken before the fault, to prove that the refused
    // attempt wrote nothing at all.
    const QString before = w.dump();
    const quint32 changes = w.folder.fileChangeCounter();

    w.disk.refuseWrites(SQLITE_FULL);
    s.act(w);
    QCOMPARE(w.prompts.texts(), QStringList{kDiskFull + s.retry});
    // At least one write must have reached the failing disk, which shows the act really tried to
    // store something.
    QVERIFY(w.disk.refusedWrites() > 0);
    s.checkKept(w);
    // If the kept state is already wrong, the test stops here so the later checks do not add
    // failures that only follow from it.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.dump(), before);
    QCOMPARE(w.folder.fileChangeCounter(), changes);
    QCOMPARE(endedWithStatus(), -1);

    w.disk.lift();
    // The messages are cleared so the retry is checked for adding none.
    w.prompts.clear();
    s.act(w);
    QCOMPARE(w.prompts.texts(), QStringList());
    s.checkStored(w);
    QCOMPARE(endedWithStatus(), -1);
}

void WriteFailuresTest::messageSaysWhatHappened_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("noJournal");
    QTest::addColumn<QString>("message");
    QTest::newRow("write failing") << int(SQLITE_IOERR_WRITE) << false
                                   << "The change could not be saved: the disk reported an error "
                                      "while writing (it may be full or removed). Check the disk, "
                                      "then leave the box again to retry.";
    QTest::newRow("read-only") << int(SQLITE_READONLY) << false
                               << "The change could not be saved: the collection file or its "
                                  "folder is read-only. Make them writable, then leave the box "
                                  "again to retry.";
    QTest::newRow("journal cannot be made") << int(SQLITE_OK) << true
                                            << "The change could not be saved: the collection "
                                               "file or its folder is read-only. Make them "
                                               "writable, then leave the box again to retry.";
}

void WriteFailuresTest::messageSaysWhatHappened() {
    QFETCH(int, code);
    QFETCH(bool, noJournal);
    QFETCH(QString, message);
    Window w;
    QVERIFY(w.open());
    // The no-journal row passes SQLITE_OK as its code and refuses journals instead, and it expects
    // the same message as read-only.
    if (noJournal)
        w.disk.refuseJournals();
    else
        w.disk.refuseWrites(code);
    w.typeInto("txtStudio", "Fox");
    w.tabAway();
    QCOMPARE(w.prompts.texts(), QStringList{message});
    studioKept(w);
    // The file must still hold the studio from open().
    QCOMPARE(w.stored("strStudio").toString(), QStringLiteral("Universal"));
    w.disk.lift();
    // Focus stayed in the box, so tabbing again is the retry.
    w.tabAway();
    studioStored(w);
    QCOMPARE(endedWithStatus(), -1);
}

// The row is written inside its transaction and the commit's sync fails: the
// record must still hold what the file holds, or the retry would take the
// file for changed by another program.
void WriteFailuresTest::commitRefusedLeavesTheRecordAsStored() {
    Window w;
    QVERIFY(w.open());
    const QString before = w.dump();
    const Scenario& picture =
        *std::find_if(scenarios().cbegin(), scenarios().cend(),
                      [](const Scenario& s) { return s.name == QLatin1String("Load Picture"); });
    // Only the commit's sync fails, after the row has been written inside the transaction.
    w.disk.refuseSyncs(SQLITE_IOERR_FSYNC);
    picture.act(w);
    QCOMPARE(w.prompts.texts().size(), 1);
    QVERIFY(w.prompts.texts().first().contains("the disk reported an error while writing"));
    // The failed commit must leave the file as it was before the attempt.
    QCOMPARE(w.dump(), before);
    w.disk.lift();
    w.prompts.clear();
    picture.act(w);
    QCOMPARE(w.prompts.texts(), QStringList());
    picture.checkStored(w);
    QCOMPARE(endedWithStatus(), -1);
}

// With the disk still full, the box can be left by putting the stored text
// back: an unchanged value writes nothing.
void WriteFailuresTest::storedTextPutBackLeavesTheBox() {
    Window w;
    QVERIFY(w.open());
    w.disk.refuseWrites(SQLITE_FULL);
    w.typeInto("txtStudio", "Fox");
    w.tabAway();
    QCOMPARE(w.prompts.texts().size(), 1);
    // Typing back the stored value means leaving the box writes nothing, so no second message
    // appears and focus can move on.
    w.typeInto("txtStudio", "Universal");
    w.tabAway();
    QCOMPARE(w.prompts.texts().size(), 1);
    QVERIFY(w.focused() != w.find("txtStudio"));
    QCOMPARE(endedWithStatus(), -1);
}

// A DVD stored without covers is shown with the default ones, written with
// its next write. Opening another DVD on a full disk does not try to write
// them: they are put again the next time, and the program goes on.
void WriteFailuresTest::waitingDefaultCoversDoNotStopOpeningAnother() {
    Window w;
    QVERIFY(w.open());
    // Brazil is added without covers after the window has opened, and fillTree rebuilds the tree
    // with Heat selected so that Brazil's node exists to be clicked.
    const qint32 bare = w.folder.addDisc("Brazil");
    w.window->fillTree(w.window->sortWord(), w.heat);
    WindowDriver::clickDisc(*w.window, bare);
    w.disk.refuseWrites(SQLITE_FULL);
    WindowDriver::clickDisc(*w.window, w.alien);
    // Moving on from Brazil must not even try to write, which the zero count of refused writes
    // shows.
    QCOMPARE(w.disk.refusedWrites(), 0);
    QCOMPARE(w.window->global().currentDisc->id(), w.alien);
    QCOMPARE(w.prompts.texts(), QStringList());
    QCOMPARE(endedWithStatus(), -1);
    QVERIFY(w.folder.column(bare, "binFrontImage").isNull());

    w.disk.lift();
    WindowDriver::clickDisc(*w.window, bare);
    w.typeInto("txtStudio", "Fox");
    w.tabAway();
    // The first write after the fault is lifted also stores the default front cover, which the
    // test expects to equal the folder's frontCover bytes.
    QCOMPARE(w.folder.column(bare, "binFrontImage").toByteArray(), w.folder.frontCover());
}

// The line between a refusal the user mends and a fatal failure.
void WriteFailuresTest::onlyMendableCodesAreRefusals_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("refusal"); // -1: fatal
    const struct {
        const char* name;
        int code;
        int refusal;
    } rows[] = {
        {"full", SQLITE_FULL, int(WriteRefusal::DiskFull)},
        {"read-only", SQLITE_READONLY, int(WriteRefusal::ReadOnly)},
        {"read-only folder", SQLITE_READONLY_DIRECTORY, int(WriteRefusal::ReadOnly)},
        {"file replaced by another", SQLITE_READONLY_DBMOVED, int(WriteRefusal::Replaced)},
        {"no journal", SQLITE_CANTOPEN, int(WriteRefusal::ReadOnly)},
        {"busy", SQLITE_BUSY, int(WriteRefusal::InUse)},
        {"busy, recovering", SQLITE_BUSY_RECOVERY, int(WriteRefusal::InUse)},
        {"locked", SQLITE_LOCKED, int(WriteRefusal::InUse)},
        {"write error", SQLITE_IOERR_WRITE, int(WriteRefusal::DiskError)},
        {"sync error", SQLITE_IOERR_FSYNC, int(WriteRefusal::DiskError)},
        {"journal not deleted", SQLITE_IOERR_DELETE, int(WriteRefusal::DiskError)},
        {"read error", SQLITE_IOERR_READ, -1},
        {"short read", SQLITE_IOERR_SHORT_READ, -1},
        {"damaged", SQLITE_CORRUPT, -1},
        {"not a database", SQLITE_NOTADB, -1},
        {"constraint", SQLITE_CONSTRAINT, -1},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.code << row.refusal;
}

void WriteFailuresTest::onlyMendableCodesAreRefusals() {
    QFETCH(int, code);
    QFETCH(int, refusal);
    // An empty result means the code is fatal, which is compared as -1.
    const std::optional<WriteRefusal> found = writeRefusalOf(code);
    QCOMPARE(found ? int(*found) : -1, refusal);
}

// Another program holds the write lock past the three seconds' wait.
void WriteFailuresTest::lockHeldPastTheWaitIsRefused() {
    Window w;
    QVERIFY(w.open());
    // A second connection opens the same file, standing in for the other program.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(w.folder.databasePath().toUtf8().constData(), &other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock but still lets others read, so only the program's write
    // waits and is refused.
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    w.typeInto("txtStudio", "Fox");
    w.tabAway();
    QCOMPARE(w.prompts.texts(),
             QStringList{"The change could not be saved: another program is using the "
                         "collection. Close that program or wait a moment, then leave the box "
                         "again to retry."});
    studioKept(w);
    QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(other);
    w.tabAway();
    studioStored(w);
    // The retry adds no message, so only the refusal from before is listed.
    QCOMPARE(w.prompts.texts().size(), 1);
}

// Another program holding the file past the wait (a long import, say) stops
// the reading of a DVD with a message; the program goes on and reads it
// once the file is free.
void WriteFailuresTest::lockHeldPastTheWaitStopsAReadNotTheProgram() {
    Window w;
    QVERIFY(w.open());
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(w.folder.databasePath().toUtf8().constData(), &other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    clickDisc(*w.window, w.alien);
    QCOMPARE(w.prompts.messages.size(), 1);
    QVERIFY2(w.prompts.texts().first().contains("another program is using the collection",
                                                Qt::CaseInsensitive),
             qPrintable(w.prompts.texts().first()));
    QCOMPARE(endedWithStatus(), -1);
    // Alien is not opened: its title stays empty and its boxes are disabled.
    QVERIFY(!w.window->global().currentDisc->isOpen());
    QCOMPARE(w.find<QLineEdit>("txtTitle")->text(), QString());
    QVERIFY(!w.find<QLineEdit>("txtStudio")->isEnabled());
    QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(other);
    clickDisc(*w.window, w.alien);
    QCOMPARE(w.window->global().currentDisc->id(), w.alien);
    QCOMPARE(w.find<QLineEdit>("txtTitle")->text(), QStringLiteral("Alien"));
    // Reading Alien once the lock is gone adds no message.
    QCOMPARE(w.prompts.messages.size(), 1);
    QCOMPARE(endedWithStatus(), -1);
}

// A row changed by another program is not a fault the user mends here.
void WriteFailuresTest::staleRowStillEndsTheProgram() {
    Window w;
    QVERIFY(w.open());
    // The row is changed behind the window's back, so the window's copy of Heat no longer matches
    // the file.
    w.folder.exec(QStringLiteral("UPDATE Discs SET strStudio='Orion' WHERE lngID=%1").arg(w.heat));
    w.typeInto("txtStudio", "Fox");
    w.tabAway();
    // The program ends with status 1 after one message, and the other program's value is not
    // overwritten.
    QCOMPARE(endedWithStatus(), 1);
    QCOMPARE(w.prompts.messages.size(), 1);
    QVERIFY(w.prompts.texts().first().contains("another program has changed or deleted this DVD"));
    QCOMPARE(w.stored("strStudio").toString(), QStringLiteral("Orion"));
}

REELBOX_TEST_MAIN(WriteFailuresTest)
#include "tst_writefailures.moc"
