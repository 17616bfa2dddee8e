/*
 * Builds the General page on one grid: the title and the Add DVD button on row 0, the lookup
 * lists, the user review with five star pictures, the year, date, cost and text boxes, the wish
 * check box, and the loan line on row 12. GeneralGrid names each label and editor from the field
 * table and records the editor in DiscPages.editors. The build steps must finish before
 * checkEditors and reportLists, which read the pointers they set. Text boxes are checked as the
 * focus leaves them, list choices are reported as they happen, and showDisc and showStored put
 * values back.
 */
#include "GeneralPage.h"

#include "DiscPages.h"
#include "Guarded.h"
#include "LabelledList.h"
#include "RegionalText.h"
#include "ShownValues.h"
#include "StarPicture.h"
#include "parseTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {
// Both texts are only marked here; translated() looks them up when a title is refused.
const char* const kNewTitleMessage =
    QT_TRANSLATE_NOOP("MainWindow", "DVD Title must have 1 or more characters");
const char* const kTitleMessage = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Cannot update, DVD Title must have more than 1 character and less than 150 characters");

QString translated(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// Editors are as wide as the page allows up to a width that suits what they
// hold; the labels stay beside them and what width is left lies at the right.
struct GeneralGrid {
    ControlRegistry& registry;
    QGroupBox* frame;
    QGridLayout* grid;

    DiscPages& pages;

    // The editor of the field of the column, named and captioned as discFields() says.
    template <typename T>
    T* row(int gridRow, int column, const char* labelName, const char* fieldColumn, T* editor,
           int span = 1) {
        // The pointer is dereferenced without a test, so every column name passed to row must
        // exist in the field table.
        const DiscField& field = *discField(QString::fromLatin1(fieldColumn));
        auto* label = named(registry, new QLabel(fieldCaption(field), frame), labelName);
        named(registry, editor, field.control);
        pages.editors.insert(field.column, editor);
        labelEditor(label, editor);
        grid->addWidget(label, gridRow, column);
        // The editor sits in a nested row so that it can stop at its maximum width while the cell
        // grows.
        grid->addLayout(leftInCell(editor), gridRow, column + 1, 1, span);
        return editor;
    }
    // The editor grows up to its maximum width from the cell's left edge.
    static QHBoxLayout* leftInCell(QWidget* editor) {
        auto* cell = new QHBoxLayout();
        cell->setContentsMargins(0, 0, 0, 0);
        // Stretch 1 against 0 gives the editor the room first; the stretch only fills the space
        // left beyond the editor's maximum width.
        cell->addWidget(editor, 1);
        cell->addStretch(0);
        return cell;
    }
    QLineEdit* text(int gridRow, int column, const char* labelName, const char* fieldColumn,
                    int characters, int span = 1) {
        auto* box = row(gridRow, column, labelName, fieldColumn, new QLineEdit(frame), span);
        box->setMaximumWidth(widthOf(characters));
        return box;
    }
    QComboBox* list(int gridRow, const char* labelName, const char* fieldColumn, int span = 1) {
        auto* list = new LabelledList(frame);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        list->setMaximumWidth(widthOf(kListCharacters));
        return row(gridRow, 0, labelName, fieldColumn, list, span);
    }
    int widthOf(int characters) const {
        // e.g. with 7-pixel characters, 5 characters give 7 * 5 + 12 = 47 pixels and 40 give 292.
        return frame->fontMetrics().averageCharWidth() * characters + 12;
    }
    static constexpr int kListCharacters = 40;
};

QString yearOrEmpty(double value) {
    // A stored 0 means no value and shows an empty box, which the box's check then accepts without
    // reporting.
    return value != 0 ? yearText(value) : QString();
}
QString dateOrEmpty(double value) {
    return value != 0 ? dateText(value) : QString();
}

// An empty box is accepted and reports nothing; any other text must convert.
template <typename T>
std::function<bool()>
convertedBox(QLineEdit* box, std::optional<T> (*convert)(const QString&, const QLocale&),
             const char* message, std::function<bool(const QVariant&)> report) {
    // Captures by copy, so the box, the converter, the message and the reporter stay in the
    // closure after checkEditors returns.
    return [=] {
        const QString text = box->text();
        if (text.isEmpty())
            return true;
        const std::optional<T> value = convert(text, QLocale::system());
        if (!value)
            return refuseEdit(translated(message));
        // The reporter receives the converted value of type T, not the typed text.
        return report(QVariant::fromValue(*value));
    };
}
} // namespace

