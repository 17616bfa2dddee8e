#include "DiscColumns.h"

#include "DbError.h"

#include <QCoreApplication>
#include <QSet>

namespace {
using V = DiscValues;

std::vector<DiscColumn> makeColumns() {
    const std::pair<const char*, DiscColumn::Member> columns[] = {
        {"lngID", &V::id},
        {"strTitle", &V::title},
        {"lngGenre", &V::genre},
        {"bytUserReview", &V::userReview},
        {"datMovieYear", &V::movieYear},
        {"datDVDRelease", &V::dvdRelease},
        {"lngRegion", &V::region},
        {"lngRating", &V::rating},
        {"lngCaseType", &V::caseType},
        {"lngCurrentLocation", &V::currentLocation},
        {"strLocationPurchased", &V::locationPurchased},
        {"datDatePurchased", &V::datePurchased},
        {"curCost", &V::cost},
        {"strStudio", &V::studio},
        {"strDirector", &V::director},
        {"blnWidescreen", &V::widescreen},
        {"blnFullFrame", &V::fullFrame},
        {"blnPanScan", &V::panScan},
        {"bln169", &V::sixteenByNine},
        {"dblRatio", &V::ratio},
        {"intRunningTime", &V::runningTime},
        {"blnNTSCPAL", &V::ntscPal},
        {"blnEnglish", &V::english},
        {"blnFrench", &V::french},
        {"blnGerman", &V::german},
        {"blnSpanish", &V::spanish},
        {"blnPortugese", &V::portuguese},
        {"blnJapanese", &V::japanese},
        {"blnChinese", &V::chinese},
        {"blnSubtitleOther", &V::subtitleOther},
        {"blnStereo", &V::stereo},
        {"blnDolbySurround", &V::dolbySurround},
        {"blnDolbyProLogic", &V::dolbyProLogic},
        {"blnDD51", &V::dolbyDigital51},
        {"blnDDEx", &V::dolbyDigitalEx},
        {"blnDTS", &V::dts},
        {"blnSDDS", &V::sdds},
        {"blnAudioOther", &V::audioOther},
        {"blnSceneAccess", &V::sceneAccess},
        {"blnAnimatedMenus", &V::animatedMenus},
        {"blnMakingOf", &V::makingOf},
        {"blnCommentary", &V::commentary},
        {"blnDeletedScenes", &V::deletedScenes},
        {"blnTheatricalTrailer", &V::theatricalTrailer},
        {"blnStarBios", &V::starBios},
        {"blnDVDRom", &V::dvdRom},
        {"bytDiscFormat", &V::discFormat},
        {"memSummary", &V::summary},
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
           column.member != DiscColumn::Member(&DiscValues::summary);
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
