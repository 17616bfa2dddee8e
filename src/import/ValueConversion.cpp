/*
 * Turns one source cell into the value a disc column stores, choosing by the field's kind and the
 * cell's type, or into a refusal with a translated reason. convertValue is the entry point: empty
 * cells get the kind's default, and the rest go through convertPresent to one converter per kind.
 * prepareForRows readies a context for a run of rows, and storedValueText turns a stored value
 * back into the text a user sees.
 */
#include "ValueConversion.h"

#include "CoverFile.h"
#include "CoverFileCache.h"
#include "CoverPicture.h"
#include "ColumnMatching.h"
#include "GenreAliases.h"
#include "OlePicture.h"
#include "PictureFileCheck.h"
#include "RegionalText.h"
#include "ReviewScale.h"
#include "TextValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <cmath>

namespace {
using Status = ConvertedValue::Status;
using Type = ImportValueType;

// The running time column holds seconds in 16 bits.
constexpr qint64 kMostRunningSeconds = 32767;

// The context of this file's texts in the translations.
struct ValueConversionText {
    // This gives tr() the translation context "ValueConversion" for every text in this file.
    Q_DECLARE_TR_FUNCTIONS(ValueConversion)
};

// A refusal carries no value, only its reason, and convertValue adds the raw text afterwards.
ConvertedValue refused(const QString& reason) {
    return {Status::Refused, QVariant(), QString(), reason, QString()};
}
ConvertedValue stored(const QVariant& value) {
    return {Status::Converted, value, QString(), QString(), QString()};
}

bool isNumber(Type type) {
    return type == Type::Integer || type == Type::Double || type == Type::Currency;
}

double numberOf(const QVariant& value, Type type) {
    // Currency cells hold ten-thousandths, so these are turned back into units before any use as a
    // number.
    return type == Type::Currency ? value.toLongLong() / 10000.0 : value.toDouble();
}

ConvertedValue toTitle(const QString& text) {
    const QString title = text.trimmed();
    if (title.isEmpty())
        return refused(ValueConversionText::tr("A DVD needs a title."));
    if (!isAllowedTitle(title))
        return refused(ValueConversionText::tr("The title is longer than %1 characters.")
                           .arg(mostTitleCharacters()));
    return stored(title);
}

std::optional<qint32> lookupIdOf(const DiscField& field, const QString& name,
                                 const ConversionContext& context) {
    // The lists built by prepareForRows are used when present; otherwise the raw lookups of the
    // context are searched.
    const auto list = context.lookupLists.constFind(field.column);
    return list != context.lookupLists.cend() ? list->idOf(name)
                                              : lookupId(name, context.lookups.value(field.column));
}

ConvertedValue notFound(const DiscField& field, const QString& name) {
    return {Status::NotFound, QVariant(), name,
            ValueConversionText::tr("'%1' is not in the list %2.").arg(name, field.lookupTable),
            QString()};
}

// A cell may name several genres ("Drama; Romance", "Action, Sci-Fi"); the
// first the list has, under its name or another, is the DVD's genre.
ConvertedValue toGenres(const DiscField& field, const QString& cell,
                        const ConversionContext& context) {
    // The separators are ; , / and | with any blanks around them. A cell of separators alone gives
    // no names and stores 0.
    static const QRegularExpression separators(QStringLiteral("\\s*[;,/|]\\s*"));
    QStringList names = cell.split(separators, Qt::SkipEmptyParts);
    if (names.isEmpty())
        return stored(qint32(0));
    std::optional<qint32> id;
    int used = 0;
    // The loop stops one past the name that matched, because ++used runs before the test.
    for (; used < names.size() && !id; ++used) {
        id = lookupIdOf(field, names.at(used), context);
        const QString alias = id ? QString() : genreAlias(matchKey(names.at(used)));
        if (!alias.isEmpty())
            id = lookupIdOf(field, alias, context);
    }
    // If "Drama; Romance" finds only Romance, used ends at 2 and becomes 1, so Romance is stored
    // and Drama is listed in the note. With no match, the first name is the one reported as not
    // found.
    used = id ? used - 1 : 0;
    const QString name = names.takeAt(used);
    ConvertedValue value = id ? stored(*id) : notFound(field, name);
    if (!names.isEmpty())
        value.note = ValueConversionText::tr("%1 used; %2 left out (a DVD has one genre).")
                         .arg(name, names.join(QStringLiteral(", ")));
    return value;
}

ConvertedValue toLookup(const DiscField& field, const QVariant& value, Type type,
                        const ConversionContext& context) {
    QString name = value.toString().trimmed();
    const auto sourceNames = context.sourceLookupNames.constFind(field.column);
    // Numeric cells from a Reelbox source hold that file's own ids. Each is first turned into the
    // old table's name, and that name is then matched against this program's list.
    if (sourceNames != context.sourceLookupNames.constEnd() && isNumber(type)) {
        // An id of 0 means no entry and is stored as 0.
        if (value.toLongLong() == 0)
            return stored(qint32(0));
        name = sourceNames->value(value.toLongLong());
        if (name.isEmpty())
            return refused(ValueConversionText::tr("The id %1 is not in the table %2.")
                               .arg(value.toString(), field.lookupTable));
    }
    if (name.isEmpty())
        return stored(qint32(0));
    if (const auto id = lookupIdOf(field, name, context))
        return stored(*id);
    // Only a text genre cell is split into several names, and only after the whole cell failed to
    // match a name.
    if (field.column == QLatin1String("lngGenre") && !isNumber(type))
        return toGenres(field, name, context);
    return notFound(field, name);
}

// A plain number is a score on the column's scale; "4/5", "8/10" and stars say their own.
ConvertedValue toReview(const QVariant& value, Type type, const ConversionContext& context) {
    const QString text = value.toString();
    // Number columns are scores on the column's scale. Text is tried as a number first, so "4/5"
    // and stars fail that step and reach importedReview.
    const auto number = isNumber(type) ? std::optional<double>(numberOf(value, type))
                                       : importedNumber(text, context.formats);
    const auto review = number ? scaledReview(*number, context.reviewScale) : importedReview(text);
    // A number that is off its scale is refused here without a try as stars or as a slash form.
    if (!review && context.reviewScale != 5)
        return refused(ValueConversionText::tr("'%1' is not a score of 0 to %2.")
                           .arg(text)
                           .arg(context.reviewScale));
    if (!review)
        return refused(ValueConversionText::tr("'%1' is not a review of 0 to 5 stars.").arg(text));
    return stored(qint32(*review));
}

ConvertedValue toDate(const QVariant& value, Type type, const ConversionContext& context) {
    // Date cells already hold a date value and are stored as they are.
    if (type == Type::Date)
        return stored(value.toDouble());
    const QString text = value.toString();
    if (const auto date = importedDate(text, context.formats, context.locale))
        return stored(*date);
    return refused(ValueConversionText::tr("'%1' is not a date or a year.").arg(text));
}

ConvertedValue toMoney(const QVariant& value, Type type, const ValueFormats& formats) {
    // Currency cells are already in ten-thousandths. Other numbers are multiplied by 10000 and
    // rounded, so 12.5 gives 125000.
    if (type == Type::Currency)
        return stored(value.toLongLong());
    const QString text = value.toString();
    const auto money =
        isNumber(type)
            ? std::optional<qint64>(qint64(std::nearbyint(numberOf(value, type) * 10000)))
            : importedMoney(text, formats);
    if (!money)
        return refused(ValueConversionText::tr("'%1' is not an amount of money.").arg(text));
    return stored(*money);
}

ConvertedValue toRatio(const QVariant& value, Type type, const ValueFormats& formats) {
    const QString text = value.toString();
    const auto ratio =
        isNumber(type) ? std::optional<double>(numberOf(value, type)) : importedRatio(text, formats);
    // Negative ratios are refused, and so are texts that are not a ratio.
    if (!ratio || *ratio < 0)
        return refused(ValueConversionText::tr("'%1' is not an aspect ratio.").arg(text));
    return stored(*ratio);
}

ConvertedValue toRunningTime(const QVariant& value, Type type) {
    const QString text = value.toString();
    // Numeric cells are minutes: 117 gives 7020 seconds.
    const auto seconds = isNumber(type)
                             ? std::optional<qint64>(qRound64(numberOf(value, type) * 60))
                             : importedRunningTime(text);
    if (!seconds || *seconds < 0)
        return refused(
            ValueConversionText::tr("'%1' is not a running time (minutes, h:mm or h:mm:ss).")
                .arg(text));
    // Any time past 32767 seconds, such as 546.2 minutes (32772 seconds), does not fit in the
    // column.
    if (*seconds > kMostRunningSeconds)
        return refused(ValueConversionText::tr(
                           "The running time '%1' is longer than the longest that can be stored "
                           "(9:06:07).")
                           .arg(text));
    return stored(qint32(*seconds));
}

ConvertedValue toFlag(const QVariant& value, Type type, bool videoSystem) {
    // Boolean and number cells are true when they are nonzero or when they convert to true.
    if (type == Type::Boolean || isNumber(type))
        return stored(numberOf(value, type) != 0 || value.toBool());
    const QString text = value.toString();
    const auto flag = videoSystem ? importedVideoSystem(text) : importedFlag(text);
    if (!flag)
        return refused(videoSystem
                           ? ValueConversionText::tr("'%1' is neither NTSC nor PAL.").arg(text)
                           : ValueConversionText::tr("'%1' is not yes or no.").arg(text));
    return stored(*flag);
}

ConvertedValue toDiscFormat(const QVariant& value) {
    const QString text = value.toString();
    if (const auto format = importedDiscFormat(text))
        return stored(qint32(*format));
    return refused(
        ValueConversionText::tr("'%1' is not a disc format (Dual Layer, Dual-Sided or Flipper).")
            .arg(text));
}

ConvertedValue toPicture(const QVariant& value, Type type, const ConversionContext& context) {
    CoverBytes cover;
    // Binary cells hold an OLE object, from which the picture is taken. Text cells are file paths,
    // resolved against the picture folder when they are relative.
    if (type == Type::Binary) {
        const QByteArray picture = pictureFromOle(value.toByteArray());
        if (picture.isEmpty())
            return refused(
                ValueConversionText::tr("The value holds no JPEG, bitmap or PNG picture."));
        cover = coverBytesFromData(picture);
    } else {
        const QString path =
            QDir(context.pictureFolder).absoluteFilePath(value.toString().trimmed());
        // When pictures are not read, only the file's access is checked, and an empty picture
        // stands as converted.
        if (!context.readPictures) {
            const QString problem = pictureFileAccessProblem(path);
            return problem.isEmpty() ? stored(QByteArray()) : refused(problem);
        }
        // The cache that prepareForRows sets up is used when present; otherwise the file is read
        // directly.
        cover = context.coverFiles ? context.coverFiles->coverOf(path) : coverBytesFromFile(path);
    }
    return cover.ok() ? stored(cover.bytes) : refused(cover.problem);
}

ConvertedValue toId(const QVariant& value, Type type) {
    bool ok = isNumber(type);
    // Number cells are taken as they are. Text must parse as a whole number, so "12a" is refused,
    // and so is any negative id.
    const qint64 id = ok ? value.toLongLong() : value.toString().trimmed().toLongLong(&ok);
    if (!ok || id < 0)
        return refused(ValueConversionText::tr("'%1' is not an id.").arg(value.toString()));
    return stored(id);
}

bool isEmptyValue(const QVariant& value, Type type) {
    // Binary cells are empty when they have no bytes; other cells are empty when they are blank
    // after trimming.
    if (value.isNull() || !value.isValid())
        return true;
    return type == Type::Binary ? value.toByteArray().isEmpty()
                                : value.toString().trimmed().isEmpty();
}

QVariant defaultValue(FieldKind kind) {
    switch (kind) {
    case FieldKind::Text:
        return QString();
    case FieldKind::Picture:
        return QByteArray();
    case FieldKind::Flag:
    case FieldKind::VideoSystem:
        return false;
    case FieldKind::Year:
    case FieldKind::Date:
    case FieldKind::Ratio:
        return 0.0;
    case FieldKind::Money:
    case FieldKind::Id:
        return qint64(0);
    // Lookup, Review, RunningTime, DiscFormat and Title fall to a qint32 zero.
    default:
        return qint32(0);
    }
}

ConvertedValue convertPresent(const DiscField& field, const QVariant& value, Type type,
                              const ConversionContext& context) {
    switch (field.kind) {
    case FieldKind::Id:
        return toId(value, type);
    case FieldKind::Title:
        return toTitle(value.toString());
    case FieldKind::Text:
        return stored(value.toString());
    case FieldKind::Lookup:
        return toLookup(field, value, type, context);
    case FieldKind::Review:
        return toReview(value, type, context);
    case FieldKind::Year:
    case FieldKind::Date:
        return toDate(value, type, context);
    case FieldKind::Money:
        return toMoney(value, type, context.formats);
    case FieldKind::Ratio:
        return toRatio(value, type, context.formats);
    case FieldKind::RunningTime:
        return toRunningTime(value, type);
    case FieldKind::Flag:
    case FieldKind::VideoSystem:
        return toFlag(value, type, field.kind == FieldKind::VideoSystem);
    case FieldKind::DiscFormat:
        return toDiscFormat(value);
    case FieldKind::Picture:
        return toPicture(value, type, context);
    }
    // This return is reached only for a kind that none of the cases covers, and it gives a refusal
    // with no reason.
    return refused(QString());
}

QString pictureText(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QString();
    // Any picture that is not a bitmap is labelled JPEG.
    const QString format = coverFormatOf(bytes) == CoverFormat::Bitmap
                               ? ValueConversionText::tr("Bitmap")
                               : ValueConversionText::tr("JPEG");
    return ValueConversionText::tr("%1 picture, %2 bytes")
        .arg(format, QLocale().toString(bytes.size()));
}

QString lookupText(const DiscField& field, qint32 id, const ConversionContext& context) {
    if (id == 0)
        return QString();
    // This is a linear search of the raw lookups. An id missing from them is shown as its number,
    // and 0 is shown as empty.
    for (const LookupEntry& entry : context.lookups.value(field.column))
        if (entry.id == id)
            return entry.name;
    return QString::number(id);
}
} // namespace