GeneralPage::GeneralPage(DiscPages& pages, ControlRegistry& registry,
                         std::function<EditMode()> editMode, QWidget* parent)
    : DiscPage(translated(QT_TRANSLATE_NOOP("MainWindow", "General")), "fraGeneral", pages, registry,
               parent),
      m_editMode(std::move(editMode)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    buildTitleRow();
    buildUserReviewRow();
    buildBoxes();
    buildLoanRows();
    // Row 13, under the loan line, takes all the spare height, so the rows above stay packed at
    // the top.
    grid->setRowStretch(13, 1);
    // Columns 1, 3 and 4 share the spare width; the labels in columns 0 and 2 keep their natural
    // width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);
    checkEditors();
    reportLists();
}

void GeneralPage::buildTitleRow() {
    auto* grid = static_cast<QGridLayout*>(layout());
    const DiscField& title = *discField(QStringLiteral("strTitle"));
    auto* titleLabel = named(m_registry, new QLabel(fieldCaption(title), this), "lblTitle");
    m_pages.titleLabel = titleLabel;
    m_pages.titleEdit = named(m_registry, new QLineEdit(this), title.control);
    m_pages.editors.insert(title.column, m_pages.titleEdit);
    labelEditor(titleLabel, m_pages.titleEdit);
    m_addButton = named(m_registry,
                        new QPushButton(translated(QT_TRANSLATE_NOOP("MainWindow", "Add DVD")), this),
                        "btnAddDVD");
    m_addButton->setToolTip(translated(QT_TRANSLATE_NOOP("MainWindow", "Click to add this DVD")));
    GeneralGrid g{m_registry, this, grid, m_pages};
    // The title box spans columns 1 and 2 and stops at the width of 48 characters.
    m_pages.titleEdit->setMaximumWidth(g.widthOf(48));
    grid->addWidget(titleLabel, 0, 0);
    grid->addLayout(GeneralGrid::leftInCell(m_pages.titleEdit), 0, 1, 1, 2);
    grid->addWidget(m_addButton, 0, 3, Qt::AlignLeft);
    // The genre list takes row 1, column 0, beside the studio box that buildBoxes puts in column
    // 2.
    m_pages.genre.combo = g.list(1, "Label2", "lngGenre");
}

// The stars and the review list sit in the frame itself, beside the label
// that names the list, so that the label relation reaches the list.
void GeneralPage::buildUserReviewRow() {
    auto* reviewLabel =
        named(m_registry, new QLabel(translated(QT_TRANSLATE_NOOP("MainWindow", "User Review")), this),
              "Label3");
    auto* row = new QHBoxLayout();
    row->setSpacing(1);
    const QPixmap star = starPicture();
    for (int i = 0; i < 5; ++i) {
        // The names run from picStar(0) to picStar(4), one for each star.
        const QByteArray name = "picStar(" + QByteArray::number(i) + ')';
        auto* picture = named(m_registry, new QLabel(this), name.constData());
        picture->setPixmap(star);
        picture->setFixedSize(16, 16);
        picture->setAccessibleName(translated(QT_TRANSLATE_NOOP("MainWindow", "Star %1")).arg(i + 1));
        // The stars start hidden; showStars shows the first count of them.
        picture->setVisible(false);
        m_pages.stars[size_t(i)] = picture;
        row->addWidget(picture);
    }
    row->addStretch();
    m_userReview = named(m_registry, new LabelledList(this), "cboUserReview");
    // Item k shows review k, and a pick reports the item's text rather than its index.
    m_userReview->addItems({"0", "1", "2", "3", "4", "5"});
    // No item is current until the user picks one.
    m_userReview->setCurrentIndex(-1);
    row->addWidget(m_userReview);
    labelEditor(reviewLabel, m_userReview);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(reviewLabel, 2, 0);
    grid->addLayout(row, 2, 1);
}

