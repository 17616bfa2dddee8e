// Editing the open DVD in place: each text box and check box is checked when
// the focus is about to leave it, by a click, Tab or closing the window.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"
#include "ValueConversion.h"
#include "parseTime.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

using namespace WindowDriver;

namespace {
// The text of a refused title must match this exactly, both for an open DVD and for each way of
// entering a title tested below.
const QString kTitleMessage = QStringLiteral(
    "Cannot update, DVD Title must have more than 1 character and less than 150 characters");
// Expected word for word, including the newline, because prompts are compared as whole strings.
const QString kOverflowMessage =
    QStringLiteral("Congratulations you broke #discCode#parseTime with error: 6 Overflow\nSend me "
                   "a tutorial on writing "
                   "recursive functions and I'll make a more robust parser");

// A window on a collection of two DVDs, "Heat" open on the General page.
struct Editing {
    ProgramFolder folder;
    // Members are destroyed in reverse order, so the window goes first, then prompts, then the
    // folder it was started on.
    Prompts prompts;
    std::unique_ptr<MainWindow> window;
    qint32 heatId = 0, alien = 0;

    // Heat is added first and takes any override columns; Alien is the second disc that clicks can
    // move to.
    bool open(const QVariantMap& heat = {}) {
        heatId = folder.addDisc("Heat", heat);
        alien = folder.addDisc("Alien");
        window = startProgram(folder.path());
        if (!window)
            return false;
        window->show();
        // Clicks sent before the window is exposed may not reach their widgets, so open() gives up
        // if the window is never exposed.
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        clickDisc(heatId);
        // Reports success only if clicking the node really made Heat the current disc.
        return window->global().currentDisc->id() == heatId;
    }
    template <typename T = QWidget> T* find(const QString& name) {
        return control<T>(window.get(), name);
    }
    DiscTree* tree() { return window->controls().tree; }
    void clickDisc(qint32 id) {
        // Disc nodes are keyed "Node_" followed by the disc id, e.g. "Node_3".
        clickTreeNode(tree(), tree()->nodes().find("Node_" + QString::number(id)));
    }
    // Clicks into the box, replaces its text by typing.
    void type(const QString& boxName, const QString& shownText) {
        auto* box = find<QLineEdit>(boxName);
        click(box);
        box->selectAll();
        // Backspace after selectAll clears the box even when shownText is empty, since keyClicks
        // with an empty string sends no keys.
        QTest::keyClick(box, Qt::Key_Backspace);
        // Typing key by key runs the box's per-key handling, unlike the single insert used in
        // tst_editorinput.
        QTest::keyClicks(box, shownText);
    }
    // Check boxes and option buttons take a click on their mark.
    void clickMark(const QString& name) {
        QWidget* button = find(name);
        // Clicking 8 pixels in from the left edge at half height hits the mark rather than the
        // caption.
        click(button, QPoint(8, button->height() / 2));
    }
    QWidget* focused() { return window->focusWidget(); }
    QVariant stored(const QString& columnName) { return folder.column(heatId, columnName); }
};
} // namespace

class EditorsTest : public QObject {
    Q_OBJECT

private slots:
    void textBoxes_data();
    void textBoxes();
    void costShownReadsBack();
    void refusedEditStopsWhatTheUserPressed();
    void acceptedEditIsWrittenBeforeTheClick();
    void tabMovesOnOnlyWhenAccepted();
    void titleOfOpenDVD_data();
    void titleOfOpenDVD();
    void titleRenamesTheDVDNodeNotASelectedCategory();
    void titleOfNewDVD();
    void titleRuleIsOneForEveryWay_data();
    void titleRuleIsOneForEveryWay();
    void checkBoxesWriteWhenLeft();
    void listsAndOptionsWriteOnClick();
    void closingChecksThePendingEdit();
    void quitChecksThePendingEdit();
    void menuCommandsRunNoCheck();
    void accessKeyLeavesOnlyWhenAccepted();
};

