#include "DiscColumns.h"

#include "DbError.h"

#include <QCoreApplication>
#include <QSet>

namespace {
using V = DiscValues;

std::vector<DiscColumn> makeColumns() {
    const std::pair<const char*, DiscColumn::Member> columns[] = {
        {"lngID", &V::lngID},
        {"strTitle", &V::strTitle},
        {"lngGenre", &V::lngGenre},
        {"bytUserReview", &V::bytUserReview},
        {"datMovieYear", &V::datMovieYear},
        {"datDVDRelease", &V::datDVDRelease},
        {"lngRegion", &V::lngRegion},
        {"lngRating", &V::lngRating},
        {"lngCaseType", &V::lngCaseType},
        {"lngCurrentLocation", &V::lngCurrentLocation},
        {"strLocationPurchased", &V::strLocationPurchased},
        {"datDatePurchased", &V::datDatePurchased},
        {"curCost", &V::curCost},
        {"strStudio", &V::strStudio},
        {"strDirector", &V::strDirector},
        {"blnWidescreen", &V::blnWidescreen},
        {"blnFullFrame", &V::blnFullFrame},
        {"blnPanScan", &V::blnPanScan},
        {"bln169", &V::bln169},
        {"dblRatio", &V::dblRatio},
        {"intRunningTime", &V::intRunningTime},
        {"blnNTSCPAL", &V::blnNTSCPAL},
        {"blnEnglish", &V::blnEnglish},
        {"blnFrench", &V::blnFrench},
        {"blnGerman", &V::blnGerman},
        {"blnSpanish", &V::blnSpanish},
        {"blnPortugese", &V::blnPortugese},
        {"blnJapanese", &V::blnJapanese},
        {"blnChinese", &V::blnChinese},
        {"blnSubtitleOther", &V::blnSubtitleOther},
        {"blnStereo", &V::blnStereo},
        {"blnDolbySurround", &V::blnDolbySurround},
        {"blnDolbyProLogic", &V::blnDolbyProLogic},
        {"blnDD51", &V::blnDD51},
        {"blnDDEx", &V::blnDDEx},
        {"blnDTS", &V::blnDTS},
        {"blnSDDS", &V::blnSDDS},
        {"blnAudioOther", &V::blnAudioOther},
        {"blnSceneAccess", &V::blnSceneAccess},
        {"blnAnimatedMenus", &V::blnAnimatedMenus},
        {"blnMakingOf", &V::blnMakingOf},
        {"blnCommentary", &V::blnCommentary},
        {"blnDeletedScenes", &V::blnDeletedScenes},
        {"blnTheatricalTrailer", &V::blnTheatricalTrailer},
        {"blnStarBios", &V::blnStarBios},
        {"blnDVDRom", &V::blnDVDRom},
        {"bytDiscFormat", &V::bytDiscFormat},
        {"memSummary", &V::memSummary},
    };
    std::vector<DiscColumn> result;
    for (const auto& [name, member] : columns)
        result.push_back({QString::fromLatin1(name), member});
    return result;
}

template <typename T> T fromStored(const QVariant& stored) {
    if constexpr (std::is_same_v<T, QString>)
        return stored.toString();
    else if constexpr (std::is_same_v<T, double>)
        return stored.toDouble();
    else if constexpr (std::is_same_v<T, bool>)
        return stored.toLongLong() != 0;
    else
        return T(stored.toLongLong());
}
} // namespace

const QString& discsTable() {
    static const QString name = QStringLiteral("Discs");
    return name;
}

const std::vector<DiscColumn>& discColumns() {
    static const std::vector<DiscColumn> columns = makeColumns();
    return columns;
}

const DiscColumn& discColumn(const DiscColumn::Member& member) {
    for (const DiscColumn& column : discColumns())
        if (column.member == member)
            return column;
    throw DbError(QStringLiteral("A field of DiscValues has no column in Discs."));
}

QVariant columnValue(const DiscValues& values, const DiscColumn& column) {
    return std::visit([&values](auto member) { return QVariant::fromValue(values.*member); },
                      column.member);
}

void setColumnValue(DiscValues& values, const DiscColumn& column, const QVariant& stored) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(values.*member)>;
            values.*member = fromStored<T>(stored);
        },
        column.member);
}

bool isOneLineText(const DiscColumn& column) {
    return std::holds_alternative<QString DiscValues::*>(column.member) &&
           column.member != DiscColumn::Member(&DiscValues::memSummary);
}

bool isOneLineText(const QString& columnName) {
    static const QSet<QString> names = [] {
        QSet<QString> found;
        for (const DiscColumn& column : discColumns())
            if (isOneLineText(column))
                found.insert(column.name);
        return found;
    }();
    return names.contains(columnName);
}

QVariant storedForm(const DiscColumn& column, const QVariant& value) {
    if (!isOneLineText(column) || value.typeId() != QMetaType::QString)
        return value;
    return value.toString().trimmed();
}

QVariant storedForm(const QString& columnName, const QVariant& value) {
    if (value.typeId() != QMetaType::QString || !isOneLineText(columnName))
        return value;
    return value.toString().trimmed();
}

QString coverColumn(Cover cover) {
    return cover == Cover::Front ? QStringLiteral("binFrontImage") : QStringLiteral("binBackImage");
}