void GeneralPage::buildBoxes() {
    GeneralGrid g{m_registry, this, static_cast<QGridLayout*>(layout()), m_pages};
    DiscPages& p = m_pages;
    // Below the studio, the director and the running time the left column's
    // editors may take the page's whole width.
    constexpr int wide = 3;
    // Rows 3 and 4 share the grid with the running time and the wish box in columns 2 and 3, so
    // these two editors keep a span of 1.
    p.movieYearEdit = g.text(3, 0, "Label4", "datMovieYear", 5);
    p.dvdReleaseEdit = g.text(4, 0, "Label5", "datDVDRelease", 5);
    // A span of 3 covers columns 1 to 3, running under the studio, director and running time rows,
    // which end at row 3.
    p.region.combo = g.list(5, "Label6", "lngRegion", wide);
    p.rating.combo = g.list(6, "Label1", "lngRating", wide);
    p.caseType.combo = g.list(7, "Label10", "lngCaseType", wide);
    p.currentLocation.combo = g.list(8, "Label11", "lngCurrentLocation", wide);
    p.locationPurchasedEdit = g.text(9, 0, "Label8", "strLocationPurchased", 40, wide);
    p.datePurchasedEdit = g.text(10, 0, "Label7", "datDatePurchased", 16, wide);
    p.costEdit = g.text(11, 0, "Label9", "curCost", 16, wide);
    p.studioEdit = g.text(1, 2, "Label12", "strStudio", 40);
    p.directorEdit = g.text(2, 2, "Label16", "strDirector", 40);
    p.runningTimeEdit = g.text(3, 2, "Label13", "intRunningTime", 16);
    p.runningTimeEdit->setToolTip(translated(QT_TRANSLATE_NOOP(
        "MainWindow", "Should be of the form hh:mm:ss, anything else will be rejected")));
}

// Below the running time the wish flag; below the cost the loan's line.
void GeneralPage::buildLoanRows() {
    auto* grid = static_cast<QGridLayout*>(layout());
    m_wanted = named(m_registry,
                     new QCheckBox(translated(QT_TRANSLATE_NOOP("MainWindow", "&Wanted, not owned yet")),
                                   this),
                     "chkWanted");
    m_wanted->setToolTip(translated(QT_TRANSLATE_NOOP(
        "MainWindow", "A DVD on the wish list: greyed in the tree and left out of printing")));
    // The wish flag does not go through report or the check on leaving; each click emits its own
    // signal.
    connect(m_wanted, &QCheckBox::clicked, this, [this](bool checked) { emit wantedEdited(checked); });
    m_loan = named(m_registry, new QLabel(this), "lblLoan");
    m_loan->setAccessibleName(translated(QT_TRANSLATE_NOOP("MainWindow", "Loan")));
    m_due = named(m_registry, new QLabel(this), "lblLoanDue");
    m_due->setAccessibleName(translated(QT_TRANSLATE_NOOP("MainWindow", "Loan due")));
    grid->addWidget(m_wanted, 4, 2, 1, 2);
    auto* loanLine = new QHBoxLayout();
    loanLine->addWidget(m_loan);
    loanLine->addWidget(m_due);
    loanLine->addStretch();
    grid->addLayout(loanLine, 12, 0, 1, 5);
}

