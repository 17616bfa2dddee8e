// DVD > Read from Disc... and Add from Disc... through the real window: the
// images the test run makes (tests/disc/make-dvd-images.sh) read into the
// open DVD or into a new one, the values stored, the pages, undo and redo.
#include "DialogSeam.h"
#include "DiscFieldTable.h"
#include "OpticalDrives.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReadDiscDialog.h"
#include "ReelboxTest.h"
#include "RegionalText.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using namespace WindowDriver;

namespace {

QString image(const QString& name) {
    return qEnvironmentVariable("REELBOX_DVD_IMAGES") + QLatin1Char('/') + name;
}

int page(QDialog& dialog) { return dialog.findChild<QStackedWidget*>()->currentIndex(); }

// The row of a column in the dialog's table of fields.
int rowOf(DiscFieldTable* table, const QString& caption) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == caption)
            return row;
    return -1;
}

// What the stand-in for the dialog's user does once the disc is read.
struct DialogUser {
    QString path;
    std::function<void(QDialog&)> onResult;     // before the result is accepted
    bool apply = true;                           // else Cancel
    QStringList seen;                            // the dialog's texts, as read
};

} // namespace

class TestReadFromDisc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readIntoTheOpenDvd_data();
    void readIntoTheOpenDvd();
    void cancelWritesNothing();
    void addFromDiscTakesTheLabelAsTitle();
    void theSameDiscReadTwiceIsKnown();
    void badInputsWriteNothing_data();
    void badInputsWriteNothing();
    void noDvdOpenSaysWhatToDo();
    void anotherProgramsChangeRefusesTheWrite();
    void anOlderCollectionGainsTheIdentityColumn();

private:
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    void useDialog(DialogUser& user);
    void press(QKeySequence keys);
    QString undoText() { return find<QAction>("mnuUndo")->text(); }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Prompts> m_prompts;
    qint32 m_alien = 0, m_brazil = 0;
};

void TestReadFromDisc::init() {
    OpticalDrives::setLister([] { return QList<OpticalDrive>{}; });
    m_folder = std::make_unique<ProgramFolder>();
    m_prompts = std::make_unique<Prompts>();
    // Alien's user typed a ratio of their own; it stays unless ticked.
    m_alien = m_folder->addDisc("Alien", {{"dblRatio", 2.35}, {"memSummary", ""}});
    m_brazil = m_folder->addDisc("Brazil", {{"memSummary", ""}});
    m_window = openWindow(m_folder->path());
}

void TestReadFromDisc::cleanup() {
    DialogSeam::setHandler({});
    OpticalDrives::setLister({});
    m_window.reset();
    m_prompts.reset();
    m_folder.reset();
    QCOMPARE(endedWithStatus(), -1);
}

// The dialog reads the user's path as choosing it does, then is worked by
// its buttons: Apply or Cancel clicked, as a user would.
void TestReadFromDisc::useDialog(DialogUser& user) {
    DialogSeam::setHandler([&user](QDialog& dialog) {
        auto& reading = static_cast<ReadDiscDialog&>(dialog);
        dialog.show();
        reading.readPath(user.path);
        if (!QTest::qWaitFor([&] { return page(dialog) != 1; }, 10000))
            qFatal("the read did not end");
        for (auto* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                user.seen << label->text();
        if (page(dialog) == 0) { // the read failed and said so
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
            return dialog.result();
        }
        if (user.onResult)
            user.onResult(dialog);
        if (dialog.isVisible())
            QTest::mouseClick(dialog.findChild<QPushButton*>(user.apply ? "cmdApply" : "cmdCancelResult"),
                              Qt::LeftButton);
        return dialog.result();
    });
}

void TestReadFromDisc::press(QKeySequence keys) {
    QApplication::setActiveWindow(m_window.get());
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QTest::keySequence(target, keys);
}

void TestReadFromDisc::readIntoTheOpenDvd_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QVariantMap>("stored");
    QTest::newRow("PAL 16:9 5.1, region 2, by Ctrl+R")
        << image("pal-wide.iso") << "shortcut"
        << QVariantMap{{"blnNTSCPAL", false}, {"bln169", true}, {"blnWidescreen", true},
                       {"blnDD51", true}, {"blnStereo", true}, {"blnEnglish", true},
                       {"blnGerman", true}, {"blnFrench", false}, {"lngRegion", 2},
                       {"intRunningTime", 4}, {"blnSceneAccess", true}, {"dblRatio", 2.35}};
    QTest::newRow("NTSC 4:3 stereo, region 1, from the menu by keys")
        << image("ntsc-full.iso") << "menu keys"
        << QVariantMap{{"blnNTSCPAL", true}, {"bln169", false}, {"blnFullFrame", true},
                       {"blnStereo", true}, {"blnDD51", false}, {"lngRegion", 1},
                       {"intRunningTime", 3}, {"blnSceneAccess", false}, {"dblRatio", 2.35}};
    QTest::newRow("several titles in a folder, from the menu by the mouse")
        << image("several-folder") << "menu mouse"
        << QVariantMap{{"blnDolbySurround", true}, {"blnAudioOther", true}, {"blnPanScan", true},
                       {"blnDVDRom", true}, {"lngRegion", 0}, {"intRunningTime", 7}};
}

