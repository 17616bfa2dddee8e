#include "GeneralPage.h"

#include "DiscPages.h"
#include "Guarded.h"
#include "LabelledList.h"
#include "RegionalText.h"
#include "ShownValues.h"
#include "StarPicture.h"
#include "parseTime.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {
const char* const kNewTitleMessage =
    QT_TRANSLATE_NOOP("frmMain", "DVD Title must have 1 or more characters");
const char* const kTitleMessage = QT_TRANSLATE_NOOP(
    "frmMain",
    "Cannot update, DVD Title must have more than 1 character and less than 150 characters");

QString translated(const char* text) {
    return QCoreApplication::translate("frmMain", text);
}

// Editors are as wide as the page allows up to a width that suits what they
// hold; the labels stay beside them and what width is left lies at the right.
struct GeneralGrid {
    ControlRegistry& registry;
    QGroupBox* frame;
    QGridLayout* grid;

    template <typename T>
    T* row(int gridRow, int column, const char* labelName, const QString& caption, T* editor,
           const char* editorName, int span = 1) {
        auto* label = named(registry, new QLabel(caption, frame), labelName);
        named(registry, editor, editorName);
        labelEditor(label, editor);
        grid->addWidget(label, gridRow, column);
        grid->addLayout(leftInCell(editor), gridRow, column + 1, 1, span);
        return editor;
    }
    // The editor grows up to its maximum width from the cell's left edge.
    static QHBoxLayout* leftInCell(QWidget* editor) {
        auto* cell = new QHBoxLayout();
        cell->setContentsMargins(0, 0, 0, 0);
        cell->addWidget(editor, 1);
        cell->addStretch(0);
        return cell;
    }
    QLineEdit* text(int gridRow, int column, const char* labelName, const char* caption,
                    const char* editorName, int characters, int span = 1) {
        auto* box = row(gridRow, column, labelName, translated(caption), new QLineEdit(frame),
                        editorName, span);
        box->setMaximumWidth(widthOf(characters));
        return box;
    }
    QComboBox* list(int gridRow, const char* labelName, const char* caption,
                    const char* editorName, int span = 1) {
        auto* list = new LabelledList(frame);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        list->setMaximumWidth(widthOf(kListCharacters));
        return row(gridRow, 0, labelName, translated(caption), list, editorName, span);
    }
    int widthOf(int characters) const {
        return frame->fontMetrics().averageCharWidth() * characters + 12;
    }
    static constexpr int kListCharacters = 40;
};

QString yearOrEmpty(double value) {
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
    return [=] {
        const QString text = box->text();
        if (text.isEmpty())
            return true;
        const std::optional<T> value = convert(text, QLocale::system());
        if (!value)
            return refuseEdit(translated(message));
        return report(QVariant::fromValue(*value));
    };
}
} // namespace

GeneralPage::GeneralPage(DiscPages& pages, ControlRegistry& registry,
                         std::function<EditMode()> editMode, QWidget* parent)
    : DiscPage(translated(QT_TRANSLATE_NOOP("frmMain", "General")), "fraGeneral", pages, registry,
               parent),
      m_editMode(std::move(editMode)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    buildTitleRow();
    buildUserReviewRow();
    buildBoxes();
    grid->setRowStretch(12, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);
    checkEditors();
    reportLists();
}

void GeneralPage::buildTitleRow() {
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* titleLabel =
        named(m_registry, new QLabel(translated(QT_TRANSLATE_NOOP("frmMain", "Title")), this),
              "lblTitle");
    m_pages.txtTitle = named(m_registry, new QLineEdit(this), "txtTitle");
    labelEditor(titleLabel, m_pages.txtTitle);
    m_addButton = named(m_registry,
                        new QPushButton(translated(QT_TRANSLATE_NOOP("frmMain", "Add DVD")), this),
                        "btnAddDVD");
    m_addButton->setToolTip(translated(QT_TRANSLATE_NOOP("frmMain", "Click to add this DVD")));
    GeneralGrid g{m_registry, this, grid};
    m_pages.txtTitle->setMaximumWidth(g.widthOf(48));
    grid->addWidget(titleLabel, 0, 0);
    grid->addLayout(GeneralGrid::leftInCell(m_pages.txtTitle), 0, 1, 1, 2);
    grid->addWidget(m_addButton, 0, 3, Qt::AlignLeft);
    m_pages.genre.combo = g.list(1, "Label2", QT_TRANSLATE_NOOP("frmMain", "Genre"), "cboGenre");
}