void EditorsTest::textBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored"); // what the file holds afterwards
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QString cost = "Cost must be a number", movie = "Movie year must be a year";
    const QString release = "DVD release must be a year", date = "Date purchased must be a date";
    const QString ratio = "Ratio must be a number";
    QTest::newRow("studio") << "txtStudio"
                            << "Pixar"
                            << "strStudio" << QVariant("Pixar") << none;
    QTest::newRow("studio emptied") << "txtStudio"
                                    << ""
                                    << "strStudio" << QVariant("") << none;
    QTest::newRow("director") << "txtDirector"
                              << "Michael Mann"
                              << "strDirector" << QVariant("Michael Mann") << none;
    QTest::newRow("location") << "txtLocationPurchased"
                              << "Mall"
                              << "strLocationPurchased" << QVariant("Mall") << none;
    // One-line texts are stored without the blanks around them.
    QTest::newRow("studio in blanks") << "txtStudio"
                                      << "  Pixar "
                                      << "strStudio" << QVariant("Pixar") << none;
    QTest::newRow("director in blanks") << "txtDirector"
                                        << " Michael Mann  "
                                        << "strDirector" << QVariant("Michael Mann") << none;
    QTest::newRow("location only blanks") << "txtLocationPurchased"
                                          << "   "
                                          << "strLocationPurchased" << QVariant("") << none;
    // The store holds ten thousand times the amount, and the dollar sign, blank and comma are
    // accepted: "$ 1,234.5" becomes 12345000.
    QTest::newRow("cost") << "txtCost"
                          << "$ 1,234.5"
                          << "curCost" << QVariant(12345000) << none;
    // A trailing minus makes the amount negative: "12.5-" becomes -125000.
    QTest::newRow("cost trailing sign") << "txtCost"
                                        << "12.5-"
                                        << "curCost" << QVariant(-125000) << none;
    // A refused cost keeps the 50000 that textBoxes seeds into Heat.
    QTest::newRow("cost abc") << "txtCost"
                              << "abc"
                              << "curCost" << QVariant(50000) << QStringList{cost};
    // An empty cost is accepted without a message, but the stored value stays 50000.
    QTest::newRow("cost empty") << "txtCost"
                                << ""
                                << "curCost" << QVariant(50000) << none;
    QTest::newRow("movie year") << "txtMovieYear"
                                << "1999"
                                << "datMovieYear" << QVariant(36161.0) << none;
    QTest::newRow("movie year empty") << "txtMovieYear"
                                      << ""
                                      << "datMovieYear" << QVariant(35796.0) << none;
    // Two or five digits, a fraction, a sign, an exponent and the all-zero year are each refused,
    // and the seeded value stays.
    for (const char* bad : {"99", "19999", "19.5", "-199", "1e03", "0000"})
        QTest::addRow("movie year %s", bad)
            << "txtMovieYear" << bad << "datMovieYear" << QVariant(35796.0) << QStringList{movie};
    QTest::newRow("release") << "txtDVDRelease"
                             << "2001"
                             << "datDVDRelease" << QVariant(36892.0) << none;
    // Heat is not seeded with a release date, so a refused release leaves 0.
    QTest::newRow("release abcd") << "txtDVDRelease"
                                  << "abcd"
                                  << "datDVDRelease" << QVariant(0.0) << QStringList{release};
    QTest::newRow("date") << "txtDatePurchased"
                          << "3/15/2024"
                          << "datDatePurchased" << QVariant(45366.0) << none;
    // The time of day adds a fraction of a day: 18:00 adds 18/24 = 0.75 to the date's 45366.
    QTest::newRow("date and time") << "txtDatePurchased"
                                   << "3/15/2024 18:00"
                                   << "datDatePurchased" << QVariant(45366.75) << none;
    // Dates are read month first, so a 31st month is refused.
    QTest::newRow("date day first") << "txtDatePurchased"
                                    << "31/12/2024"
                                    << "datDatePurchased" << QVariant(0.0) << QStringList{date};
    QTest::newRow("date empty") << "txtDatePurchased"
                                << ""
                                << "datDatePurchased" << QVariant(0.0) << none;
    // "1:30" is stored as 5400, matching "2" stored as 7200 in
    // acceptedEditIsWrittenBeforeTheClick.
    QTest::newRow("running time") << "txtRunningTime"
                                  << "1:30"
                                  << "intRunningTime" << QVariant(5400) << none;
    QTest::newRow("running time abc")
        << "txtRunningTime"
        << "abc"
        << "intRunningTime" << QVariant(6000) << QStringList{runningTimeMessage};
    // Two prompts appear in this order: the overflow message from the time parser, then the
    // running time message.
    QTest::newRow("running time overflow")
        << "txtRunningTime"
        << "10"
        << "intRunningTime" << QVariant(6000) << QStringList{kOverflowMessage, runningTimeMessage};
    QTest::newRow("running time empty") << "txtRunningTime"
                                        << ""
                                        << "intRunningTime" << QVariant(6000) << none;
}

