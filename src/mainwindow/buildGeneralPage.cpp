/*
 * Builds the General group as a four-column grid of label and editor pairs, in columns 0–1 and
 * 2–3. A title row carries the Add DVD button. Rows with lists use LabelledList combos, and the
 * User Review row adds five star pictures. GeneralGrid bundles the control registry, the frame and
 * the grid, so each labelled row is one call that names, pairs and places both widgets.
 */
#include "Icons.h"
#include "LabelledList.h"
#include "PageBuilders.h"
#include "frmMainControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Holds a reference to the controls, valid only while buildGeneralPage runs.
struct GeneralGrid {
    frmMainControls& c;
    QGroupBox* frame;
    QGridLayout* grid;

    template <typename T>
    T* row(int gridRow, int column, const char* labelName, const QString& caption, T* editor,
           const char* editorName) {
        auto* label = c.named(new QLabel(caption, frame), labelName);
        c.named(editor, editorName);
        labelEditor(label, editor);
        grid->addWidget(label, gridRow, column);
        grid->addWidget(editor, gridRow, column + 1);
        return editor;
    }
    QLineEdit* text(int gridRow, int column, const char* labelName, const QString& caption,
                    const char* editorName) {
        return row(gridRow, column, labelName, caption, new QLineEdit(frame), editorName);
    }
    // List rows always start in column 0.
    QComboBox* list(int gridRow, const char* labelName, const QString& caption,
                    const char* editorName) {
        return row(gridRow, 0, labelName, caption, new LabelledList(frame), editorName);
    }
};

// The stars and the review list sit in the frame itself, beside the label
// that names the list, so that the label relation reaches the list.
QHBoxLayout* userReviewRow(frmMainControls& c, QGroupBox* frame) {
    auto* row = new QHBoxLayout();
    row->setSpacing(1);
    const QPixmap star = starPicture();
    for (int i = 0; i < 5; ++i) {
        // The pictures are named "picStar(0)" through "picStar(4)", indexed like the picStar
        // array.
        const QByteArray name = "picStar(" + QByteArray::number(i) + ')';
        auto* picture = c.named(new QLabel(frame), name.constData());
        picture->setPixmap(star);
        picture->setFixedSize(16, 16);
        picture->setAccessibleName(QCoreApplication::translate("frmMain", "Star %1").arg(i + 1));
        // Each star starts hidden in a fixed 16 by 16 slot, so showing one later does not shift
        // the row.
        picture->setVisible(false);
        c.pages.picStar[size_t(i)] = picture;
        row->addWidget(picture);
    }
    row->addStretch();
    c.cboUserReview = c.named(new LabelledList(frame), "cboUserReview");
    // The items run from "0" to "5". Index -1 leaves nothing selected until a value is set.
    c.cboUserReview->addItems({"0", "1", "2", "3", "4", "5"});
    c.cboUserReview->setCurrentIndex(-1);
    row->addWidget(c.cboUserReview);
    return row;
}
} // namespace

void buildGeneralPage(frmMainControls& c, QWidget* window) {
    c.fraGeneral = c.named(new QGroupBox(QCoreApplication::translate("frmMain", "General"), window),
                           "fraGeneral");
    auto* grid = new QGridLayout(c.fraGeneral);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    GeneralGrid g{c, c.fraGeneral, grid};
    DiscPages& p = c.pages;

    auto* titleLabel = c.named(
        new QLabel(QCoreApplication::translate("frmMain", "Title"), c.fraGeneral), "lblTitle");
    p.txtTitle = c.named(new QLineEdit(c.fraGeneral), "txtTitle");
    labelEditor(titleLabel, p.txtTitle);
    c.btnAddDVD =
        c.named(new QPushButton(QCoreApplication::translate("frmMain", "Add DVD"), c.fraGeneral),
                "btnAddDVD");
    c.btnAddDVD->setToolTip(QCoreApplication::translate("frmMain", "Click to add this DVD"));
    grid->addWidget(titleLabel, 0, 0);
    // The title editor spans columns 1 and 2, so Add DVD sits in column 3 at the end of the title
    // row.
    grid->addWidget(p.txtTitle, 0, 1, 1, 2);
    grid->addWidget(c.btnAddDVD, 0, 3);

    p.genre.combo =
        g.list(1, "Label2", QCoreApplication::translate("frmMain", "Genre"), "cboGenre");
    auto* reviewLabel = c.named(
        new QLabel(QCoreApplication::translate("frmMain", "User Review"), c.fraGeneral), "Label3");
    QHBoxLayout* review = userReviewRow(c, c.fraGeneral);
    // The User Review label is paired with the review combo, not with the stars in front of it.
    labelEditor(reviewLabel, c.cboUserReview);
    grid->addWidget(reviewLabel, 2, 0);
    grid->addLayout(review, 2, 1);
    p.txtMovieYear = g.text(3, 0, "Label4", QCoreApplication::translate("frmMain", "Movie Year"),
                            "txtMovieYear");
    p.txtDVDRelease = g.text(4, 0, "Label5", QCoreApplication::translate("frmMain", "DVD Release"),
                             "txtDVDRelease");
    for (QLineEdit* year : {p.txtMovieYear, p.txtDVDRelease})
        year->setMaximumWidth(year->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    p.region.combo =
        g.list(5, "Label6", QCoreApplication::translate("frmMain", "Region"), "cboRegion");
    p.rating.combo =
        g.list(6, "Label1", QCoreApplication::translate("frmMain", "Rating"), "cboRating");
    p.caseType.combo =
        g.list(7, "Label10", QCoreApplication::translate("frmMain", "Case Type"), "cboCaseType");
    p.currentLocation.combo =
        g.list(8, "Label11", QCoreApplication::translate("frmMain", "Current Location"),
               "cboCurrentLocation");
    p.txtLocationPurchased =
        g.text(9, 0, "Label8", QCoreApplication::translate("frmMain", "Location Purchased"),
               "txtLocationPurchased");
    p.txtDatePurchased =
        g.text(10, 0, "Label7", QCoreApplication::translate("frmMain", "Date Purchased"),
               "txtDatePurchased");
    p.txtCost = g.text(11, 0, "Label9", QCoreApplication::translate("frmMain", "Cost"), "txtCost");
    // Studio, Director and Running Time fill the right-hand pair of columns, sharing rows 1 to 3
    // with Genre, User Review and Movie Year.
    p.txtStudio =
        g.text(1, 2, "Label12", QCoreApplication::translate("frmMain", "Studio"), "txtStudio");
    p.txtDirector =
        g.text(2, 2, "Label16", QCoreApplication::translate("frmMain", "Director"), "txtDirector");
    p.txtRunningTime = g.text(
        3, 2, "Label13", QCoreApplication::translate("frmMain", "Running Time"), "txtRunningTime");
    p.txtRunningTime->setToolTip(QCoreApplication::translate(
        "frmMain", "Should be of the form hh:mm:ss, anything else will be rejected"));
    // Row 12 is empty below Cost in row 11 and takes the spare height, keeping the rows packed at
    // the top. Columns 1 and 3 share the spare width equally.
    grid->setRowStretch(12, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}