// Apply writes the ticked fields, the pages show them, and Edit > Undo puts
// every column back as one step.
void TestReadFromDisc::readIntoTheOpenDvd() {
    QFETCH(QString, path);
    QFETCH(QString, way);
    QFETCH(QVariantMap, stored);
    clickDisc(*m_window, m_alien);
    const QVariantMap before = m_folder->row(m_alien);
    DialogUser user{path};
    useDialog(user);
    if (way == "shortcut") {
        press(QKeySequence(Qt::CTRL | Qt::Key_R));
    } else {
        QMenu* menu = find<QAction>("mnuDVD")->menu();
        if (way == "menu keys") {
            QApplication::setActiveWindow(m_window.get());
            QTest::keyClick(m_window.get(), Qt::Key_D, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
            QTest::keyClick(menu, Qt::Key_D);
        } else {
            m_window->menuBar()->setActiveAction(menu->menuAction());
            QVERIFY(QTest::qWaitFor([&] { return menu->isVisible(); }));
            QAction* read = find<QAction>("mnuReadFromDisc");
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(read).center());
        }
    }
    QVERIFY(m_prompts->texts().isEmpty());
    const auto holdsStored = [&] {
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QVERIFY2(m_folder->column(m_alien, it.key()).toDouble() == it.value().toDouble(),
                     qPrintable(it.key() + " holds " + m_folder->column(m_alien, it.key()).toString()));
    };
    holdsStored();
    QVERIFY(!m_folder->column(m_alien, "strDiscID").toString().isEmpty());
    auto* runningTime = find<QLineEdit>("txtRunningTime");
    QCOMPARE(runningTime->text(), runningTimeText(qint16(stored.value("intRunningTime").toInt())));
    if (stored.contains("blnNTSCPAL")) {
        clickTab(*m_window, 2);
        QVERIFY(find<QRadioButton>(stored.value("blnNTSCPAL").toBool() ? "optNTSC" : "optPAL")->isChecked());
        clickTab(*m_window, 0);
    }
    QCOMPARE(undoText(), QStringLiteral("&Undo Read from Disc"));

    find<QAction>("mnuUndo")->trigger();
    QCOMPARE(m_folder->row(m_alien), before);
    QCOMPARE(runningTime->text(), runningTimeText(qint16(before.value("intRunningTime").toInt())));
    find<QAction>("mnuRedo")->trigger();
    holdsStored();
}

