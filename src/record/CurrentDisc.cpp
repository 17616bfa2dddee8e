#include "CurrentDisc.h"

#include "CollectionDatabase.h"
#include "DbError.h"

#include <QCoreApplication>
#include <algorithm>
#include <type_traits>
#include <variant>

CurrentDisc::CurrentDisc(CollectionDatabase& database, const QString& coversFolder)
    : m_database(database), m_coversFolder(coversFolder) {}

// The disc format and NTSC/PAL write nothing with no DVD open; the lookup
// lists and the DVD release write nothing when the value is the held one.
CurrentDisc::Guard CurrentDisc::guardOf(const DiscColumn::Member& field) {
    using M = DiscColumn::Member;
    for (const M& openOnly : {M(&DiscValues::discFormat), M(&DiscValues::ntscPal)})
        if (field == openOnly)
            return Guard::RecordMustBeOpen;
    for (const M& changedOnly : {M(&DiscValues::genre), M(&DiscValues::region),
                                 M(&DiscValues::rating), M(&DiscValues::caseType),
                                 M(&DiscValues::currentLocation), M(&DiscValues::dvdRelease)})
        if (field == changedOnly)
            return Guard::SkipWhenUnchanged;
    return Guard::None;
}

template <typename T> void CurrentDisc::writeThrough(T DiscValues::*field, const T& given) {
    m_lastWrite = WriteResult();
    const T value = storedForm(discColumn(field), QVariant::fromValue(given)).template value<T>();
    const Guard guard = guardOf(field);
    if (guard == Guard::RecordMustBeOpen && !m_record)
        return;
    T& held = m_values.*field;
    if (guard == Guard::SkipWhenUnchanged && held == value)
        return;
    const T previous = held;
    held = value;
    const DiscColumn& column = discColumn(field);
    DiscWrite changes;
    changes.columns.append({&column, QVariant::fromValue(value)});
    m_lastWrite = write(std::move(changes));
    if (!m_lastWrite.ok())
        held = previous;
}

// What waits from showing an old row goes with the write, unless the write
// itself sets the same column.
WriteResult CurrentDisc::write(DiscWrite changes) {
    if (!m_record)
        throw DbError(QCoreApplication::translate(
            "CurrentDisc", "Operation is not allowed when the object is closed."));
    for (const auto& waiting : std::as_const(m_waiting.columns))
        if (std::none_of(changes.columns.cbegin(), changes.columns.cend(),
                         [&](const auto& change) { return change.first == waiting.first; }))
            changes.columns.append(waiting);
    for (const CoverWrite& waiting : std::as_const(m_waiting.covers))
        if (std::none_of(changes.covers.cbegin(), changes.covers.cend(),
                         [&](const CoverWrite& cover) { return cover.cover == waiting.cover; }))
            changes.covers.append(waiting);
    const WriteResult result =
        attemptWrite([&] { m_database.discStore.update(*m_record, changes); });
    if (result.ok())
        m_waiting = DiscWrite();
    return result;
}