void EditorsTest::textBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QStringList, messages);
    Editing s;
    // Seeding cost, movie year and running time gives the refused and empty rows a known value to
    // keep.
    QVERIFY(s.open({{"curCost", 50000}, {"datMovieYear", 35796.0}, {"intRunningTime", 6000}}));
    // The change counter is read before typing so a refused edit can be shown to have written
    // nothing to the file.
    const quint32 before = s.folder.fileChangeCounter();
    s.type(box, text);
    // Focus must move to another box to trigger the check, so the director box leaves to the
    // studio box and every other box leaves to the director box.
    click(s.find(box == "txtDirector" ? "txtStudio" : "txtDirector"));
    QCOMPARE(s.prompts.texts(), messages);
    // Every prompt raised must carry the program's caption.
    for (const MsgBoxRequest& request : s.prompts.messages)
        QCOMPARE(request.caption, QStringLiteral("Reelbox"));
    // Both sides are compared as strings so an int read back matches an int row and a double
    // matches a double row, e.g. 36161.0 on both sides.
    QCOMPARE(s.stored(column).toString(), stored.toString());
    if (messages.isEmpty())
        return;
    // After a refusal, focus stays in the box, the typed text is kept as is, and the file is
    // unchanged.
    QCOMPARE(s.focused(), s.find(box));
    QCOMPARE(s.find<QLineEdit>(box)->text(), text);
    QCOMPARE(s.folder.fileChangeCounter(), before);
}

void EditorsTest::costShownReadsBack() {
    Editing s;
    QVERIFY(s.open({{"curCost", 199900}}));
    // The stored 199900 is shown divided by ten thousand, with the dollar sign and a blank.
    QCOMPARE(s.find<QLineEdit>("txtCost")->text(), QStringLiteral("$ 19.99"));
    click(s.find("txtCost"));
    click(s.find("txtStudio"));
    QVERIFY(s.prompts.messages.isEmpty());
    // Entering and leaving the box without typing must give back the same stored value, so the
    // shown text parses back to 199900.
    QCOMPARE(s.stored("curCost").toLongLong(), 199900);
}

void EditorsTest::refusedEditStopsWhatTheUserPressed() {
    Editing s;
    QVERIFY(s.open());
    s.type("txtCost", "abc");
    auto* tabs = s.find<QTabBar>("tabMain");
    // Each press is a different way of leaving the box, and the same refused cost must block every
    // one of them.
    const struct {
        const char* name;
        std::function<void()> press;
    } presses[] = {
        {"New DVD", [&] { click(s.find("btnNew")); }},
        {"tab", [&] { clickTab(*s.window, 2); }},
        {"tree node", [&] { s.clickDisc(s.alien); }},
        {"list", [&] { click(s.find("cboGenre")); }},
    };
    for (const auto& press : presses) {
        // Prompts are cleared each time so that each press is checked for exactly one message.
        s.prompts.clear();
        press.press();
        QCOMPARE(s.prompts.texts(), QStringList{"Cost must be a number"});
        QVERIFY2(s.focused() == s.find("txtCost"), press.name);
    }
    // After all four presses nothing has moved: still editing Heat, no new entry begun, General
    // page shown, Heat's node selected and the refused text still in the box.
    QCOMPARE(s.window->global().editMode, EditMode::Editing);
    QVERIFY(s.find("btnAddDVD")->isHidden());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(s.window->global().currentDisc->id(), s.heatId);
    QCOMPARE(s.tree()->selectedNode()->key(), "Node_" + QString::number(s.heatId));
    QCOMPARE(s.find<QLineEdit>("txtCost")->text(), QStringLiteral("abc"));
}