// A field the user had set otherwise is offered unticked; ticking it writes
// it, Cancel writes nothing.
void TestReadFromDisc::cancelWritesNothing() {
    clickDisc(*m_window, m_alien);
    const QByteArray file = m_folder->fileBytes();
    DialogUser user{image("pal-wide.iso")};
    user.apply = false;
    user.onResult = [](QDialog& dialog) {
        auto* table = dialog.findChild<DiscFieldTable*>();
        const int ratio = rowOf(table, QStringLiteral("Ratio"));
        QVERIFY(ratio >= 0);
        QCOMPARE(table->item(ratio, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(table->item(ratio, 1)->text(), QStringLiteral("2.35"));
        QCOMPARE(table->item(ratio, 2)->text(), QStringLiteral("1.78"));
    };
    useDialog(user);
    find<QAction>("mnuReadFromDisc")->trigger();
    QCOMPARE(m_folder->fileBytes(), file);
    QCOMPARE(undoText(), QStringLiteral("&Undo"));

    user.apply = true;
    user.onResult = [](QDialog& dialog) {
        auto* table = dialog.findChild<DiscFieldTable*>();
        QTableWidgetItem* ratio = table->item(rowOf(table, QStringLiteral("Ratio")), 0);
        table->setFocus();
        table->setCurrentItem(ratio);
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(ratio->checkState(), Qt::Checked);
    };
    find<QAction>("mnuReadFromDisc")->trigger();
    QCOMPARE(m_folder->column(m_alien, "dblRatio").toDouble(), 1.78);
}

// The label becomes the title, editable, and goes through the duplicate
// question as Add DVD does; the new DVD is one undo step.
void TestReadFromDisc::addFromDiscTakesTheLabelAsTitle() {
    m_folder->addDisc("Alien Directors Cut", {{"memSummary", ""}});
    const int count = m_folder->discCount();
    DialogUser user{image("pal-wide.iso")};
    QStringList titlesOffered;
    user.onResult = [&](QDialog& dialog) {
        auto* title = dialog.findChild<QLineEdit*>("txtDiscTitle");
        titlesOffered << title->text();
        QCOMPARE(title->maxLength(), 149);
        // No to the duplicate question keeps the dialog, on its title.
        m_prompts->answer(MsgBoxAnswer::No);
        QTest::keyClick(title, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::focusWidget(), title);
        QTest::keyClicks(title, " (2003)");
        QTest::keyClick(title, Qt::Key_Return);
    };
    useDialog(user);
    find<QAction>("mnuAddFromDisc")->trigger();
    QCOMPARE(titlesOffered, QStringList{"Alien Directors Cut"});
    QCOMPARE(m_prompts->texts().size(), 1); // the question; the new title is no duplicate
    QCOMPARE(m_folder->discCount(), count + 1);
    const qint32 added = m_folder->scalar("SELECT max(lngID) FROM Discs").toInt();
    QCOMPARE(m_folder->column(added, "strTitle").toString(), QStringLiteral("Alien Directors Cut (2003)"));
    QCOMPARE(m_folder->column(added, "lngRegion").toInt(), 2);
    QCOMPARE(m_folder->column(added, "dblRatio").toDouble(), 1.78);
    QCOMPARE(m_window->global().currentDisc->id(), added);
    QCOMPARE(find<QLineEdit>("txtTitle")->text(), QStringLiteral("Alien Directors Cut (2003)"));

    find<QAction>("mnuUndo")->trigger();
    QCOMPARE(m_folder->discCount(), count);
    find<QAction>("mnuRedo")->trigger();
    QCOMPARE(m_folder->column(added, "lngRegion").toInt(), 2);
    QVERIFY(!m_folder->column(added, "strDiscID").toString().isEmpty());
}

// A disc read into one DVD is known when read again for another, which the
// dialog offers to open; read again into its own DVD it is no news.
void TestReadFromDisc::theSameDiscReadTwiceIsKnown() {
    clickDisc(*m_window, m_alien);
    DialogUser first{image("pal-wide.iso")};
    useDialog(first);
    find<QAction>("mnuReadFromDisc")->trigger();
    QVERIFY(!first.seen.join('\n').contains("already in the collection"));

    DialogUser again{image("pal-wide.iso")};
    useDialog(again);
    find<QAction>("mnuReadFromDisc")->trigger();
    QVERIFY(!again.seen.join('\n').contains("already in the collection"));

    clickDisc(*m_window, m_brazil);
    const QByteArray file = m_folder->fileBytes();
    DialogUser other{image("pal-wide.iso")};
    other.onResult = [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOpenKnown"), Qt::LeftButton);
    };
    useDialog(other);
    find<QAction>("mnuReadFromDisc")->trigger();
    QVERIFY(other.seen.contains("This disc is already in the collection as \"Alien\"."));
    QCOMPARE(m_window->global().currentDisc->id(), m_alien);
    QCOMPARE(m_folder->fileBytes(), file);
}

void TestReadFromDisc::badInputsWriteNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder without VIDEO_TS") << image("no-video-ts") << "holds no VIDEO_TS folder";
    QTest::newRow("data disc") << image("data.iso") << "is not a DVD-Video disc";
    QTest::newRow("audio CD") << image("audio-cd.bin") << "is not a DVD-Video disc";
    QTest::newRow("image cut short") << image("cut-short.iso") << "is cut short";
    QTest::newRow("empty file") << image("empty.iso") << "cannot be read as a DVD";
    QTest::newRow("empty VIDEO_TS.IFO") << image("empty-ifo") << "VIDEO_TS.IFO";
    QTest::newRow("title set IFO missing") << image("missing-vts") << "VTS_01_0.IFO";
}

// Each says once what was wrong; the collection file is left byte for byte.
void TestReadFromDisc::badInputsWriteNothing() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    clickDisc(*m_window, m_alien);
    const QByteArray file = m_folder->fileBytes();
    for (const char* action : {"mnuReadFromDisc", "mnuAddFromDisc"}) {
        m_prompts->clear();
        DialogUser user{path};
        useDialog(user);
        find<QAction>(action)->trigger();
        QCOMPARE(m_prompts->texts().size(), 1);
        QVERIFY2(m_prompts->texts().first().contains(message), qPrintable(m_prompts->texts().first()));
        QCOMPARE(m_folder->fileBytes(), file);
    }
    QCOMPARE(undoText(), QStringLiteral("&Undo"));
}

