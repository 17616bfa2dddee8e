#pragma once

#include "DetailsOrder.h"
#include "DetailsRow.h"

#include <QAbstractTableModel>
#include <QHash>
#include <functional>
#include <optional>
#include <vector>

class Connection;

// Every DVD of the collection as a row of the details view, in the order of
// one column, with the rows a filter hides left out. A DVD added, deleted,
// edited or moved changes its one row (inserted, removed, changed, moved);
// only loading and refiltering reset the model.
class DetailsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DetailsModel(QObject* parent = nullptr);

    // Reads every row anew; a failure throws DbError.
    void load(Connection& connection);
    void clear();
    bool isLoaded() const { return m_loaded; }
    // Every DVD read, the ones the filter hides included.
    int discCount() const { return int(m_positionOfID.size()); }
    // Reads the DVD's row again: added, changed or, when gone from the file, removed.
    void refreshRow(Connection& connection, qint32 id);

    // Which rows show; an empty function shows every row. refilter() applies it.
    void setRowFilter(std::function<bool(qint32 id)> shows);
    void refilter();

    DetailsSort sortOrder() const { return m_sort; }
    qint32 idAt(int row) const; // 0 outside the rows
    int rowOf(qint32 id) const; // -1 when not shown

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool shows(qint32 id) const { return !m_shows || m_shows(id); }
    void rebuildShown();
    const std::vector<int>& titleRanks();
    int insertPosition(const DetailsRow& row) const;
    void removeShown(int row);
    void insertShown(int position);
    void replaceRow(int position, DetailsRow row);

    std::vector<DetailsRow> m_rows; // positions stay: a deleted DVD's row is only let go
    DetailsNames m_names;
    std::vector<char> m_alive;
    QHash<qint32, int> m_positionOfID;
    std::vector<int> m_shown;                     // positions in m_rows, in the sort order
    std::optional<std::vector<int>> m_titleRanks; // by position; none until needed
    std::function<bool(qint32)> m_shows;
    DetailsSort m_sort;
    bool m_loaded = false;
};
