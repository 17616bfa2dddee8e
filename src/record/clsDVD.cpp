/*
 * Keeps the current DVD's held values in step with its stored row. Each setter goes through
 * writeThrough, which puts the value in its column's stored form, applies the column's guard,
 * changes the held value and writes that one column through write; a refused write puts the old
 * value back. write adds what still waits from showing an old row and clears it once the store
 * accepts the change. Listeners hear of a write only after it succeeded.
 */
#include "clsDVD.h"

#include "CollectionDatabase.h"
#include "DbError.h"

#include <QCoreApplication>
#include <algorithm>
#include <type_traits>
#include <variant>

clsDVD::clsDVD(CollectionDatabase& database, const QString& coversFolder)
    : m_database(database), m_coversFolder(coversFolder) {}

// The disc format and NTSC/PAL write nothing with no DVD open; the lookup
// lists and the DVD release write nothing when the value is the held one.
clsDVD::Guard clsDVD::guardOf(const DiscColumn::Member& field) {
    using M = DiscColumn::Member;
    for (const M& openOnly : {M(&DiscValues::bytDiscFormat), M(&DiscValues::blnNTSCPAL)})
        if (field == openOnly)
            return Guard::RecordMustBeOpen;
    for (const M& changedOnly : {M(&DiscValues::lngGenre), M(&DiscValues::lngRegion),
                                 M(&DiscValues::lngRating), M(&DiscValues::lngCaseType),
                                 M(&DiscValues::lngCurrentLocation), M(&DiscValues::datDVDRelease)})
        if (field == changedOnly)
            return Guard::SkipWhenUnchanged;
    return Guard::None;
}

// m_lastWrite is cleared first, so a set skipped by its guard reads as a success; the stored form
// makes the comparison and the held value match what the file keeps.
template <typename T> void clsDVD::writeThrough(T DiscValues::*field, const T& given) {
    m_lastWrite = WriteResult();
    const T value = storedForm(discColumn(field), QVariant::fromValue(given)).template value<T>();
    const Guard guard = guardOf(field);
    // With no DVD open these fields change nothing, not even the held value.
    if (guard == Guard::RecordMustBeOpen && !m_record)
        return;
    T& held = m_values.*field;
    // An unchanged lookup id or release date writes nothing and tells no listener.
    if (guard == Guard::SkipWhenUnchanged && held == value)
        return;
    // The old value undoes the held change after a refusal and is passed to the write listener.
    const T previous = held;
    held = value;
    const DiscColumn& column = discColumn(field);
    DiscWrite changes;
    changes.columns.append({&column, QVariant::fromValue(value)});
    // write throws when no DVD is open; otherwise its result is what lastWrite() returns.
    m_lastWrite = write(std::move(changes));
    if (!m_lastWrite.ok()) {
        held = previous;
        return;
    }
    // The write listener gets the id, the column name and the values before and after; written
    // then gets the id.
    if (m_writeListener)
        m_writeListener(m_values.lngID, column.name, QVariant::fromValue(previous),
                        QVariant::fromValue(value));
    if (written)
        written(m_values.lngID);
}

// What waits from showing an old row goes with the write, unless the write
// itself sets the same column.
WriteResult clsDVD::write(DiscWrite changes) {
    // Writing needs the row read by a load or an add.
    if (!m_record)
        throw DbError(QCoreApplication::translate(
            "clsDVD", "Operation is not allowed when the object is closed."));
    // A waiting column goes along only when this change does not set it, so an edited summary is
    // not overwritten by the waiting empty one. Example: after loading a row with no summary and
    // no covers, setting the title writes the title, the empty summary and both default covers
    // together.
    for (const auto& waiting : std::as_const(m_waiting.columns))
        if (std::none_of(changes.columns.cbegin(), changes.columns.cend(),
                         [&](const auto& change) { return change.first == waiting.first; }))
            changes.columns.append(waiting);
    // A waiting default cover likewise yields to a cover this write sets.
    for (const CoverWrite& waiting : std::as_const(m_waiting.covers))
        if (std::none_of(changes.covers.cbegin(), changes.covers.cend(),
                         [&](const CoverWrite& cover) { return cover.cover == waiting.cover; }))
            changes.covers.append(waiting);
    const WriteResult result =
        attemptWrite([&] { m_database.discStore.update(*m_record, changes); });
    // After a refusal what waited stays, to go with the next write.
    if (result.ok())
        m_waiting = DiscWrite();
    return result;
}

