/*
 * Guesses which column of Discs a source column fills from its type and sample values, and tells
 * an age rating from the user's review. columnByContent picks a list of candidates by the column's
 * type, in order of preference, and firstFree returns the first one not yet taken. For text,
 * textCandidates runs a fixed series of tests; each needs every non-empty sample to pass, and the
 * first test that passes decides.
 */
#include "ContentMatching.h"

#include "DateValue.h"
#include "LookupMatching.h"
#include "OlePicture.h"
#include "ReviewScale.h"
#include "TextValues.h"
#include "ValueFormats.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {
using Type = ImportValueType;

// A summary is a text of a few sentences; a title or a name is shorter.
constexpr int kSummaryChars = 80;
// Bounds of a film year, both included.
constexpr int kFirstFilmYear = 1888;
constexpr int kLastFilmYear = 2100;
// A number up to this is taken as a score of stars rather than an age rating.
constexpr int kMostStarsForAScore = 10;

// Keeps the non-null samples that still have text after trimming; blank values count as absent.
QStringList texts(const ColumnSample& column) {
    QStringList present;
    for (const QVariant& value : column.values) {
        const QString text = value.toString().trimmed();
        if (!value.isNull() && !text.isEmpty())
            present.append(text);
    }
    return present;
}

bool all(const QStringList& values, const std::function<bool(const QString&)>& test) {
    // An empty list passes no test, so a column without samples never matches.
    return !values.isEmpty() && std::all_of(values.begin(), values.end(), test);
}

bool any(const QStringList& values, const std::function<bool(const QString&)>& test) {
    return std::any_of(values.begin(), values.end(), test);
}

bool isNumberText(const QString& text, const QLocale& locale) {
    return importedNumber(text, regionalFormats(locale)).has_value();
}

bool isFilmYear(const QString& text) {
    // Needs exactly four digits between 1888 and 2100: "1999" passes, "1850" and "19999" do not.
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    const int number = text.toInt();
    return year.match(text).hasMatch() && number >= kFirstFilmYear && number <= kLastFilmYear;
}

bool isRunningTime(const QString& text) {
    // Takes forms such as "1:45", "1:45:00" or "105 min", and importedRunningTime must also parse
    // the text.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2}:\\d{2}(:\\d{2})?|\\d{1,3}\\s*min\\.?)$"),
        QRegularExpression::CaseInsensitiveOption);
    return form.match(text).hasMatch() && importedRunningTime(text).has_value();
}

bool isMoney(const QString& text, const QLocale& locale) {
    // Requires a currency symbol, so plain numbers are not taken for prices.
    const bool symbol = std::any_of(text.begin(), text.end(),
                                    [](QChar c) { return c.category() == QChar::Symbol_Currency; });
    return symbol && importedMoney(text, regionalFormats(locale)).has_value();
}

bool isReviewText(const QString& text, const QLocale& locale) {
    // Plain numbers are excluded and left to the scale and number checks.
    return !isNumberText(text, locale) && importedReview(text).has_value();
}