void EditorsTest::acceptedEditIsWrittenBeforeTheClick() {
    Editing s;
    QVERIFY(s.open());
    s.type("txtStudio", "Pixar");
    // The studio is written to Heat, the disc being left, before Alien becomes current; Alien's
    // studio stays empty.
    s.clickDisc(s.alien);
    QCOMPARE(s.folder.column(s.heatId, "strStudio").toString(), QStringLiteral("Pixar"));
    QCOMPARE(s.folder.column(s.alien, "strStudio").toString(), QString());
    QCOMPARE(s.window->global().currentDisc->id(), s.alien);
    s.type("txtRunningTime", "2");
    // Changing the tab also writes the pending edit, here "2" as 7200, to Alien, which is now
    // current.
    clickTab(*s.window, 2);
    QCOMPARE(s.find<QTabBar>("tabMain")->currentIndex(), 2);
    QCOMPARE(s.folder.column(s.alien, "intRunningTime").toInt(), 7200);
    // The ratio box is on tab 2, which is still shown, and leaving it by a tab click stores 2.35.
    s.type("txtRatio", "2.35");
    clickTab(*s.window, 0);
    QCOMPARE(s.folder.column(s.alien, "dblRatio").toDouble(), 2.35);
}

void EditorsTest::tabMovesOnOnlyWhenAccepted() {
    Editing s;
    QVERIFY(s.open());
    auto* year = s.find<QLineEdit>("txtMovieYear");
    s.type("txtMovieYear", "99");
    // Shift+Tab arrives as Backtab with the Shift modifier; the refusal must hold focus in both
    // directions.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        s.prompts.clear();
        QTest::keyClick(year, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(s.prompts.texts(), QStringList{"Movie year must be a year"});
        QCOMPARE(s.focused(), year);
    }
    s.prompts.clear();
    // selectAll followed by typing replaces "99" with "1999".
    year->selectAll();
    QTest::keyClicks(year, "1999");
    QTest::keyClick(year, Qt::Key_Tab);
    QVERIFY(s.prompts.messages.isEmpty());
    QVERIFY(s.focused() != year);
    QCOMPARE(s.stored("datMovieYear").toDouble(), 36161.0);
}

void EditorsTest::titleOfOpenDVD_data() {
    QTest::addColumn<QString>("typed");
    // An empty stored value marks a row that is refused.
    QTest::addColumn<QString>("stored"); // empty: refused
    const QString x149(149, u'x');
    QTest::newRow("1") << "x" << "x";
    QTest::newRow("149") << x149 << x149;
    // 150 characters is one too many; the limit is 149.
    QTest::newRow("150") << QString(150, u'x') << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks around") << "  Heat 2 " << "Heat 2";
    // Blanks are trimmed before the length check: 151 typed characters become 149 and are
    // accepted.
    QTest::newRow("149 in blanks") << " " + x149 + " " << x149;
    QTest::newRow("only blanks") << "   " << "";
}

// An accepted title is stored trimmed and shown so in its box, its node and
// the window's caption.
void EditorsTest::titleOfOpenDVD() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const bool accepted = !stored.isEmpty();
    Editing s;
    QVERIFY(s.open());
    s.type("txtTitle", typed);
    click(s.find("txtStudio"));
    // A refused title leaves the disc named "Heat" in the store, tree node and caption.
    const QString title = accepted ? stored : QStringLiteral("Heat");
    TreeNode* node = s.tree()->nodes().find("Node_" + QString::number(s.heatId));
    QCOMPARE(s.stored("strTitle").toString(), title);
    QCOMPARE(node->text, title);
    QCOMPARE(s.prompts.texts(), accepted ? QStringList() : QStringList{kTitleMessage});
    QCOMPARE(s.focused(), accepted ? s.find("txtStudio") : s.find("txtTitle"));
    // An accepted title is shown trimmed; a refused one keeps the exact typed text so it can be
    // corrected.
    QCOMPARE(s.find<QLineEdit>("txtTitle")->text(), accepted ? stored : typed);
    QCOMPARE(s.window->windowTitle(), "Reelbox - Your Handy Film Shelf : " + title);
}