void CurrentDisc::setDiscFormat(quint8 v) {
    writeThrough(&DiscValues::discFormat, v);
}
void CurrentDisc::setDvdRom(bool v) {
    writeThrough(&DiscValues::dvdRom, v);
}
void CurrentDisc::setStarBios(bool v) {
    writeThrough(&DiscValues::starBios, v);
}
void CurrentDisc::setTheatricalTrailer(bool v) {
    writeThrough(&DiscValues::theatricalTrailer, v);
}
void CurrentDisc::setDeletedScenes(bool v) {
    writeThrough(&DiscValues::deletedScenes, v);
}
void CurrentDisc::setCommentary(bool v) {
    writeThrough(&DiscValues::commentary, v);
}
void CurrentDisc::setMakingOf(bool v) {
    writeThrough(&DiscValues::makingOf, v);
}
void CurrentDisc::setAnimatedMenus(bool v) {
    writeThrough(&DiscValues::animatedMenus, v);
}
void CurrentDisc::setSceneAccess(bool v) {
    writeThrough(&DiscValues::sceneAccess, v);
}
void CurrentDisc::setAudioOther(bool v) {
    writeThrough(&DiscValues::audioOther, v);
}
void CurrentDisc::setSdds(bool v) {
    writeThrough(&DiscValues::sdds, v);
}
void CurrentDisc::setDts(bool v) {
    writeThrough(&DiscValues::dts, v);
}
void CurrentDisc::setDolbyDigitalEx(bool v) {
    writeThrough(&DiscValues::dolbyDigitalEx, v);
}
void CurrentDisc::setDolbyDigital51(bool v) {
    writeThrough(&DiscValues::dolbyDigital51, v);
}
void CurrentDisc::setDolbyProLogic(bool v) {
    writeThrough(&DiscValues::dolbyProLogic, v);
}
void CurrentDisc::setDolbySurround(bool v) {
    writeThrough(&DiscValues::dolbySurround, v);
}
void CurrentDisc::setStereo(bool v) {
    writeThrough(&DiscValues::stereo, v);
}
void CurrentDisc::setSubtitleOther(bool v) {
    writeThrough(&DiscValues::subtitleOther, v);
}
void CurrentDisc::setChinese(bool v) {
    writeThrough(&DiscValues::chinese, v);
}
void CurrentDisc::setJapanese(bool v) {
    writeThrough(&DiscValues::japanese, v);
}
void CurrentDisc::setPortuguese(bool v) {
    writeThrough(&DiscValues::portuguese, v);
}
void CurrentDisc::setSpanish(bool v) {
    writeThrough(&DiscValues::spanish, v);
}
void CurrentDisc::setGerman(bool v) {
    writeThrough(&DiscValues::german, v);
}
void CurrentDisc::setFrench(bool v) {
    writeThrough(&DiscValues::french, v);
}
void CurrentDisc::setEnglish(bool v) {
    writeThrough(&DiscValues::english, v);
}
void CurrentDisc::setNtscPal(bool v) {
    writeThrough(&DiscValues::ntscPal, v);
}
void CurrentDisc::setRatio(double v) {
    writeThrough(&DiscValues::ratio, v);
}
void CurrentDisc::setSixteenByNine(bool v) {
    writeThrough(&DiscValues::sixteenByNine, v);
}
void CurrentDisc::setPanScan(bool v) {
    writeThrough(&DiscValues::panScan, v);
}
void CurrentDisc::setFullFrame(bool v) {
    writeThrough(&DiscValues::fullFrame, v);
}
void CurrentDisc::setWidescreen(bool v) {
    writeThrough(&DiscValues::widescreen, v);
}
void CurrentDisc::setDirector(const QString& v) {
    writeThrough(&DiscValues::director, v);
}
void CurrentDisc::setStudio(const QString& v) {
    writeThrough(&DiscValues::studio, v);
}
void CurrentDisc::setCost(qint64 v) {
    writeThrough(&DiscValues::cost, v);
}
void CurrentDisc::setDatePurchased(double v) {
    writeThrough(&DiscValues::datePurchased, v);
}
void CurrentDisc::setLocationPurchased(const QString& v) {
    writeThrough(&DiscValues::locationPurchased, v);
}
void CurrentDisc::setCurrentLocation(qint32 v) {
    writeThrough(&DiscValues::currentLocation, v);
}
void CurrentDisc::setCaseType(qint32 v) {
    writeThrough(&DiscValues::caseType, v);
}
void CurrentDisc::setRating(qint32 v) {
    writeThrough(&DiscValues::rating, v);
}
void CurrentDisc::setRegion(qint32 v) {
    writeThrough(&DiscValues::region, v);
}
void CurrentDisc::setDvdRelease(double v) {
    writeThrough(&DiscValues::dvdRelease, v);
}
void CurrentDisc::setMovieYear(double v) {
    writeThrough(&DiscValues::movieYear, v);
}
void CurrentDisc::setUserReview(quint8 v) {
    writeThrough(&DiscValues::userReview, v);
}
void CurrentDisc::setGenre(qint32 v) {
    writeThrough(&DiscValues::genre, v);
}
void CurrentDisc::setTitle(const QString& v) {
    writeThrough(&DiscValues::title, v);
}
void CurrentDisc::setRunningTime(qint16 v) {
    writeThrough(&DiscValues::runningTime, v);
}
void CurrentDisc::setSummary(const QString& v) {
    writeThrough(&DiscValues::summary, v);
}

void CurrentDisc::setField(const DiscColumn& column, const QVariant& value) {
    std::visit(
        [&](auto field) {
            using T = std::remove_reference_t<decltype(m_values.*field)>;
            writeThrough(field, value.value<T>());
        },
        column.member);
}