void GeneralPage::showLoan(const QString& lentText, const QString& dueText, bool overdue) {
    m_loan->setText(lentText);
    m_due->setText(dueText);
    m_due->setProperty("overdue", overdue);
    // The palette starts from the page's own on every call, so a due date that is no longer
    // overdue loses the red.
    QPalette palette = this->palette();
    if (overdue)
        palette.setColor(QPalette::WindowText, QColor(0xc0, 0x10, 0x10));
    m_due->setPalette(palette);
    m_loan->setAccessibleDescription(lentText);
    m_due->setAccessibleDescription(dueText);
}

void GeneralPage::showWanted(bool wanted) {
    // The check box is set with its signals blocked, so no receiver takes this for the user's
    // edit.
    const QSignalBlocker quiet(m_wanted);
    m_wanted->setChecked(wanted);
}

// The text boxes are checked as the focus is about to leave them; an
// accepted text is reported at once.
void GeneralPage::checkEditors() {
    DiscPages& p = m_pages;
    addCheckedEditor(p.titleEdit, [this] { return checkTitle(); });
    const std::pair<QLineEdit*, QString DiscValues::*> plainBoxes[] = {
        {p.directorEdit, &DiscValues::director},
        {p.studioEdit, &DiscValues::studio},
        {p.locationPurchasedEdit, &DiscValues::locationPurchased},
    };
    for (const auto& [box, field] : plainBoxes)
        addCheckedEditor(box, [this, box = box, column = fieldColumn(field)] {
            return report(column, box->text());
        });
    // reporter builds a callback that reports one column's value, for convertedBox to call once a
    // text has converted.
    auto reporter = [this](const DiscColumn* column) {
        return [this, column](const QVariant& value) { return report(column, value); };
    };
    addCheckedEditor(p.costEdit, convertedBox(p.costEdit, &moneyTextValue,
                                             QT_TRANSLATE_NOOP("MainWindow", "Cost must be a number"),
                                             reporter(fieldColumn(&DiscValues::cost))));
    addCheckedEditor(p.datePurchasedEdit,
                     convertedBox(p.datePurchasedEdit, &dateTextValue,
                                  QT_TRANSLATE_NOOP("MainWindow", "Date purchased must be a date"),
                                  reporter(fieldColumn(&DiscValues::datePurchased))));
    addCheckedEditor(p.movieYearEdit,
                     convertedBox(p.movieYearEdit, &yearTextValue,
                                  QT_TRANSLATE_NOOP("MainWindow", "Movie year must be a year"),
                                  reporter(fieldColumn(&DiscValues::movieYear))));
    addCheckedEditor(p.dvdReleaseEdit,
                     convertedBox(p.dvdReleaseEdit, &yearTextValue,
                                  QT_TRANSLATE_NOOP("MainWindow", "DVD release must be a year"),
                                  reporter(fieldColumn(&DiscValues::dvdRelease))));
    // The running time has its own check because it is parsed by parseTime, not by a locale
    // converter.
    addCheckedEditor(p.runningTimeEdit, [this] { return checkRunningTime(); });
}

// A new DVD's title only has to be there (Add DVD writes it); a stored DVD's
// title must have 1 to 149 characters; with nothing open there is nothing to check.
bool GeneralPage::checkTitle() {
    // The title is stored without the blanks around it.
    const QString text = m_pages.titleEdit->text();
    // The mode is read at every check, so the same box follows whatever the window is doing when
    // the focus leaves it.
    const EditMode mode = m_editMode();
    if (mode == EditMode::NewEntry)
        return !text.trimmed().isEmpty() || refuseEdit(translated(kNewTitleMessage));
    // Any mode other than NewEntry and Editing accepts the text without a report.
    if (mode != EditMode::Editing)
        return true;
    if (!isAllowedTitle(text))
        return refuseEdit(translated(kTitleMessage));
    // The text is reported as typed, with any blanks around it.
    return report(fieldColumn(&DiscValues::title), text);
}