void TestReadFromDisc::noDvdOpenSaysWhatToDo() {
    DialogUser user{image("pal-wide.iso")};
    useDialog(user);
    press(QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(m_prompts->texts().size(), 1);
    QVERIFY(m_prompts->texts().first().contains("Add from Disc"));
    QVERIFY(user.seen.isEmpty());
}

// Another program changed the DVD after it was opened: as for a typed edit,
// the write is refused, nothing of it is written, and the program ends with
// the message.
void TestReadFromDisc::anotherProgramsChangeRefusesTheWrite() {
    clickDisc(*m_window, m_alien);
    DialogUser user{image("pal-wide.iso")};
    QVariantMap changed;
    user.onResult = [&](QDialog&) {
        m_folder->exec(QStringLiteral("UPDATE Discs SET blnDD51=1, intRunningTime=99 WHERE lngID=%1").arg(m_alien));
        changed = m_folder->row(m_alien);
    };
    useDialog(user);
    find<QAction>("mnuReadFromDisc")->trigger();
    QCOMPARE(endedWithStatus(), 1);
    endedWithStatus() = -1;
    QCOMPARE(m_prompts->texts().size(), 1);
    QVERIFY2(m_prompts->texts().first().contains("another program"), qPrintable(m_prompts->texts().first()));
    QCOMPARE(m_folder->row(m_alien), changed);
}

// A collection made before discs were read has no identity column: the
// first read adds it, and deleting and undoing go on with the new column,
// before and after it came.
void TestReadFromDisc::anOlderCollectionGainsTheIdentityColumn() {
    m_window.reset();
    m_folder->exec(QStringLiteral("DROP INDEX IF EXISTS idxDiscsDiscID"));
    m_folder->exec(QStringLiteral("ALTER TABLE Discs DROP COLUMN strDiscID"));
    m_window = openWindow(m_folder->path());
    const auto deleteAndUndo = [this](qint32 id) {
        clickDisc(*m_window, id);
        m_prompts->answer(MsgBoxAnswer::Yes);
        find<QAction>("mnuDeleteDVD")->trigger();
        QCOMPARE(m_folder->discCount(), 1);
        find<QAction>("mnuUndo")->trigger();
        QCOMPARE(m_folder->discCount(), 2);
    };
    deleteAndUndo(m_brazil);
    clickDisc(*m_window, m_alien);
    DialogUser user{image("pal-wide.iso")};
    useDialog(user);
    find<QAction>("mnuReadFromDisc")->trigger();
    QVERIFY(!m_folder->column(m_alien, "strDiscID").toString().isEmpty());
    deleteAndUndo(m_alien);
    QVERIFY(!m_folder->column(m_alien, "strDiscID").toString().isEmpty());
    QCOMPARE(m_folder->column(m_brazil, "strDiscID").toString(), QString());
    QCOMPARE(m_prompts->texts().size(), 2); // the two deletions' questions
}

REELBOX_TEST_MAIN(TestReadFromDisc)
#include "tst_readfromdisc.moc"
