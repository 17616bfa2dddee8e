/*
 * Holds every DVD read at a fixed position in m_rows, marks deleted ones dead in m_alive, maps ids
 * to positions in m_positionOfID, and lists the shown positions in sort order in m_shown, which
 * the model's rows index. load and refilter reset the model. refreshRow re-reads one DVD and
 * updates m_shown with single-row insert, remove and move signals, found by a binary search that
 * needs m_shown already in rowComesBefore order. The title ranks are cached and dropped whenever a
 * row changes.
 */
#include "DetailsModel.h"

#include "DetailsReader.h"

#include <algorithm>

DetailsModel::DetailsModel(QObject* parent) : QAbstractTableModel(parent) {}

void DetailsModel::load(Connection& connection) {
    DetailsReader reader(connection);
    // Reading happens before beginResetModel, so a DbError leaves the model as it was.
    std::vector<DetailsRow> rows = reader.readAll();
    beginResetModel();
    m_rows = std::move(rows);
    m_names = reader.names();
    m_alive.assign(m_rows.size(), 1);
    m_positionOfID.clear();
    m_positionOfID.reserve(qsizetype(m_rows.size()));
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_positionOfID.insert(m_rows[i].id, int(i));
    m_loaded = true;
    // The cached ranks describe the old rows and must be rebuilt.
    m_titleRanks.reset();
    rebuildShown();
    endResetModel();
}

void DetailsModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_names = DetailsNames();
    m_alive.clear();
    m_positionOfID.clear();
    m_shown.clear();
    m_titleRanks.reset();
    m_loaded = false;
    endResetModel();
}

void DetailsModel::rebuildShown() {
    m_shown.clear();
    m_shown.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_alive[i] && shows(m_rows[i].id))
            m_shown.push_back(int(i));
    // The title ranks cover every live row, not only the shown ones, so changing the filter does
    // not invalidate them.
    sortRows(m_rows, m_names, m_shown, m_sort, titleRanks());
}

// The title order is made once for every row and kept until a row changes:
// ranking 100,000 titles costs more than the sort itself.
const std::vector<int>& DetailsModel::titleRanks() {
    if (!m_titleRanks) {
        std::vector<int> positions;
        positions.reserve(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_alive[i])
                positions.push_back(int(i));
        // The :: prefix calls the free titleRanks of DetailsOrder rather than this member.
        m_titleRanks = ::titleRanks(m_rows, positions);
    }
    return *m_titleRanks;
}

void DetailsModel::setRowFilter(std::function<bool(qint32 id)> shows) {
    // Not applied until refilter(), though refreshRow already consults it for the DVD it reads.
    m_shows = std::move(shows);
}

void DetailsModel::refilter() {
    beginResetModel();
    rebuildShown();
    endResetModel();
}

void DetailsModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kDetailsColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remembered by DVD id before sorting, then moved to that id's new row
    // afterwards.
    const QModelIndexList before = persistentIndexList();
    std::vector<qint32> ids;
    ids.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        ids.push_back(idAt(index.row()));
    m_sort = {DetailsColumn(column), order};
    sortRows(m_rows, m_names, m_shown, m_sort, titleRanks());
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOf(ids[size_t(i)]), before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

qint32 DetailsModel::idAt(int row) const {
    if (row < 0 || size_t(row) >= m_shown.size())
        return 0;
    return m_rows[size_t(m_shown[size_t(row)])].id;
}

int DetailsModel::rowOf(qint32 id) const {
    const int position = m_positionOfID.value(id, -1);
    if (position < 0)
        return -1;
    // A linear search over m_shown, since positions are kept in sort order, not position order.
    const auto it = std::find(m_shown.cbegin(), m_shown.cend(), position);
    return it == m_shown.cend() ? -1 : int(it - m_shown.cbegin());
}

