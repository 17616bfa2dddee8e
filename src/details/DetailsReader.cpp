/*
 * Loads the details view's rows from the Discs table, and the four lookup lists they show by id.
 * The constructor fills the names once, running one query per list over its id and name columns.
 * readAll and readOne then run the same column list, and rowOf turns each result row into a
 * DetailsRow by position. The order of kSelect's columns and the order of rowOf's reads must
 * therefore stay matched.
 */
#include "DetailsReader.h"

#include "Connection.h"
#include "RowReader.h"

#include <QSet>
#include <algorithm>

namespace {
// The column order here is the index order rowOf reads, from id at 0 to location at 11; readOne
// appends a WHERE clause to this text.
const QString kSelect = QStringLiteral(
    "SELECT lngID, strTitle, datMovieYear, lngGenre, strDirector, intRunningTime, lngRating, "
    "lngRegion, bytUserReview, curCost, datDatePurchased, lngCurrentLocation FROM Discs");
} // namespace

DetailsReader::DetailsReader(Connection& connection) : m_connection(connection) {
    m_names.genres =
        names(QStringLiteral("Genres"), QStringLiteral("lngGenre"), QStringLiteral("strGenre"));
    m_names.ratings =
        names(QStringLiteral("Ratings"), QStringLiteral("lngRating"), QStringLiteral("strRating"));
    m_names.regions =
        names(QStringLiteral("Regions"), QStringLiteral("lngRegion"), QStringLiteral("strRegion"));
    m_names.locations =
        names(QStringLiteral("Current Locations"), QStringLiteral("lngCurrentLocation"),
              QStringLiteral("strCurrentLocation"));
}

// Each list takes one query. A later row whose id was already read replaces the earlier name,
// because insert overwrites.
QHash<qint32, QString> DetailsReader::names(const QString& table, const QString& idColumn,
                                            const QString& nameColumn) {
    QHash<qint32, QString> byID;
    RowReader reader(m_connection, QStringLiteral("SELECT %1, %2 FROM %3")
                                       .arg(idColumn, nameColumn, Connection::quotedName(table)));
    while (reader.next())
        byID.insert(qint32(reader.integerValue(0)), reader.textValue(1));
    return byID;
}

namespace {
DetailsRow rowOf(const RowReader& reader) {
    DetailsRow row;
    row.id = qint32(reader.integerValue(0));
    row.title = reader.textValue(1);
    row.movieYear = reader.doubleValue(2);
    row.genre = qint32(reader.integerValue(3));
    row.director = reader.textValue(4);
    row.runningTime = qint16(reader.integerValue(5));
    row.rating = qint32(reader.integerValue(6));
    row.region = qint32(reader.integerValue(7));
    row.review = quint8(reader.integerValue(8));
    row.cost = reader.integerValue(9);
    row.datePurchased = reader.doubleValue(10);
    row.location = qint32(reader.integerValue(11));
    return row;
}
} // namespace

std::vector<DetailsRow> DetailsReader::readAll() {
    std::vector<DetailsRow> rows;
    // Directors repeat: the rows share one copy of each name.
    QSet<QString> directors;
    RowReader reader(m_connection, kSelect);
    while (reader.next()) {
        rows.push_back(rowOf(reader));
        // Each director equal to one already seen is set to the stored QString, so equal names
        // share one implicitly shared buffer instead of keeping one per row.
        QString& director = rows.back().director;
        const auto known = directors.constFind(director);
        if (known != directors.constEnd())
            director = *known;
        else
            directors.insert(director);
    }
    return rows;
}

std::optional<DetailsRow> DetailsReader::readOne(qint32 id) {
    RowReader reader(m_connection, kSelect + QStringLiteral(" WHERE lngID = ?"));
    reader.bind(1, id);
    if (!reader.next())
        return std::nullopt;
    DetailsRow row = rowOf(reader);
    reader.restart();
    return row;
}