// The stars and the review list sit in the frame itself, beside the label
// that names the list, so that the label relation reaches the list.
void GeneralPage::buildUserReviewRow() {
    auto* reviewLabel =
        named(m_registry, new QLabel(translated(QT_TRANSLATE_NOOP("frmMain", "User Review")), this),
              "Label3");
    auto* row = new QHBoxLayout();
    row->setSpacing(1);
    const QPixmap star = starPicture();
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "picStar(" + QByteArray::number(i) + ')';
        auto* picture = named(m_registry, new QLabel(this), name.constData());
        picture->setPixmap(star);
        picture->setFixedSize(16, 16);
        picture->setAccessibleName(translated(QT_TRANSLATE_NOOP("frmMain", "Star %1")).arg(i + 1));
        picture->setVisible(false);
        m_pages.picStar[size_t(i)] = picture;
        row->addWidget(picture);
    }
    row->addStretch();
    m_userReview = named(m_registry, new LabelledList(this), "cboUserReview");
    m_userReview->addItems({"0", "1", "2", "3", "4", "5"});
    m_userReview->setCurrentIndex(-1);
    row->addWidget(m_userReview);
    labelEditor(reviewLabel, m_userReview);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(reviewLabel, 2, 0);
    grid->addLayout(row, 2, 1);
}

void GeneralPage::buildBoxes() {
    GeneralGrid g{m_registry, this, static_cast<QGridLayout*>(layout())};
    DiscPages& p = m_pages;
    // Below the studio, the director and the running time the left column's
    // editors may take the page's whole width.
    constexpr int wide = 3;
    p.txtMovieYear =
        g.text(3, 0, "Label4", QT_TRANSLATE_NOOP("frmMain", "Movie Year"), "txtMovieYear", 5);
    p.txtDVDRelease =
        g.text(4, 0, "Label5", QT_TRANSLATE_NOOP("frmMain", "DVD Release"), "txtDVDRelease", 5);
    p.region.combo = g.list(5, "Label6", QT_TRANSLATE_NOOP("frmMain", "Region"), "cboRegion", wide);
    p.rating.combo = g.list(6, "Label1", QT_TRANSLATE_NOOP("frmMain", "Rating"), "cboRating", wide);
    p.caseType.combo =
        g.list(7, "Label10", QT_TRANSLATE_NOOP("frmMain", "Case Type"), "cboCaseType", wide);
    p.currentLocation.combo = g.list(8, "Label11", QT_TRANSLATE_NOOP("frmMain", "Current Location"),
                                     "cboCurrentLocation", wide);
    p.txtLocationPurchased =
        g.text(9, 0, "Label8", QT_TRANSLATE_NOOP("frmMain", "Location Purchased"),
               "txtLocationPurchased", 40, wide);
    p.txtDatePurchased = g.text(10, 0, "Label7", QT_TRANSLATE_NOOP("frmMain", "Date Purchased"),
                                "txtDatePurchased", 16, wide);
    p.txtCost = g.text(11, 0, "Label9", QT_TRANSLATE_NOOP("frmMain", "Cost"), "txtCost", 16, wide);
    p.txtStudio =
        g.text(1, 2, "Label12", QT_TRANSLATE_NOOP("frmMain", "Studio"), "txtStudio", 40);
    p.txtDirector =
        g.text(2, 2, "Label16", QT_TRANSLATE_NOOP("frmMain", "Director"), "txtDirector", 40);
    p.txtRunningTime = g.text(3, 2, "Label13", QT_TRANSLATE_NOOP("frmMain", "Running Time"),
                              "txtRunningTime", 16);
    p.txtRunningTime->setToolTip(translated(QT_TRANSLATE_NOOP(
        "frmMain", "Should be of the form hh:mm:ss, anything else will be rejected")));
}

// The text boxes are checked as the focus is about to leave them; an
// accepted text is reported at once.
void GeneralPage::checkEditors() {
    DiscPages& p = m_pages;
    addCheckedEditor(p.txtTitle, [this] { return checkTitle(); });
    const std::pair<QLineEdit*, QString DiscValues::*> plainBoxes[] = {
        {p.txtDirector, &DiscValues::strDirector},
        {p.txtStudio, &DiscValues::strStudio},
        {p.txtLocationPurchased, &DiscValues::strLocationPurchased},
    };
    for (const auto& [box, field] : plainBoxes)
        addCheckedEditor(box, [this, box = box, column = fieldColumn(field)] {
            return report(column, box->text());
        });
    auto reporter = [this](const DiscColumn* column) {
        return [this, column](const QVariant& value) { return report(column, value); };
    };
    addCheckedEditor(p.txtCost, convertedBox(p.txtCost, &moneyTextValue,
                                             QT_TRANSLATE_NOOP("frmMain", "Cost must be a number"),
                                             reporter(fieldColumn(&DiscValues::curCost))));
    addCheckedEditor(p.txtDatePurchased,
                     convertedBox(p.txtDatePurchased, &dateTextValue,
                                  QT_TRANSLATE_NOOP("frmMain", "Date purchased must be a date"),
                                  reporter(fieldColumn(&DiscValues::datDatePurchased))));
    addCheckedEditor(p.txtMovieYear,
                     convertedBox(p.txtMovieYear, &yearTextValue,
                                  QT_TRANSLATE_NOOP("frmMain", "Movie year must be a year"),
                                  reporter(fieldColumn(&DiscValues::datMovieYear))));
    addCheckedEditor(p.txtDVDRelease,
                     convertedBox(p.txtDVDRelease, &yearTextValue,
                                  QT_TRANSLATE_NOOP("frmMain", "DVD release must be a year"),
                                  reporter(fieldColumn(&DiscValues::datDVDRelease))));
    addCheckedEditor(p.txtRunningTime, [this] { return checkRunningTime(); });
}

