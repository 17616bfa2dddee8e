/*
 * Reads and writes the details view's settings through QSettings, opening a fresh QSettings object
 * in each call. The view and pages choices are stored as words, and only the word tested for
 * counts: a missing or unexpected value reads as the tree and the pages beside. The header's
 * layout is stored as one state blob, with the sort column and order kept beside it as integers.
 */
#include "DetailsSettings.h"

#include <QHeaderView>
#include <QSettings>

namespace {
const QString kOrganisation = QStringLiteral("Reelbox");
const QString kApplication = QStringLiteral("Reelbox");
const QString kView = QStringLiteral("details/view");
const QString kHeader = QStringLiteral("details/header");
const QString kSortColumn = QStringLiteral("details/sortColumn");
const QString kSortOrder = QStringLiteral("details/sortOrder");
const QString kDetails = QStringLiteral("details");
const QString kPages = QStringLiteral("details/pages");
const QString kBelow = QStringLiteral("below");
} // namespace

namespace DetailsSettings {

bool detailsChosen() {
    return QSettings(kOrganisation, kApplication).value(kView).toString() == kDetails;
}

void saveChoice(bool details) {
    QSettings(kOrganisation, kApplication)
        .setValue(kView, details ? kDetails : QStringLiteral("tree"));
}

bool pagesBelowChosen() {
    return QSettings(kOrganisation, kApplication).value(kPages).toString() == kBelow;
}

void savePagesBelow(bool below) {
    QSettings(kOrganisation, kApplication)
        .setValue(kPages, below ? kBelow : QStringLiteral("beside"));
}

void restoreHeader(QHeaderView& header) {
    const QSettings stored(kOrganisation, kApplication);
    // A missing value gives an empty array, which leaves the header's layout as it is.
    header.restoreState(stored.value(kHeader).toByteArray());
    const int column = stored.value(kSortColumn, 0).toInt();
    const auto order = Qt::SortOrder(stored.value(kSortOrder, 0).toInt());
    // The sort indicator is set after restoreState, so the stored column and order win. A column
    // out of range, such as a saved 7 when the model has 5, falls back to 0, and any order but
    // descending reads as ascending.
    header.setSortIndicator(column >= 0 && column < header.count() ? column : 0,
                            order == Qt::DescendingOrder ? order : Qt::AscendingOrder);
}

void saveHeader(const QHeaderView& header) {
    QSettings stored(kOrganisation, kApplication);
    // The state covers column order, widths and hidden columns; the sort indicator is saved
    // separately.
    stored.setValue(kHeader, header.saveState());
    stored.setValue(kSortColumn, header.sortIndicatorSection());
    stored.setValue(kSortOrder, int(header.sortIndicatorOrder()));
}

} // namespace DetailsSettings