ConvertedValue convertValue(const DiscField& field, const QVariant& value, ImportValueType type,
                            const ConversionContext& context) {
    // Empty titles are not given a default; they go on to toTitle, which refuses them.
    ConvertedValue converted = isEmptyValue(value, type) && field.kind != FieldKind::Title
                                   ? stored(defaultValue(field.kind))
                                   : convertPresent(field, value, type, context);
    if (converted.ok() && context.withShownTexts)
        converted.text = storedValueText(field, converted.value, context);
    // A refused value keeps the source text so it can be shown with its reason. Binary cells are
    // left out because their text is not readable.
    if (converted.status == Status::Refused && type != Type::Binary)
        converted.text = value.toString();
    return converted;
}

QVariant unsetValue(const DiscField& field) {
    return defaultValue(field.kind);
}

// Call this before converting many rows. It builds each lookup list once, turns off the shown
// texts, and starts a fresh cover cache.
void prepareForRows(ConversionContext& context) {
    context.lookupLists.clear();
    for (auto list = context.lookups.cbegin(); list != context.lookups.cend(); ++list)
        context.lookupLists.insert(list.key(), LookupList(list.value()));
    context.withShownTexts = false;
    context.coverFiles = std::make_shared<CoverFileCache>();
}

QString storedValueText(const DiscField& field, const QVariant& stored,
                        const ConversionContext& context) {
    const QLocale& locale = context.locale;
    switch (field.kind) {
    case FieldKind::Title:
    case FieldKind::Text:
        return stored.toString();
    case FieldKind::Lookup:
        return lookupText(field, stored.toInt(), context);
    case FieldKind::Year:
        return stored.toDouble() == 0 ? QString() : yearText(stored.toDouble());
    case FieldKind::Date:
        return stored.toDouble() == 0 ? QString() : dateText(stored.toDouble(), locale);
    case FieldKind::Money:
        return costText(stored.toLongLong(), locale.currencySymbol(), locale);
    case FieldKind::Ratio:
        return ratioText(stored.toDouble(), locale);
    case FieldKind::RunningTime:
        // Stored running times are at most 32767, so the cast to qint16 keeps them whole.
        return runningTimeText(qint16(stored.toInt()));
    case FieldKind::Flag:
        return stored.toBool() ? ValueConversionText::tr("Yes") : ValueConversionText::tr("No");
    case FieldKind::VideoSystem:
        return stored.toBool() ? QStringLiteral("NTSC") : QStringLiteral("PAL");
    case FieldKind::DiscFormat: {
        const QString names[] = {QString(), ValueConversionText::tr("Dual Layer"),
                                 ValueConversionText::tr("Dual-Sided"),
                                 ValueConversionText::tr("Flipper")};
        // qBound keeps an out-of-range format inside the four names, so 7 shows as Flipper and -1
        // shows as empty.
        return names[qBound(0, stored.toInt(), 3)];
    }
    case FieldKind::Picture:
        return pictureText(stored.toByteArray());
    case FieldKind::Review:
    case FieldKind::Id:
        return stored.toString();
    }
    return QString();
}
