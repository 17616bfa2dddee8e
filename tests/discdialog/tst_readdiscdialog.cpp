// The read-from-disc dialog driven by real keys and clicks, reading images the
// test run makes (tests/disc/make-dvd-images.sh), with a collection of fakes.
#include "DiscFieldTable.h"
#include "OpticalDrives.h"
#include "Prompts.h"
#include "ReadDiscDialog.h"
#include "ReelboxTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Images lie under REELBOX_DVD_IMAGES, as in the DvdReader test.
QString image(const QString& name) { return qEnvironmentVariable("REELBOX_DVD_IMAGES") + QLatin1Char('/') + name; }

// Proposals are made as if the user had typed a ratio of 2.35, with two region rows so that disc
// region 2 maps to row 3. knownDisc answers with known for any disc id, and captions are raw
// column names so rowOf can find rows by them.
ReadDiscContext context(std::optional<ReadDiscContext::KnownDisc> known = std::nullopt) {
    ReadDiscContext c;
    c.propose = [](const DvdFacts& facts) {
        DiscValues current;
        current.ratio = 2.35; // typed by the user
        return proposeFields(facts, current, {{1, "Region 0 (All)"}, {3, "Region 2 (Europe)"}});
    };
    c.knownDisc = [known](const QByteArray&) { return known; };
    c.caption = [](const DiscColumn& column) { return column.name; };
    c.valueText = [](const DiscColumn&, const QVariant& value) { return value.toString(); };
    return c;
}

// A fake drive list: an empty drive, an audio CD, and a DVD drive whose device path is the
// pal-wide image, so reading that drive reads the image.
QList<OpticalDrive> drives() {
    return {{"/dev/sr9", "Empty Drive", OpticalDrive::Media::None, {}},
            {"/dev/sr8", "Music Drive", OpticalDrive::Media::AudioCd, {}},
            {image("pal-wide.iso"), "Film Drive", OpticalDrive::Media::Dvd, "ALIEN_DIRECTORS_CUT"}};
}

// Ends the whole run when a control is missing, since QVERIFY cannot be used in a function that
// returns a value.
template <typename T>
T* child(QWidget* dialog, const char* name) {
    auto* found = dialog->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The tests treat page 0 as the drive list, 1 as reading in progress and 2 as the read result.
int page(QWidget* dialog) { return dialog->findChild<QStackedWidget*>()->currentIndex(); }

// The proposal's row of a column in the dialog's table.
int rowOf(DiscFieldTable* table, const QString& column) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == column)
            return row;
    return -1;
}

} // namespace

// init puts the fake drives in place before each test, and cleanup sets an empty lister.
class TestReadDiscDialog : public QObject {
    Q_OBJECT
private slots:
    void init() { OpticalDrives::setLister(drives); }
    void cleanup() { OpticalDrives::setLister({}); }
    void listsDrivesWithWhatTheyHold();
    void readsTheChosenDriveByEveryWay_data();
    void readsTheChosenDriveByEveryWay();
    void ticksAndAppliesTheChosenFields();
    void readsAnImageOrAFolderChosenFromTheMenu_data();
    void readsAnImageOrAFolderChosenFromTheMenu();
    void aBadInputSaysSoAndReturns();
    void aKnownDiscOffersToOpenIt();
    void addFromDiscOffersTheLabelAsTitle();
    void cancelWhileReadingShowsNothingLater();
};

