// The four pages on their own: showing a DVD reports nothing, a user's edit
// is reported as its field and typed value, a refused choice shows the
// stored value again, and the fields' table describes every editor.
#include "AudioVideoPage.h"
#include "CoverPage.h"
#include "DetailsModel.h"
#include "DiscPages.h"
#include "FeaturesPage.h"
#include "FocusValidator.h"
#include "GeneralPage.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "UndoCaptions.h"
#include "WindowControls.h"
#include "WindowDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <algorithm>

using namespace WindowDriver;

namespace {
enum class Input { TypeAndTab, SpaceAndTab, DownKey, Click };

// Every field away from its empty value, and the lists' ids known to them.
DiscValues shownValues() {
    DiscValues v;
    v.id = 1;
    v.title = QStringLiteral("Alien");
    v.genre = 7;
    v.userReview = 2;
    v.movieYear = 28856;
    v.region = 7;
    v.rating = 9;
    v.studio = QStringLiteral("Fox");
    v.cost = 99900;
    v.runningTime = 7020;
    v.ratio = 1.85;
    v.ntscPal = true;
    v.french = true;
    v.dts = true;
    v.commentary = true;
    v.discFormat = 2;
    v.summary = QStringLiteral("In space");
    return v;
}

// The four pages sharing one place in a window, the way the main window
// shows them and checks their editors.
struct PagesFixture {
    QWidget window;
    QPushButton* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &window);
    DiscPages pages;
    ControlRegistry registry;
    EditMode mode = EditMode::Editing;
    QVector<qint32> ids{0, 7, 9};
    qint16 count = 2;
    GeneralPage* general;
    CoverPage* cover;
    AudioVideoPage* audioVideo;
    FeaturesPage* features;
    FocusValidator* validator;

    PagesFixture() {
        auto* grid = new QGridLayout(&window);
        grid->addWidget(elsewhere, 1, 0);
        general = new GeneralPage(
            pages, registry, [this] { return mode; }, &window);
        cover = new CoverPage(pages, registry, &window);
        audioVideo = new AudioVideoPage(pages, registry, &window);
        features = new FeaturesPage(pages, registry, &window);
        for (LookupBinding* list : {&pages.genre, &pages.region, &pages.rating, &pages.caseType,
                                    &pages.currentLocation}) {
            list->ids = &ids;
            list->count = &count;
            const QSignalBlocker blocker(list->combo);
            list->combo->addItems({QStringLiteral("Seven"), QStringLiteral("Nine")});
        }
        validator = new FocusValidator(&window);
        for (DiscPage* page : all()) {
            grid->addWidget(page, 0, 0);
            for (const CheckedEditor& editor : page->checkedEditors())
                validator->registerEditor(editor.editor, editor.check);
            page->showDisc(shownValues());
        }
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    // Shows the editor's page alone, as its tab would.
    QWidget* editorOnItsPage(const QString& name) const {
        auto* editor = window.findChild<QWidget*>(name);
        for (DiscPage* page : all())
            page->setVisible(editor && page->isAncestorOf(editor));
        QCoreApplication::processEvents();
        return editor;
    }
    std::array<DiscPage*, 4> all() const { return {general, cover, audioVideo, features}; }
};

// What a choice shows, to compare before and after a refusal.
QString shown(QWidget* editor) {
    if (auto* list = qobject_cast<QComboBox*>(editor))
        return list->currentText();
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* option = qobject_cast<QRadioButton*>(editor))
        return option->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return QString();
}
} // namespace

Q_DECLARE_METATYPE(Input)

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void showingReportsNothing();
    void userEditIsReportedAsItsField_data();
    void userEditIsReportedAsItsField();
    void refusedChoiceShowsTheStoredValue_data();
    void refusedChoiceShowsTheStoredValue();
    void fieldTableDescribesEveryEditor();
    void fieldTableNamesDetailsColumnsAndUndoSteps();

private:
    static void enter(QWidget* editor, Input input, const QString& text);
};

// Typing replaces a line's text (an empty text clears it) and adds to the summary.
void PagesTest::enter(QWidget* editor, Input input, const QString& text) {
    switch (input) {
    case Input::TypeAndTab:
        editor->setFocus();
        if (qobject_cast<QPlainTextEdit*>(editor))
            QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        typeInto(editor, text);
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
    case Input::SpaceAndTab:
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Space);
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
    case Input::DownKey:
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Down);
        break;
    case Input::Click:
        // On the mark: an option takes clicks on its mark and caption only.
        click(editor, QPoint(8, editor->height() / 2));
        break;
    }
}