bool isPictureFile(const QString& text) {
    static const QRegularExpression picture(QStringLiteral("\\.(jpe?g|png|bmp|gif|tiff?|webp)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return picture.match(text).hasMatch();
}

bool isOnFirstOfJanuary(double dateValue) {
    const QDate date = dateTimeFromDateValue(dateValue).date();
    return date.month() == 1 && date.day() == 1;
}

bool inList(const QString& name, const QVector<LookupEntry>& entries) {
    return lookupId(name, entries).has_value();
}

QString firstFree(const QStringList& candidates, const QSet<QString>& taken) {
    for (const QString& column : candidates)
        if (!taken.contains(column))
            return column;
    return QString();
}

QStringList dateCandidates(const ColumnSample& column) {
    // Null and zero values are ignored; a column with nothing else gives no candidate.
    bool allYears = true;
    bool anyDate = false;
    for (const QVariant& value : column.values)
        if (!value.isNull() && value.toDouble() != 0) {
            anyDate = true;
            allYears = allYears && isOnFirstOfJanuary(value.toDouble());
        }
    if (!anyDate)
        return {};
    // If every date falls on 1 January the column holds years; otherwise purchase date is offered
    // before release date.
    return allYears ? QStringList{"datMovieYear"}
                    : QStringList{"datDatePurchased", "datDVDRelease"};
}

QStringList numberCandidates(const ColumnSample& column) {
    const QStringList values = texts(column);
    return all(values, [](const QString& text) { return isFilmYear(text); })
               ? QStringList{"datMovieYear"}
               : QStringList();
}

QStringList pictureCandidates(const ColumnSample& column) {
    // The first non-empty value decides: if it decodes as a picture, front image then back image
    // are offered.
    for (const QVariant& value : column.values)
        if (!value.toByteArray().isEmpty())
            return pictureFromOle(value.toByteArray()).isEmpty()
                       ? QStringList()
                       : QStringList{"binFrontImage", "binBackImage"};
    return {};
}

// The lists a column of names may fill, in this order.
const char* const kLookupColumns[] = {"lngGenre", "lngRating", "lngCaseType", "lngCurrentLocation",
                                      "lngRegion"};

QStringList listCandidates(const QStringList& values, const ConversionContext& context) {
    // A list's numbers ("2" is "Region 2") would take any column of numbers.
    if (!any(values, [&](const QString& text) { return !isNumberText(text, context.locale); }))
        return {};
    QStringList candidates;
    for (const char* column : kLookupColumns) {
        const QVector<LookupEntry> entries = context.lookups.value(QLatin1String(column));
        // Each list whose entries contain every sample becomes a candidate, in kLookupColumns
        // order.
        if (all(values, [&](const QString& text) { return inList(text, entries); }))
            candidates.append(QLatin1String(column));
    }
    return candidates;
}

QStringList textCandidates(const ColumnSample& column, const ConversionContext& context) {
    const QStringList values = texts(column);
    const QLocale& locale = context.locale;
    if (values.isEmpty())
        return {};
    // The tests run in a fixed order and the first that every sample passes decides, so a column
    // of "1999" values is a year and is never read as a list.
    if (all(values, isFilmYear))
        return {"datMovieYear"};
    if (all(values, [&](const QString& text) { return isMoney(text, locale); }))
        return {"curCost"};
    if (all(values, isRunningTime))
        return {"intRunningTime"};
    if (all(values, [&](const QString& text) { return isReviewText(text, locale); }))
        return {"bytUserReview"};
    if (all(values, isPictureFile))
        return {"binFrontImage", "binBackImage"};
    if (all(values, [&](const QString& text) {
            // Number texts cannot count as dates here.
            return !isNumberText(text, locale) && importedDate(text, regionalFormats(locale), locale).has_value();
        }))
        return {"datDatePurchased", "datDVDRelease"};
    const QStringList lists = listCandidates(values, context);
    if (!lists.isEmpty())
        return lists;
    // A column of plain numbers that fits no list fills nothing.
    if (all(values, [&](const QString& text) { return isNumberText(text, locale); }))
        return {};
    qsizetype chars = 0;
    for (const QString& text : values)
        chars += text.size();
    // Average length decides: samples of 100 and 70 characters average 85, which reaches 80 and
    // gives the summary; shorter texts give the title.
    if (chars / values.size() >= kSummaryChars)
        return {"memSummary"};
    return {"strTitle"};
}
} // namespace

QString ratingOrReview(const ColumnSample& column, const ConversionContext& context) {
    const QStringList values = texts(column);
    const QLocale& locale = context.locale;
    const QVector<LookupEntry> ratings = context.lookups.value(QStringLiteral("lngRating"));
    const auto isRating = [&](const QString& text) { return inList(text, ratings); };
    const auto isSmallNumber = [&](const QString& text) {
        const auto number = importedNumber(text, regionalFormats(locale));
        return number && *number <= kMostStarsForAScore;
    };
    // Every sample in the age-rating list, but not all of them numbers up to 10, gives the age
    // rating; samples "1", "2" and "3" go on to the review test even if listed.
    if (all(values, isRating) && !all(values, isSmallNumber))
        return QStringLiteral("lngRating");
    // A review scale found in the values, or review texts throughout, gives the user's review.
    if (reviewScaleOf(column.values, column.type, locale) ||
        all(values, [&](const QString& text) { return isReviewText(text, locale); }))
        return QStringLiteral("bytUserReview");
    // As a last resort any sample in the rating list gives the age rating; otherwise nothing.
    return any(values, isRating) ? QStringLiteral("lngRating") : QString();
}

QString columnByContent(const ColumnSample& column, const ConversionContext& context,
                        const QSet<QString>& taken) {
    // Currency offers only curCost and Boolean never matches; other types go through their
    // candidate lists.
    switch (column.type) {
    case Type::Binary:
        return firstFree(pictureCandidates(column), taken);
    case Type::Currency:
        return firstFree({"curCost"}, taken);
    case Type::Date:
        return firstFree(dateCandidates(column), taken);
    case Type::Integer:
    case Type::Double:
        return firstFree(numberCandidates(column), taken);
    case Type::Boolean:
        return QString();
    case Type::Text:
        return firstFree(textCandidates(column, context), taken);
    }
    return QString();
}
