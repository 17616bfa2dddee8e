#include "DetailsReader.h"

#include "Connection.h"
#include "RowReader.h"

#include <QSet>
#include <algorithm>

namespace {
const QString kSelect = QStringLiteral(
    "SELECT lngID, strTitle, datMovieYear, lngGenre, strDirector, intRunningTime, lngRating, "
    "lngRegion, bytUserReview, curCost, datDatePurchased, lngCurrentLocation FROM Discs");
} // namespace

DetailsReader::DetailsReader(Connection& connection)
    : m_connection(connection), m_genres(names(QStringLiteral("Genres"), QStringLiteral("lngGenre"),
                                               QStringLiteral("strGenre"))),
      m_ratings(names(QStringLiteral("Ratings"), QStringLiteral("lngRating"),
                      QStringLiteral("strRating"))),
      m_regions(names(QStringLiteral("Regions"), QStringLiteral("lngRegion"),
                      QStringLiteral("strRegion"))),
      m_locations(names(QStringLiteral("Current Locations"), QStringLiteral("lngCurrentLocation"),
                        QStringLiteral("strCurrentLocation"))) {}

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
DetailsRow rowOf(const RowReader& reader, const QHash<qint32, QString>& genres,
                 const QHash<qint32, QString>& ratings, const QHash<qint32, QString>& regions,
                 const QHash<qint32, QString>& locations) {
    DetailsRow row;
    row.id = qint32(reader.integerValue(0));
    row.title = reader.textValue(1);
    row.movieYear = reader.doubleValue(2);
    row.genre = genres.value(qint32(reader.integerValue(3)));
    row.director = reader.textValue(4);
    row.runningTime = qint16(reader.integerValue(5));
    row.rating = ratings.value(qint32(reader.integerValue(6)));
    row.region = regions.value(qint32(reader.integerValue(7)));
    row.review = quint8(reader.integerValue(8));
    row.cost = reader.integerValue(9);
    row.datePurchased = reader.doubleValue(10);
    row.location = locations.value(qint32(reader.integerValue(11)));
    return row;
}
} // namespace

std::vector<DetailsRow> DetailsReader::readAll() {
    std::vector<DetailsRow> rows;
    rows.reserve(rowCount());
    // Directors repeat: the rows share one copy of each name.
    QSet<QString> directors;
    RowReader reader(m_connection, kSelect);
    while (reader.next()) {
        rows.push_back(rowOf(reader, m_genres, m_ratings, m_regions, m_locations));
        QString& director = rows.back().director;
        const auto known = directors.constFind(director);
        if (known != directors.constEnd())
            director = *known;
        else
            directors.insert(director);
    }
    return rows;
}

// The count, through the smallest index: growing the rows' vector as they
// come copies every row a dozen times with 100,000 DVDs.
size_t DetailsReader::rowCount() {
    RowReader reader(m_connection, QStringLiteral("SELECT count(*) FROM Discs"));
    return reader.next() ? size_t(std::max<qint64>(0, reader.integerValue(0))) : 0;
}

std::optional<DetailsRow> DetailsReader::readOne(qint32 id) {
    RowReader reader(m_connection, kSelect + QStringLiteral(" WHERE lngID = ?"));
    reader.bind(1, id);
    if (!reader.next())
        return std::nullopt;
    DetailsRow row = rowOf(reader, m_genres, m_ratings, m_regions, m_locations);
    reader.restart();
    return row;
}