// Showing sets every control with its signals blocked, the focus in an
// editor or not: no page reports anything.
void PagesTest::showingReportsNothing() {
    PagesFixture f;
    QList<QSignalSpy*> spies;
    for (DiscPage* page : f.all())
        spies << new QSignalSpy(page, &DiscPage::edited);
    DiscValues other = shownValues();
    other.genre = 9;
    other.userReview = 4;
    other.ntscPal = false;
    other.discFormat = 3;
    other.french = false;
    for (const DiscValues& values : {other, DiscValues()}) {
        f.pages.titleEdit->setFocus();
        for (DiscPage* page : f.all())
            page->showDisc(values);
    }
    for (QSignalSpy* spy : std::as_const(spies))
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
}

void PagesTest::userEditIsReportedAsItsField_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");

    const Input type = Input::TypeAndTab;
    QTest::newRow("title") << "txtTitle" << type << "Aliens"
                           << "strTitle" << QVariant("Aliens");
    QTest::newRow("director") << "txtDirector" << type << "Scott"
                              << "strDirector" << QVariant("Scott");
    QTest::newRow("cost") << "txtCost" << type << "12.50"
                          << "curCost" << QVariant::fromValue(qint64(125000));
    QTest::newRow("date purchased") << "txtDatePurchased" << type << "2001-02-03"
                                    << "datDatePurchased" << QVariant(36925.0);
    QTest::newRow("movie year") << "txtMovieYear" << type << "1979"
                                << "datMovieYear" << QVariant(28856.0);
    QTest::newRow("running time") << "txtRunningTime" << type << "1:57"
                                  << "intRunningTime" << QVariant::fromValue(qint16(7020));
    QTest::newRow("ratio") << "txtRatio" << type << "2.35"
                           << "dblRatio" << QVariant(2.35);
    QTest::newRow("summary") << "txtSummary" << type << " again"
                             << "memSummary" << QVariant("In space again");
    QTest::newRow("genre") << "cboGenre" << Input::DownKey << ""
                           << "lngGenre" << QVariant::fromValue(qint32(9));
    // The review list is not brought up to date by showing: it still shows no pick.
    QTest::newRow("review") << "cboUserReview" << Input::DownKey << ""
                            << "bytUserReview" << QVariant::fromValue(quint8(0));
    QTest::newRow("check box") << "chkWidescreen" << Input::SpaceAndTab << ""
                               << "blnWidescreen" << QVariant(true);
    QTest::newRow("disc extra") << "chkDVDROM" << Input::SpaceAndTab << ""
                                << "blnDVDRom" << QVariant(true);
    QTest::newRow("PAL") << "optPAL" << Input::Click << ""
                         << "blnNTSCPAL" << QVariant(false);
    QTest::newRow("disc format") << "optFlipper" << Input::Click << ""
                                 << "bytDiscFormat" << QVariant::fromValue(quint8(3));
    // The checks that refuse: nothing is reported and the focus stays.
    QTest::newRow("cost not a number") << "txtCost" << type << "abc"
                                       << "" << QVariant();
    QTest::newRow("empty title") << "txtTitle" << type << ""
                                 << "" << QVariant();
    QTest::newRow("empty box") << "txtRunningTime" << type << ""
                               << "" << QVariant();
}

void PagesTest::userEditIsReportedAsItsField() {
    QFETCH(QString, editor);
    QFETCH(Input, input);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    Prompts prompts;
    PagesFixture f;
    QWidget* target = f.editorOnItsPage(editor);
    QVERIFY(target);
    f.elsewhere->setFocus();
    QList<std::pair<QString, QVariant>> reports;
    for (DiscPage* page : f.all())
        connect(page, &DiscPage::edited, page, [&](const DiscColumn* field, const QVariant& edit) {
            reports.append({field->name, edit});
        });
    enter(target, input, text);
    if (column.isEmpty()) {
        QVERIFY(reports.isEmpty());
        // An empty box is accepted without a word; a refused text keeps the focus.
        QCOMPARE(prompts.texts().isEmpty(), editor == QLatin1String("txtRunningTime"));
        QCOMPARE(target->hasFocus(), !prompts.texts().isEmpty());
        return;
    }
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].first, column);
    QCOMPARE(reports[0].second.metaType(), value.metaType());
    QCOMPARE(reports[0].second, value);
    QVERIFY(prompts.texts().isEmpty());
}

void PagesTest::refusedChoiceShowsTheStoredValue_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("stored");

    QTest::newRow("lookup list") << "cboRegion" << Input::DownKey << "Seven";
    QTest::newRow("review") << "cboUserReview" << Input::DownKey << "2";
    QTest::newRow("check box") << "chkFrench" << Input::SpaceAndTab << "checked";
    QTest::newRow("NTSC/PAL") << "optPAL" << Input::Click << "off";
    QTest::newRow("disc format") << "optDualLayer" << Input::Click << "off";
}