// Each setter passes its member to writeThrough, which picks the guard from the member.
void clsDVD::setBytDiscFormat(quint8 v) {
    writeThrough(&DiscValues::bytDiscFormat, v);
}
void clsDVD::setBlnDVDRom(bool v) {
    writeThrough(&DiscValues::blnDVDRom, v);
}
void clsDVD::setBlnStarBios(bool v) {
    writeThrough(&DiscValues::blnStarBios, v);
}
void clsDVD::setBlnTheatricalTrailer(bool v) {
    writeThrough(&DiscValues::blnTheatricalTrailer, v);
}
void clsDVD::setBlnDeletedScenes(bool v) {
    writeThrough(&DiscValues::blnDeletedScenes, v);
}
void clsDVD::setBlnCommentary(bool v) {
    writeThrough(&DiscValues::blnCommentary, v);
}
void clsDVD::setBlnMakingOf(bool v) {
    writeThrough(&DiscValues::blnMakingOf, v);
}
void clsDVD::setBlnAnimatedMenus(bool v) {
    writeThrough(&DiscValues::blnAnimatedMenus, v);
}
void clsDVD::setBlnSceneAccess(bool v) {
    writeThrough(&DiscValues::blnSceneAccess, v);
}
void clsDVD::setBlnAudioOther(bool v) {
    writeThrough(&DiscValues::blnAudioOther, v);
}
void clsDVD::setBlnSDDS(bool v) {
    writeThrough(&DiscValues::blnSDDS, v);
}
void clsDVD::setBlnDTS(bool v) {
    writeThrough(&DiscValues::blnDTS, v);
}
void clsDVD::setBlnDDEx(bool v) {
    writeThrough(&DiscValues::blnDDEx, v);
}
void clsDVD::setBlnDD51(bool v) {
    writeThrough(&DiscValues::blnDD51, v);
}
void clsDVD::setBlnDolbyProLogic(bool v) {
    writeThrough(&DiscValues::blnDolbyProLogic, v);
}
void clsDVD::setBlnDolbySurround(bool v) {
    writeThrough(&DiscValues::blnDolbySurround, v);
}
void clsDVD::setBlnStereo(bool v) {
    writeThrough(&DiscValues::blnStereo, v);
}
void clsDVD::setBlnSubtitleOther(bool v) {
    writeThrough(&DiscValues::blnSubtitleOther, v);
}
void clsDVD::setBlnChinese(bool v) {
    writeThrough(&DiscValues::blnChinese, v);
}
void clsDVD::setBlnJapanese(bool v) {
    writeThrough(&DiscValues::blnJapanese, v);
}
void clsDVD::setBlnPortugese(bool v) {
    writeThrough(&DiscValues::blnPortugese, v);
}
void clsDVD::setBlnSpanish(bool v) {
    writeThrough(&DiscValues::blnSpanish, v);
}
void clsDVD::setBlnGerman(bool v) {
    writeThrough(&DiscValues::blnGerman, v);
}
void clsDVD::setBlnFrench(bool v) {
    writeThrough(&DiscValues::blnFrench, v);
}
void clsDVD::setBlnEnglish(bool v) {
    writeThrough(&DiscValues::blnEnglish, v);
}
// Like the disc format, this changes nothing with no DVD open.
void clsDVD::setBlnNTSCPAL(bool v) {
    writeThrough(&DiscValues::blnNTSCPAL, v);
}
void clsDVD::setDblRatio(double v) {
    writeThrough(&DiscValues::dblRatio, v);
}
void clsDVD::setBln169(bool v) {
    writeThrough(&DiscValues::bln169, v);
}
void clsDVD::setBlnPanScan(bool v) {
    writeThrough(&DiscValues::blnPanScan, v);
}
void clsDVD::setBlnFullFrame(bool v) {
    writeThrough(&DiscValues::blnFullFrame, v);
}
void clsDVD::setBlnWidescreen(bool v) {
    writeThrough(&DiscValues::blnWidescreen, v);
}
void clsDVD::setStrDirector(const QString& v) {
    writeThrough(&DiscValues::strDirector, v);
}
void clsDVD::setStrStudio(const QString& v) {
    writeThrough(&DiscValues::strStudio, v);
}
void clsDVD::setCurCost(qint64 v) {
    writeThrough(&DiscValues::curCost, v);
}
void clsDVD::setDatDatePurchased(double v) {
    writeThrough(&DiscValues::datDatePurchased, v);
}
void clsDVD::setStrLocationPurchased(const QString& v) {
    writeThrough(&DiscValues::strLocationPurchased, v);
}
void clsDVD::setLngCurrentLocation(qint32 v) {
    writeThrough(&DiscValues::lngCurrentLocation, v);
}
void clsDVD::setLngCaseType(qint32 v) {
    writeThrough(&DiscValues::lngCaseType, v);
}
void clsDVD::setLngRating(qint32 v) {
    writeThrough(&DiscValues::lngRating, v);
}
void clsDVD::setLngRegion(qint32 v) {
    writeThrough(&DiscValues::lngRegion, v);
}
// Written only when it differs from the held date.
void clsDVD::setDatDVDRelease(double v) {
    writeThrough(&DiscValues::datDVDRelease, v);
}
void clsDVD::setDatMovieYear(double v) {
    writeThrough(&DiscValues::datMovieYear, v);
}
void clsDVD::setBytUserReview(quint8 v) {
    writeThrough(&DiscValues::bytUserReview, v);
}
void clsDVD::setLngGenre(qint32 v) {
    writeThrough(&DiscValues::lngGenre, v);
}
void clsDVD::setStrTitle(const QString& v) {
    writeThrough(&DiscValues::strTitle, v);
}
void clsDVD::setIntRunningTime(qint16 v) {
    writeThrough(&DiscValues::intRunningTime, v);
}
void clsDVD::setMemSummary(const QString& v) {
    writeThrough(&DiscValues::memSummary, v);
}

// Each alternative of the column's member fixes the field type at compile time; the variant is
// converted to that type, becoming its default when it cannot convert.
void clsDVD::setField(const DiscColumn& column, const QVariant& value) {
    std::visit(
        [&](auto field) {
            using T = std::remove_reference_t<decltype(m_values.*field)>;
            writeThrough(field, value.value<T>());
        },
        column.member);
}
