/*
 * Fills a read-only table with a preview of the first records, each value shown as it would be
 * stored. showRecords builds one column per non-empty mapping entry, with headers from headerText.
 * For each record, previewRow turns its values into PreviewCells using the types, mapping and
 * context, and itemFor turns each cell into an item whose colour and tool tip follow the cell's
 * status. Rows are labelled with each record's line number in the file, not with the row index.
 * setReviewScale must be called before showRecords for the review header to name its scale.
 */
#include "ImportPreviewTable.h"

#include "ImportPreview.h"

#include <QHeaderView>

namespace {
// A value that cannot be read shows the file's text struck through, since
// its field is left empty (a title's row is skipped).
void markRefused(QTableWidgetItem* item, const PreviewCell& cell) {
    QFont font = item->font();
    font.setStrikeOut(true);
    item->setFont(font);
    item->setForeground(Qt::red);
    // The tool tip begins with the cell's own reason and ends with what becomes of the value, so
    // the two outcomes differ only in their last sentence.
    item->setToolTip(cell.column == QLatin1String("strTitle")
                         ? ImportPreviewTable::tr("%1 The row will be skipped.")
                               .arg(cell.value.reason)
                         : ImportPreviewTable::tr("%1 It will be left empty.")
                               .arg(cell.value.reason));
}

QTableWidgetItem* itemFor(const PreviewCell& cell) {
    // A lookup name not in its list shows the name, a refused value its text.
    auto* item = new QTableWidgetItem(cell.value.text.isEmpty() ? cell.text() : cell.value.text);
    // Leaving out ItemIsEditable keeps cells read-only, along with the table's NoEditTriggers.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A refused cell returns here, so any note it carries never reaches its tool tip.
    if (cell.value.status == ConvertedValue::Status::Refused) {
        markRefused(item, cell);
        return item;
    }
    if (cell.value.status == ConvertedValue::Status::NotFound) {
        item->setForeground(Qt::darkYellow);
        item->setToolTip(cell.value.reason);
    }
    // A note goes on a new line after a NotFound reason, or stands alone as the tip when there is
    // no reason.
    if (!cell.value.note.isEmpty())
        item->setToolTip(item->toolTip().isEmpty() ? cell.value.note
                                                   : item->toolTip() + u'\n' + cell.value.note);
    return item;
}
} // namespace

ImportPreviewTable::ImportPreviewTable(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QString ImportPreviewTable::headerText(const QString& column) const {
    const QString caption = shownCaption(column);
    // Only the bytUserReview column, and only once a scale is set, gets a range. With a scale of
    // 10 it reads "caption (0 to 10, scaled to 0 to 5 stars)"; with 5 no scaling is mentioned.
    if (column != QLatin1String("bytUserReview") || !m_reviewScale)
        return caption;
    if (*m_reviewScale == 5)
        return tr("%1 (0 to 5 stars)").arg(caption);
    return tr("%1 (0 to %2, scaled to 0 to 5 stars)").arg(caption).arg(*m_reviewScale);
}

void ImportPreviewTable::showRecords(const QVector<Record>& records,
                                     const QVector<ImportValueType>& types,
                                     const QStringList& mapping, const ConversionContext& context) {
    // clear() drops the old items and header labels, so a shorter mapping leaves no stale columns
    // behind.
    clear();
    QStringList headers;
    // An empty mapping entry gets no column, so the column count equals the number of non-empty
    // entries.
    for (const QString& column : mapping)
        if (!column.isEmpty())
            headers.append(headerText(column));
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    setRowCount(int(records.size()));
    QStringList lines;
    for (int row = 0; row < records.size(); ++row) {
        const QVector<PreviewCell> cells =
            previewRow(records.at(row).values, types, mapping, context);
        // The row's cells fill columns from the left in the order previewRow returns them.
        for (int column = 0; column < cells.size(); ++column)
            setItem(row, column, itemFor(cells.at(column)));
        lines.append(QString::number(records.at(row).line));
    }
    setVerticalHeaderLabels(lines);
}