int DetailsModel::insertPosition(const DetailsRow& row) const {
    // lower_bound gives the first shown row that does not come before this row, which is valid
    // only while m_shown is in rowComesBefore order.
    const auto it = std::lower_bound(
        m_shown.cbegin(), m_shown.cend(), row, [this](int position, const DetailsRow& other) {
            return rowComesBefore(m_rows[size_t(position)], other, m_sort, m_names);
        });
    return int(it - m_shown.cbegin());
}

void DetailsModel::removeShown(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    m_shown.erase(m_shown.begin() + row);
    endRemoveRows();
}

void DetailsModel::insertShown(int position) {
    // The argument is a position in m_rows, not a model row.
    const int row = insertPosition(m_rows[size_t(position)]);
    beginInsertRows(QModelIndex(), row, row);
    m_shown.insert(m_shown.begin() + row, position);
    endInsertRows();
}

void DetailsModel::refreshRow(Connection& connection, qint32 id) {
    if (!m_loaded)
        return;
    DetailsReader reader(connection);
    std::optional<DetailsRow> row = reader.readOne(id);
    // m_names takes the names this reader holds after readOne.
    m_names = reader.names();
    const int position = m_positionOfID.value(id, -1);
    if (position >= 0) {
        if (row) {
            replaceRow(position, std::move(*row));
            return;
        }
        // The DVD is gone from the file: its row leaves the view if shown, and its position is
        // marked dead but kept so every other position stays valid.
        const int shownRow = rowOf(id);
        if (shownRow >= 0)
            removeShown(shownRow);
        m_alive[size_t(position)] = 0;
        m_positionOfID.remove(id);
        return;
    }
    if (!row)
        return;
    // A new DVD is appended at the end of m_rows, and the cached ranks no longer cover every row.
    m_titleRanks.reset();
    m_rows.push_back(std::move(*row));
    m_alive.push_back(1);
    m_positionOfID.insert(id, int(m_rows.size() - 1));
    if (shows(id))
        insertShown(int(m_rows.size() - 1));
}

// The row changes in place or moves to its new place in the order; a row
// the filter now hides or shows is removed or inserted.
void DetailsModel::replaceRow(int position, DetailsRow row) {
    // The old row is found before the row changes, because rowOf's search depends only on the
    // position.
    const int oldRow = rowOf(row.id);
    const bool nowShown = shows(row.id);
    m_titleRanks.reset();
    m_rows[size_t(position)] = std::move(row);
    if (oldRow < 0) {
        if (nowShown)
            insertShown(position);
        return;
    }
    if (!nowShown) {
        removeShown(oldRow);
        return;
    }
    // The row is taken out so insertPosition searches only among the others, then put back at
    // oldRow so m_shown still matches what views see before beginMoveRows.
    m_shown.erase(m_shown.begin() + oldRow);
    const int newRow = insertPosition(m_rows[size_t(position)]);
    m_shown.insert(m_shown.begin() + oldRow, position);
    if (newRow != oldRow) {
        beginMoveRows(QModelIndex(), oldRow, oldRow, QModelIndex(),
                      newRow > oldRow ? newRow + 1 : newRow);
        m_shown.erase(m_shown.begin() + oldRow);
        m_shown.insert(m_shown.begin() + newRow, position);
        endMoveRows();
    }
    // Marks the whole row changed at its final place; without a move, newRow equals oldRow.
    emit dataChanged(index(newRow, 0), index(newRow, kDetailsColumnCount - 1));
}

int DetailsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_shown.size());
}

int DetailsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kDetailsColumnCount;
}

QVariant DetailsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= m_shown.size())
        return QVariant();
    const DetailsRow& row = m_rows[size_t(m_shown[size_t(index.row())])];
    const auto column = DetailsColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return row.shown(column, m_names);
    case Qt::TextAlignmentRole:
        // Number columns are right-aligned.
        return isTextColumn(column) ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::UserRole:
        // UserRole gives the DVD id.
        return row.id;
    default:
        return QVariant();
    }
}

QVariant DetailsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kDetailsColumnCount)
        return QVariant();
    // A click on another column's header sorts it ascending first.
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    if (role != Qt::DisplayRole)
        return QVariant();
    return detailsColumnCaption(DetailsColumn(section));
}
