#include "ImportPreviewTable.h"

#include "ImportPreview.h"

#include <QHeaderView>

namespace {
QTableWidgetItem* itemFor(const PreviewCell& cell) {
    // A lookup name not in its list shows the name; a refused value its reason.
    auto* item = new QTableWidgetItem(cell.value.text.isEmpty() ? cell.text() : cell.value.text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (cell.value.ok())
        return item;
    item->setToolTip(cell.value.reason);
    item->setForeground(cell.value.status == ConvertedValue::Status::Refused ? Qt::red
                                                                             : Qt::darkYellow);
    return item;
}
} // namespace

ImportPreviewTable::ImportPreviewTable(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QString ImportPreviewTable::headerText(const QString& column) const {
    const QString caption = shownCaption(column);
    if (column != QLatin1String("bytUserReview") || !m_reviewScale)
        return caption;
    if (*m_reviewScale == 5)
        return tr("%1 (0 to 5 stars)").arg(caption);
    return tr("%1 (0 to %2, scaled to 0 to 5 stars)").arg(caption).arg(*m_reviewScale);
}

void ImportPreviewTable::showRecords(const QVector<Record>& records,
                                     const QVector<ImportValueType>& types,
                                     const QStringList& mapping, const ConversionContext& context) {
    clear();
    QStringList headers;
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
        for (int column = 0; column < cells.size(); ++column)
            setItem(row, column, itemFor(cells.at(column)));
        lines.append(QString::number(records.at(row).line));
    }
    setVerticalHeaderLabels(lines);
}
