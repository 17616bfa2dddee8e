/*
 * Builds once the non-English column names: a German "rating" entry that points to
 * kRatingOrReview, then each Discs field's German names.
 */
#include "ColumnAliases.h"

#include "DiscColumns.h"

const QString kRatingOrReview = QStringLiteral("lngRating|bytUserReview");

namespace {
// "Bewertung", like "Rating", says "rating" without saying whose.
QVector<ColumnAliases> germanAliases() {
    QVector<ColumnAliases> aliases = {{kRatingOrReview, {"Bewertung", "Bewertungen"}}};
    for (const DiscField& field : discFields())
        if (!field.germanNames.isEmpty())
            aliases.append({field.column, field.germanNames});
    return aliases;
}
} // namespace

const QVector<ColumnAliases>& columnAliases() {
    // Built on the first call and shared after that.
    static const QVector<ColumnAliases> aliases = germanAliases();
    return aliases;
}