void EditorsTest::titleRenamesTheDVDNodeNotASelectedCategory() {
    Editing s;
    // Heat is given a genre so that sorting by genre puts it under a category node.
    QVERIFY(s.open({{"lngGenre", 1}}));
    click(s.find("optGenreSort"));
    TreeNode* action = s.tree()->nodes().find("Action");
    // Clicking the category node leaves Heat as the current disc, so the title edit still goes to
    // Heat.
    clickTreeNode(s.tree(), action);
    QCOMPARE(s.window->global().currentDisc->id(), s.heatId);
    s.type("txtTitle", "Heat 2");
    click(s.find("txtStudio"));
    // The category node keeps its label with its count, and only the disc node takes the new
    // title.
    QCOMPARE(action->text, QStringLiteral("Action (1)"));
    QCOMPARE(s.tree()->nodes().find("Node_" + QString::number(s.heatId))->text,
             QStringLiteral("Heat 2"));
}

void EditorsTest::titleOfNewDVD() {
    Editing s;
    QVERIFY(s.open());
    auto* add = s.find<QPushButton>("btnAddDVD");
    // New shows the Add button disabled until a title has been typed.
    click(s.find("btnNew"));
    QVERIFY(!add->isHidden());
    QVERIFY(!add->isEnabled());
    click(s.find("txtTitle"));
    // An empty title on a new entry gets a different message from an open DVD, and leaving by
    // button or tree is refused alike.
    for (const char* target : {"btnNew", "treDiscs"}) {
        s.prompts.clear();
        click(s.find(target));
        QCOMPARE(s.prompts.texts(), QStringList{"DVD Title must have 1 or more characters"});
        QCOMPARE(s.focused(), s.find("txtTitle"));
    }
    const quint32 before = s.folder.fileChangeCounter();
    // Typing one character enables Add, and erasing it afterwards leaves Add enabled.
    QTest::keyClicks(s.focused(), "B");
    QVERIFY(add->isEnabled());
    QTest::keyClick(s.focused(), Qt::Key_Backspace);
    QVERIFY(add->isEnabled());
    QTest::keyClicks(s.focused(), "Brazil");
    s.prompts.clear();
    // Clicking New with "Brazil" typed brings no prompt and writes nothing, so the disc count
    // stays 2.
    click(s.find("btnNew"));
    QVERIFY(s.prompts.messages.isEmpty());
    QCOMPARE(s.folder.fileChangeCounter(), before);
    QCOMPARE(s.folder.discCount(), 2);
}

void EditorsTest::titleRuleIsOneForEveryWay_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("length");
    // Five ways times three lengths give fifteen rows, with 149 as the last length allowed.
    for (const char* way : {"typing", "adding", "import", "store update", "store add"})
        for (int length : {149, 150, 151})
            QTest::addRow("%s %d", way, length) << QString::fromLatin1(way) << length;
}

// One rule for a title, whichever way it comes: 149 characters are a title,
// 150 are not. The store refuses what a caller let through.
void EditorsTest::titleRuleIsOneForEveryWay() {
    QFETCH(QString, way);
    QFETCH(int, length);
    const QString title(length, u'x');
    const bool allowed = length <= 149;
    Editing s;
    QVERIFY(s.open());
    // The store-level ways call the current disc object directly and skip the window's checks.
    CurrentDisc& dvd = *s.window->global().currentDisc;
    if (way == "typing") {
        s.type("txtTitle", title);
        click(s.find("txtStudio"));
        QCOMPARE(s.prompts.texts().size(), allowed ? 0 : 1);
    } else if (way == "adding") {
        click(s.find("btnNew"));
        click(s.find("txtTitle"));
        QTest::keyClicks(s.focused(), title);
        // The answer Yes is queued for any confirmation that Add raises, so a refusal comes only
        // from the title rule.
        s.prompts.answer(MsgBoxAnswer::Yes);
        click(s.find("btnAddDVD"));
        QCOMPARE(s.folder.discCount(), allowed ? 3 : 2);
    } else if (way == "import") {
        // Import only converts the value and stores nothing, so Heat's title stays "Heat" even
        // when the conversion succeeds.
        const ConvertedValue converted = convertValue(
            *discField("strTitle"), title, ImportValueType::Text, ConversionContext());
        QCOMPARE(converted.status == ConvertedValue::Status::Converted, allowed);
    } else if (way == "store update") {
        dvd.setField(discColumn(QStringLiteral("strTitle")), title);
        // setField returns nothing here; whether the write went through is read from lastWrite().
        QCOMPARE(dvd.lastWrite().ok(), allowed);
    } else {
        QCOMPARE(dvd.addDisc(title).ok(), allowed);
        QCOMPARE(s.folder.discCount(), allowed ? 3 : 2);
    }
    // Adding makes a new disc and never touches Heat's title, so only the other three ways check
    // it.
    if (way != "adding" && way != "store add")
        QCOMPARE(s.stored("strTitle").toString(),
                 allowed && way != "import" ? title : QStringLiteral("Heat"));
}