bool GeneralPage::checkRunningTime() {
    const QString text = m_pages.runningTimeEdit->text();
    if (text.isEmpty())
        return true;
    const qint16 seconds = parseTime(text);
    // parseTime returns -1 for every failure, including an overflow it has already reported with
    // its own message.
    if (seconds == -1)
        return refuseEdit(translated(qPrintable(runningTimeMessage)));
    // e.g. "1:30" reports 5400 seconds as a qint16.
    return report(fieldColumn(&DiscValues::runningTime), QVariant::fromValue(seconds));
}

// The lookup lists report a choice at once, with the id behind the item
// (0 for none); the review reports every pick, even of the item it showed:
// it is not brought up to date when another DVD is shown.
void GeneralPage::reportLists() {
    const std::pair<LookupBinding*, qint32 DiscValues::*> lists[] = {
        {&m_pages.genre, &DiscValues::genre},
        {&m_pages.region, &DiscValues::region},
        {&m_pages.rating, &DiscValues::rating},
        {&m_pages.caseType, &DiscValues::caseType},
        {&m_pages.currentLocation, &DiscValues::currentLocation}};
    for (const auto& [list, field] : lists)
        connect(list->combo, &QComboBox::currentIndexChanged, this,
                guarded([this, list = list, column = fieldColumn(field)](int i) {
                    // Item i's id is ids[i + 1]. A cleared list (index -1) reports 0, and
                    // QVector::value gives 0 for an index past the end.
                    report(column, QVariant::fromValue(i < 0 ? 0 : list->ids->value(i + 1)));
                }));
    connect(m_userReview, &QComboBox::activated, this, guarded([this] {
                const int review = m_userReview->currentText().toInt();
                // The stars change only when the write is accepted; after a refusal, showStored
                // sets the list and the stars back.
                if (report(fieldColumn(&DiscValues::userReview),
                           QVariant::fromValue(quint8(review))))
                    showStars(review);
            }));
}

void GeneralPage::showStars(int count) {
    // e.g. a count of 3 shows stars 0 to 2 and hides 3 and 4; a count above 5 shows all five.
    for (int i = 0; i < int(m_pages.stars.size()); ++i)
        m_pages.stars[size_t(i)]->setVisible(i < count);
}

void GeneralPage::showDisc(const DiscValues& v) {
    DiscPages& p = m_pages;
    showText(p.titleEdit, v.title);
    showLookup(p.genre, v.genre);
    showStars(v.userReview);
    showText(p.movieYearEdit, yearOrEmpty(v.movieYear));
    showText(p.dvdReleaseEdit, yearOrEmpty(v.dvdRelease));
    showLookup(p.region, v.region);
    showLookup(p.rating, v.rating);
    showLookup(p.caseType, v.caseType);
    showLookup(p.currentLocation, v.currentLocation);
    showText(p.locationPurchasedEdit, v.locationPurchased);
    showText(p.datePurchasedEdit, dateOrEmpty(v.datePurchased));
    // The cost is shown with the session's regional currency symbol.
    showText(p.costEdit, costText(v.cost, Session::regionalCurrencySymbol()));
    showText(p.studioEdit, v.studio);
    showText(p.directorEdit, v.director);
    showText(p.runningTimeEdit, runningTimeText(v.runningTime));
}

void GeneralPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    DiscPage::showStored(field, stored);
    // These are the same five pairs as in reportLists; the field decides which list is restored.
    const std::pair<LookupBinding*, qint32 DiscValues::*> lists[] = {
        {&m_pages.genre, &DiscValues::genre},
        {&m_pages.region, &DiscValues::region},
        {&m_pages.rating, &DiscValues::rating},
        {&m_pages.caseType, &DiscValues::caseType},
        {&m_pages.currentLocation, &DiscValues::currentLocation}};
    for (const auto& [list, member] : lists)
        if (field == fieldColumn(member))
            showLookup(*list, stored.*member);
    if (field == fieldColumn(&DiscValues::userReview)) {
        // A refused review sets both the list and the stars back to the stored count.
        showReview(m_userReview, stored.userReview);
        showStars(stored.userReview);
    }
}
