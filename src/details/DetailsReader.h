#pragma once

#include "DetailsRow.h"

#include <QHash>
#include <optional>
#include <vector>

class Connection;

// Reads the rows of the details view from the collection: the shown columns
// of every DVD in one statement, never the pictures or the summary. The
// lookup names are read once; the rows hold their ids.
class DetailsReader {
public:
    explicit DetailsReader(Connection& connection); // a failure throws DbError

    // The lookup lists' names, as read when the reader was made.
    const DetailsNames& names() const { return m_names; }
    std::vector<DetailsRow> readAll();
    // The DVD's row; none when it is not in the file.
    std::optional<DetailsRow> readOne(qint32 id);

private:
    QHash<qint32, QString> names(const QString& table, const QString& idColumn,
                                 const QString& nameColumn);

    Connection& m_connection;
    DetailsNames m_names;
};