// Only the DVD drive can be chosen. The no-disc and audio CD rows are disabled and the DVD row at
// index 2 is current, so Read is enabled.
void TestReadDiscDialog::listsDrivesWithWhatTheyHold() {
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, context());
    auto* list = child<QListWidget>(&dialog, "lstDrives");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Empty Drive (/dev/sr9): no disc"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Music Drive (/dev/sr8): an audio CD"));
    QVERIFY(!(list->item(0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(list->item(1)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(child<QPushButton>(&dialog, "cmdRead")->isEnabled());

    // With only an empty drive nothing can be chosen, so Read is disabled.
    OpticalDrives::setLister([] { return QList<OpticalDrive>{{"/dev/sr9", {}, OpticalDrive::Media::None, {}}}; });
    ReadDiscDialog empty(ReadDiscDialog::Mode::ReadInto, context());
    QVERIFY(!child<QPushButton>(&empty, "cmdRead")->isEnabled());
}

// Each row names one way to start a read of the current drive.
void TestReadDiscDialog::readsTheChosenDriveByEveryWay_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Read button") << "button";
    QTest::newRow("Enter in the list") << "enter";
    QTest::newRow("double click") << "double";
    QTest::newRow("access key") << "alt";
}

void TestReadDiscDialog::readsTheChosenDriveByEveryWay() {
    QFETCH(QString, way);
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, context());
    dialog.show();
    // Waiting for the window to be exposed makes sure the keys and clicks reach a dialog that is
    // actually shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = child<QListWidget>(&dialog, "lstDrives");
    list->setFocus();
    if (way == "button")
        QTest::mouseClick(child<QPushButton>(&dialog, "cmdRead"), Qt::LeftButton);
    else if (way == "enter")
        QTest::keyClick(list, Qt::Key_Return);
    else if (way == "double") {
        const QPoint centre = list->visualItemRect(list->item(2)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
    else
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    // The read goes on after the key or click returns, so the page is polled until it shows the
    // result.
    QTRY_COMPARE(page(&dialog), 2);
    QVERIFY(child<QLabel>(&dialog, "lblDiscSummary")->text().contains("ALIEN_DIRECTORS_CUT"));
}

// The ticks first follow the proposal, then the test flips two of them and applies; only the
// ticked fields must come back from chosenFields.
void TestReadDiscDialog::ticksAndAppliesTheChosenFields() {
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, context());
    dialog.show();
    dialog.readPath(image("pal-wide.iso"));
    QTRY_COMPARE(page(&dialog), 2);
    auto* table = child<DiscFieldTable>(&dialog, "tblDiscFields");
    const int ratio = rowOf(table, "dblRatio");
    const int wide = rowOf(table, "bln169");
    const int french = rowOf(table, "blnFrench");
    QCOMPARE(table->item(ratio, 2)->text(), QStringLiteral("1.78"));
    QCOMPARE(table->item(ratio, 0)->checkState(), Qt::Unchecked); // the user's 2.35 stays unless ticked
    QCOMPARE(table->item(wide, 0)->checkState(), Qt::Checked);
    QVERIFY(!(table->item(french, 0)->flags() & Qt::ItemIsUserCheckable)); // the same on both: nothing to write

    // Untick 16:9 with the mouse, tick the ratio with the keyboard.
    const QRect wideBox = table->visualItemRect(table->item(wide, 0));
    // Ten pixels in from the cell's left edge aims at the check box rather than at the text.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(wideBox.left() + 10, wideBox.center().y()));
    QCOMPARE(table->item(wide, 0)->checkState(), Qt::Unchecked);
    table->setFocus();
    table->setCurrentCell(ratio, 0);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(table->item(ratio, 0)->checkState(), Qt::Checked);

    // Applying returns the ratio, now ticked, plus region and DD51, which the proposal ticked and
    // the test left alone, but not 16:9 or French.
    QTest::mouseClick(child<QPushButton>(&dialog, "cmdApply"), Qt::LeftButton);
    QCOMPARE(dialog.outcome(), ReadDiscDialog::Outcome::Apply);
    QStringList chosen;
    for (const DvdFieldProposal& field : dialog.chosenFields())
        chosen << field.column->name;
    QVERIFY(chosen.contains("dblRatio"));
    QVERIFY(chosen.contains("lngRegion"));
    QVERIFY(chosen.contains("blnDD51"));
    QVERIFY(!chosen.contains("bln169"));
    QVERIFY(!chosen.contains("blnFrench"));
    QCOMPARE(dialog.discId().size(), 16);
}

// entry is the menu item's index, 0 for an image and 1 for a folder; kind is the file dialog the
// dialog must ask for.
void TestReadDiscDialog::readsAnImageOrAFolderChosenFromTheMenu_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::newRow("image") << 0 << image("ntsc-full.iso") << int(FileDialogRequest::Kind::Open);
    QTest::newRow("folder") << 1 << image("several-folder") << int(FileDialogRequest::Kind::Folder);
}

void TestReadDiscDialog::readsAnImageOrAFolderChosenFromTheMenu() {
    QFETCH(int, entry);
    QFETCH(QString, path);
    Prompts prompts;
    prompts.choose(path);
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, context());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* menu = child<QPushButton>(&dialog, "cmdImageOrFolder")->menu();
    QTimer::singleShot(0, menu, [menu, entry] {
        for (int i = 0; i <= entry; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(page(&dialog), 2);
    // value(0) gives a default request if no file dialog was asked for.
    QTEST(int(prompts.dialogs.value(0).kind), "kind");
}

// A folder without VIDEO_TS must give one message and put the dialog back on the drive list, still
// open.
void TestReadDiscDialog::aBadInputSaysSoAndReturns() {
    Prompts prompts;
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, context());
    dialog.show();
    dialog.readPath(image("no-video-ts"));
    QTRY_COMPARE(prompts.texts().size(), 1);
    QVERIFY(prompts.texts().first().contains("holds no VIDEO_TS folder"));
    QCOMPARE(page(&dialog), 0);
    QVERIFY(dialog.isVisible());
}

// knownDisc reports disc 5, Alien, for whatever id the read finds. The result page says so, and
// Open gives outcome OpenKnown with that id.
void TestReadDiscDialog::aKnownDiscOffersToOpenIt() {
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, context(ReadDiscContext::KnownDisc{5, "Alien"}));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.readPath(image("pal-wide.iso"));
    QTRY_COMPARE(page(&dialog), 2);
    QCOMPARE(child<QLabel>(&dialog, "lblKnownDisc")->text(),
             QStringLiteral("This disc is already in the collection as \"Alien\"."));
    QTest::mouseClick(child<QPushButton>(&dialog, "cmdOpenKnown"), Qt::LeftButton);
    QCOMPARE(dialog.outcome(), ReadDiscDialog::Outcome::OpenKnown);
    QCOMPARE(dialog.knownDiscId(), 5);
}

// In AddNew mode the readable label fills the title and takes focus. Return on an empty title
// gives a message and keeps the dialog open; a typed title is trimmed into title().
void TestReadDiscDialog::addFromDiscOffersTheLabelAsTitle() {
    Prompts prompts;
    ReadDiscDialog dialog(ReadDiscDialog::Mode::AddNew, context());
    dialog.show();
    dialog.readPath(image("pal-wide.iso"));
    QTRY_COMPARE(page(&dialog), 2);
    auto* title = child<QLineEdit>(&dialog, "txtDiscTitle");
    QCOMPARE(title->text(), QStringLiteral("Alien Directors Cut"));
    QTRY_VERIFY(title->hasFocus());
    title->selectAll();
    QTest::keyClick(title, Qt::Key_Delete);
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(prompts.texts(), QStringList{"A DVD needs a title."});
    QVERIFY(dialog.isVisible());
    QTest::keyClicks(title, "  Alien (1979) ");
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(dialog.outcome(), ReadDiscDialog::Outcome::Apply);
    QCOMPARE(dialog.title(), QStringLiteral("Alien (1979)"));
}

// Cancelling on the reading page goes back to the drive list at once. Waiting 500 ms shows that
// nothing from the stopped read moves the page on, and Escape then closes the dialog as Cancelled.
void TestReadDiscDialog::cancelWhileReadingShowsNothingLater() {
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, context());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.readPath(image("several.iso"));
    QCOMPARE(page(&dialog), 1);
    QTest::mouseClick(child<QPushButton>(&dialog, "cmdCancelReading"), Qt::LeftButton);
    QCOMPARE(page(&dialog), 0);
    QTest::qWait(500);
    QCOMPARE(page(&dialog), 0);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.outcome(), ReadDiscDialog::Outcome::Cancelled);
}

REELBOX_TEST_MAIN(TestReadDiscDialog)
#include "tst_readdiscdialog.moc"