// A new DVD's title only has to be there (Add DVD writes it); a stored DVD's
// title must have 1 to 149 characters; with nothing open there is nothing to check.
bool GeneralPage::checkTitle() {
    // The title is stored without the blanks around it.
    const QString text = m_pages.txtTitle->text();
    const qsizetype n = text.trimmed().size();
    const EditMode mode = m_editMode();
    if (mode == EditMode::NewEntry)
        return n > 0 || refuseEdit(translated(kNewTitleMessage));
    if (mode != EditMode::Editing)
        return true;
    if (n < 1 || n >= 150)
        return refuseEdit(translated(kTitleMessage));
    return report(fieldColumn(&DiscValues::strTitle), text);
}

bool GeneralPage::checkRunningTime() {
    const QString text = m_pages.txtRunningTime->text();
    if (text.isEmpty())
        return true;
    const qint16 seconds = parseTime(text);
    if (seconds == -1)
        return refuseEdit(translated(qPrintable(runningTimeMessage)));
    return report(fieldColumn(&DiscValues::intRunningTime), QVariant::fromValue(seconds));
}

// The lookup lists report a choice at once, with the id behind the item
// (0 for none); the review reports every pick, even of the item it showed:
// it is not brought up to date when another DVD is shown.
void GeneralPage::reportLists() {
    const std::pair<LookupBinding*, qint32 DiscValues::*> lists[] = {
        {&m_pages.genre, &DiscValues::lngGenre},
        {&m_pages.region, &DiscValues::lngRegion},
        {&m_pages.rating, &DiscValues::lngRating},
        {&m_pages.caseType, &DiscValues::lngCaseType},
        {&m_pages.currentLocation, &DiscValues::lngCurrentLocation}};
    for (const auto& [list, field] : lists)
        connect(list->combo, &QComboBox::currentIndexChanged, this,
                guarded([this, list = list, column = fieldColumn(field)](int i) {
                    report(column, QVariant::fromValue(i < 0 ? 0 : list->ids->value(i + 1)));
                }));
    connect(m_userReview, &QComboBox::activated, this, guarded([this] {
                const int review = m_userReview->currentText().toInt();
                if (report(fieldColumn(&DiscValues::bytUserReview),
                           QVariant::fromValue(quint8(review))))
                    showStars(review);
            }));
}

void GeneralPage::showStars(int count) {
    for (int i = 0; i < int(m_pages.picStar.size()); ++i)
        m_pages.picStar[size_t(i)]->setVisible(i < count);
}

void GeneralPage::showDisc(const DiscValues& v) {
    DiscPages& p = m_pages;
    showText(p.txtTitle, v.strTitle);
    showLookup(p.genre, v.lngGenre);
    showStars(v.bytUserReview);
    showText(p.txtMovieYear, yearOrEmpty(v.datMovieYear));
    showText(p.txtDVDRelease, yearOrEmpty(v.datDVDRelease));
    showLookup(p.region, v.lngRegion);
    showLookup(p.rating, v.lngRating);
    showLookup(p.caseType, v.lngCaseType);
    showLookup(p.currentLocation, v.lngCurrentLocation);
    showText(p.txtLocationPurchased, v.strLocationPurchased);
    showText(p.txtDatePurchased, dateOrEmpty(v.datDatePurchased));
    showText(p.txtCost, costText(v.curCost, globalCode::GetRegionalCurrencySymbol()));
    showText(p.txtStudio, v.strStudio);
    showText(p.txtDirector, v.strDirector);
    showText(p.txtRunningTime, runningTimeText(v.intRunningTime));
}

void GeneralPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    DiscPage::showStored(field, stored);
    const std::pair<LookupBinding*, qint32 DiscValues::*> lists[] = {
        {&m_pages.genre, &DiscValues::lngGenre},
        {&m_pages.region, &DiscValues::lngRegion},
        {&m_pages.rating, &DiscValues::lngRating},
        {&m_pages.caseType, &DiscValues::lngCaseType},
        {&m_pages.currentLocation, &DiscValues::lngCurrentLocation}};
    for (const auto& [list, member] : lists)
        if (field == fieldColumn(member))
            showLookup(*list, stored.*member);
    if (field == fieldColumn(&DiscValues::bytUserReview)) {
        showReview(m_userReview, stored.bytUserReview);
        showStars(stored.bytUserReview);
    }
}