void PagesTest::refusedChoiceShowsTheStoredValue() {
    QFETCH(QString, editor);
    QFETCH(Input, input);
    QFETCH(QString, stored);
    Prompts prompts;
    PagesFixture f;
    QWidget* target = f.editorOnItsPage(editor);
    QVERIFY(target);
    f.elsewhere->setFocus();
    int refusals = 0;
    for (DiscPage* page : f.all())
        connect(page, &DiscPage::edited, page, [&, page](const DiscColumn* field) {
            ++refusals;
            page->showStored(field, shownValues());
        });
    enter(target, input, QString());
    QCOMPARE(refusals, 1);
    QCOMPARE(shown(target), stored);
    // The stars of the stored review, 2, whichever choice was refused.
    QCOMPARE(std::count_if(f.pages.stars.cbegin(), f.pages.stars.cend(),
                           [](QLabel* star) { return !star->isHidden(); }),
             2);
    QCOMPARE(f.pages.dualSidedOption->isChecked(), true);
    QCOMPARE(f.pages.ntscOption->isChecked(), true);
}


// Each field the table shows has one editor, on its page and in its frame,
// heard by the table's words; the pages have no editor the table does not
// describe.
void PagesTest::fieldTableDescribesEveryEditor() {
    PagesFixture f;
    const std::map<FieldPage, DiscPage*> pages = {{FieldPage::General, f.general},
                                                  {FieldPage::Cover, f.cover},
                                                  {FieldPage::AudioVideo, f.audioVideo},
                                                  {FieldPage::Features, f.features}};
    QSet<QString> described;
    for (const DiscField& field : discFields()) {
        if (field.page == FieldPage::None)
            continue;
        DiscPage* page = pages.at(field.page);
        auto* frame = page->objectName() == QLatin1String(field.frame)
                          ? page
                          : page->findChild<QGroupBox*>(field.frame);
        QVERIFY2(frame, qPrintable(field.column));
        if (!field.control)
            continue;
        described.insert(field.control);
        const QList<QWidget*> editors = f.window.findChildren<QWidget*>(field.control);
        QCOMPARE(editors.size(), 1);
        QCOMPARE(editors[0]->parentWidget(), frame);
        const bool flag = field.kind == FieldKind::Flag;
        QCOMPARE(editors[0]->accessibleName(), flag ? fieldSpokenName(field) : fieldCaption(field));
        if (flag)
            QCOMPARE(qobject_cast<QCheckBox*>(editors[0])->text().replace("&&", "&"),
                     fieldCaption(field));
    }
    // The wish flag is kept in a table of its own, not in a column of Discs.
    described.insert(QStringLiteral("chkWanted"));
    for (QWidget* editor : f.window.findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(editor) || qobject_cast<QLineEdit*>(editor) ||
            qobject_cast<QComboBox*>(editor) || qobject_cast<QPlainTextEdit*>(editor))
            QVERIFY2(described.contains(editor->objectName()), qPrintable(editor->objectName()));
}

// A Details column for each field the table places there, in its place and
// with its caption, and none other; an undo step is named as the window
// names the field: its editor's name, or its frame's for a group of options.
void PagesTest::fieldTableNamesDetailsColumnsAndUndoSteps() {
    PagesFixture f;
    const DetailsModel details;
    QSet<int> placed;
    for (const DiscField& field : discFields()) {
        if (field.detailsPosition >= 0) {
            placed.insert(field.detailsPosition);
            QVERIFY(field.detailsPosition < details.columnCount());
            QCOMPARE(details.headerData(field.detailsPosition, Qt::Horizontal).toString(),
                     QString::fromLatin1(field.detailsCaption));
        }
        if (!field.caption)
            QCOMPARE(fieldCaption(WindowControls(), field.column), field.column);
        if (!field.caption || (field.spokenAs && field.kind != FieldKind::Flag))
            continue;
        const QWidget* editor = field.control ? f.window.findChild<QWidget*>(field.control)
                                              : f.window.findChild<QGroupBox*>(field.frame);
        const QString shown = field.control ? editor->accessibleName()
                                            : static_cast<const QGroupBox*>(editor)->title();
        QCOMPARE(fieldCaption(WindowControls(), field.column), shown);
    }
    QCOMPARE(placed.size(), details.columnCount());
    QCOMPARE(fieldCaption(WindowControls(), "memSummary"), QStringLiteral("Summary"));
}

REELBOX_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