void EditorsTest::checkBoxesWriteWhenLeft() {
    Editing s;
    QVERIFY(s.open());
    // Boxes and columns pair up by index, and some names differ (chkBios to blnStarBios, chkDVDROM
    // to blnDVDRom), so the lists must stay aligned.
    const struct {
        int tab;
        QStringList boxes, columns;
    } pages[] = {
        {2,
         {"chkWidescreen", "chkFullFrame",     "chkPanScan", "chk169",           "chkEnglish",
          "chkFrench",     "chkGerman",        "chkSpanish", "chkPortugese",     "chkJapanese",
          "chkChinese",    "chkSubTitleOther", "chkStereo",  "chkDolbySurround", "chkDolbyProLogic",
          "chkdd51",       "chkDDEx",          "chkDTS",     "chkSDDS",          "chkAudioOther"},
         {"blnWidescreen", "blnFullFrame",     "blnPanScan", "bln169",           "blnEnglish",
          "blnFrench",     "blnGerman",        "blnSpanish", "blnPortugese",     "blnJapanese",
          "blnChinese",    "blnSubtitleOther", "blnStereo",  "blnDolbySurround", "blnDolbyProLogic",
          "blnDD51",       "blnDDEx",          "blnDTS",     "blnSDDS",          "blnAudioOther"}},
        {3,
         {"chkSceneAccess", "chkAnimatedMenus", "chkMakingOf", "chkCommentary", "chkDeletedScenes",
          "chkTheatricalTrailer", "chkBios", "chkDVDROM"},
         {"blnSceneAccess", "blnAnimatedMenus", "blnMakingOf", "blnCommentary", "blnDeletedScenes",
          "blnTheatricalTrailer", "blnStarBios", "blnDVDRom"}},
    };
    for (const auto& page : pages) {
        clickTab(*s.window, page.tab);
        for (int i = 0; i < page.boxes.size(); ++i) {
            // Clicking a box checks it but stores nothing yet; moving to the next box stores the
            // one before as 1.
            s.clickMark(page.boxes[i]);
            QVERIFY(s.find<QCheckBox>(page.boxes[i])->isChecked());
            QCOMPARE(s.stored(page.columns[i]).toInt(), 0); // written when the focus leaves
            if (i > 0)
                QCOMPARE(s.stored(page.columns[i - 1]).toInt(), 1);
        }
        // Space unchecks the last box, which still has focus, and Shift+Tab leaves it, so 0 is
        // stored.
        QTest::keyClick(s.focused(), Qt::Key_Space);
        QTest::keyClick(s.focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(s.stored(page.columns.last()).toInt(), 0);
        // Clicking the General tab's header leaves the page ready for the next page's clickTab.
        click(s.find("tabMain"), s.find<QTabBar>("tabMain")->tabRect(0).center());
    }
    QVERIFY(s.prompts.messages.isEmpty());
}

void EditorsTest::listsAndOptionsWriteOnClick() {
    Editing s;
    QVERIFY(s.open());
    auto* review = s.find<QComboBox>("cboUserReview");
    click(review);
    // The list opens as a popup, so the test waits until it is up before sending keys to its view.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(review->view(), Qt::Key_Down);
    QTest::keyClick(review->view(), Qt::Key_Down);
    QTest::keyClick(review->view(), Qt::Key_Down);
    QTest::keyClick(review->view(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(review->currentText(), QStringLiteral("3"));
    // A list choice is written as soon as it is made, with no leave step.
    QCOMPARE(s.stored("bytUserReview").toInt(), 3);
    // The review sets how many stars are shown: a review of 3 shows stars 0 to 2 and hides 3 and
    // 4.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(s.find(QStringLiteral("picStar(%1)").arg(i))->isVisibleTo(s.window.get()), i < 3);
    clickTab(*s.window, 2);
    s.clickMark("optPAL");
    // Option buttons write when clicked: PAL stores 0 and NTSC stores 1.
    QCOMPARE(s.stored("blnNTSCPAL").toInt(), 0);
    s.clickMark("optNTSC");
    QCOMPARE(s.stored("blnNTSCPAL").toInt(), 1);
    clickTab(*s.window, 3);
    s.clickMark("optFlipper");
    QCOMPARE(s.stored("bytDiscFormat").toInt(), 3);
}

void EditorsTest::closingChecksThePendingEdit() {
    Editing s;
    QVERIFY(s.open());
    s.type("txtCost", "abc");
    // A refused edit vetoes the close: close() returns false and the window stays visible.
    QVERIFY(!s.window->close());
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.prompts.texts(), QStringList{"Cost must be a number"});
    QCOMPARE(s.focused(), s.find("txtCost"));
    s.type("txtCost", "7");
    // Once the cost is accepted, close() succeeds and first stores 7 as 70000.
    QVERIFY(s.window->close());
    QCOMPARE(s.stored("curCost").toLongLong(), 70000);
}

// File > Quit, by its menu item or Ctrl+Q, closes the window as its close
// button does: a refused edit keeps it open.
void EditorsTest::quitChecksThePendingEdit() {
    Editing s;
    QVERIFY(s.open());
    auto* quit = s.find<QAction>("mnuQuit");
    // The quit action must carry Ctrl+Q and sit in the File menu, so both routes reach the same
    // action.
    QVERIFY(quit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    QVERIFY(s.find<QAction>("mnuFile")->menu()->actions().contains(quit));
    s.type("txtCost", "abc");
    // Ctrl+Q is sent to the box being edited; the refused cost must keep the window open.
    QTest::keyClick(s.focused(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.prompts.texts(), QStringList{"Cost must be a number"});
    QCOMPARE(s.focused(), s.find("txtCost"));
    s.type("txtCost", "7");
    quit->trigger();
    QVERIFY(!s.window->isVisible());
    QCOMPARE(s.stored("curCost").toLongLong(), 70000);
    // The window is shown and activated again to check that Ctrl+Q sent to the window itself also
    // closes it when no edit is refused.
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    s.window->activateWindow();
    QTest::keyClick(s.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!s.window->isVisible());
}

void EditorsTest::menuCommandsRunNoCheck() {
    Editing s;
    QVERIFY(s.open());
    s.type("txtCost", "abc");
    auto* newDVD = s.window->findChild<QAction*>("mnuNewDVD");
    QVERIFY(newDVD && newDVD->isEnabled());
    // Triggering the menu action skips the leave check: no prompt, a new entry begins, and the
    // refused "abc" is never stored, so the column reads 0.
    newDVD->trigger();
    QVERIFY(s.prompts.messages.isEmpty());
    QCOMPARE(s.window->global().editMode, EditMode::NewEntry);
    QCOMPARE(s.stored("curCost").toLongLong(), 0);
}

void EditorsTest::accessKeyLeavesOnlyWhenAccepted() {
    Editing s;
    QVERIFY(s.open());
    s.find<QLabel>("Label13")->setText("&Running Time"); // Alt+R: the running time's box
    s.type("txtCost", "abc");
    // An access key that would move focus to another box is also stopped by a refused edit.
    QTest::keyClick(s.window.get(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(s.prompts.texts(), QStringList{"Cost must be a number"});
    QCOMPARE(s.focused(), s.find("txtCost"));
    s.type("txtCost", "3");
    // With "3" accepted, Alt+R moves focus to the running time box and stores 30000.
    QTest::keyClick(s.window.get(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(s.focused(), s.find("txtRunningTime"));
    QCOMPARE(s.stored("curCost").toLongLong(), 30000);
}

REELBOX_TEST_MAIN(EditorsTest)
#include "tst_editors.moc"
