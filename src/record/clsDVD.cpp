#include "clsDVD.h"

#include "CollectionDatabase.h"
#include "DbError.h"
#include "MsgBox.h"

#include <QDir>
#include <QFile>

clsDVD::clsDVD(CollectionDatabase& database, const QString& strCoversFolder)
    : m_database(database), m_strCoversFolder(strCoversFolder) {}

template <typename T>
void clsDVD::writeThrough(T& held, const T& value, const QString& strColumn, Guard guard) {
    m_lastWrite = WriteResult();
    if (guard == Guard::RecordMustBeOpen && m_rsDVD.state() != adStateOpen)
        return;
    if (guard == Guard::SkipWhenUnchanged && held == value)
        return;
    const T previous = held;
    held = value;
    m_lastWrite = attemptWrite([&] {
        m_rsDVD.collect(strColumn, QVariant::fromValue(value));
        m_rsDVD.update();
    });
    if (m_lastWrite.ok()) {
        if (m_writeListener)
            m_writeListener(m_values.lngID, strColumn, QVariant::fromValue(previous), QVariant::fromValue(value));
        if (written)
            written(m_values.lngID);
        return;
    }
    held = previous;
    m_rsDVD.discardPending(strColumn);
}

void clsDVD::setBytDiscFormat(quint8 v) {
    writeThrough(m_values.bytDiscFormat, v, QStringLiteral("bytDiscFormat"), Guard::RecordMustBeOpen);
}
void clsDVD::setBlnDVDRom(bool v) { writeThrough(m_values.blnDVDRom, v, QStringLiteral("blnDVDRom")); }
void clsDVD::setBlnStarBios(bool v) { writeThrough(m_values.blnStarBios, v, QStringLiteral("blnStarBios")); }
void clsDVD::setBlnTheatricalTrailer(bool v) {
    writeThrough(m_values.blnTheatricalTrailer, v, QStringLiteral("blnTheatricalTrailer"));
}
void clsDVD::setBlnDeletedScenes(bool v) {
    writeThrough(m_values.blnDeletedScenes, v, QStringLiteral("blnDeletedScenes"));
}
void clsDVD::setBlnCommentary(bool v) { writeThrough(m_values.blnCommentary, v, QStringLiteral("blnCommentary")); }
void clsDVD::setBlnMakingOf(bool v) { writeThrough(m_values.blnMakingOf, v, QStringLiteral("blnMakingOf")); }
void clsDVD::setBlnAnimatedMenus(bool v) {
    writeThrough(m_values.blnAnimatedMenus, v, QStringLiteral("blnAnimatedMenus"));
}
void clsDVD::setBlnSceneAccess(bool v) {
    writeThrough(m_values.blnSceneAccess, v, QStringLiteral("blnSceneAccess"));
}
void clsDVD::setBlnAudioOther(bool v) { writeThrough(m_values.blnAudioOther, v, QStringLiteral("blnAudioOther")); }
void clsDVD::setBlnSDDS(bool v) { writeThrough(m_values.blnSDDS, v, QStringLiteral("blnSDDS")); }
void clsDVD::setBlnDTS(bool v) { writeThrough(m_values.blnDTS, v, QStringLiteral("blnDTS")); }
void clsDVD::setBlnDDEx(bool v) { writeThrough(m_values.blnDDEx, v, QStringLiteral("blnDDEx")); }
void clsDVD::setBlnDD51(bool v) { writeThrough(m_values.blnDD51, v, QStringLiteral("blnDD51")); }
void clsDVD::setBlnDolbyProLogic(bool v) {
    writeThrough(m_values.blnDolbyProLogic, v, QStringLiteral("blnDolbyProLogic"));
}
void clsDVD::setBlnDolbySurround(bool v) {
    writeThrough(m_values.blnDolbySurround, v, QStringLiteral("blnDolbySurround"));
}
void clsDVD::setBlnStereo(bool v) { writeThrough(m_values.blnStereo, v, QStringLiteral("blnStereo")); }
void clsDVD::setBlnSubtitleOther(bool v) {
    writeThrough(m_values.blnSubtitleOther, v, QStringLiteral("blnSubtitleOther"));
}
void clsDVD::setBlnChinese(bool v) { writeThrough(m_values.blnChinese, v, QStringLiteral("blnChinese")); }
void clsDVD::setBlnJapanese(bool v) { writeThrough(m_values.blnJapanese, v, QStringLiteral("blnJapanese")); }
void clsDVD::setBlnPortugese(bool v) { writeThrough(m_values.blnPortugese, v, QStringLiteral("blnPortugese")); }
void clsDVD::setBlnSpanish(bool v) { writeThrough(m_values.blnSpanish, v, QStringLiteral("blnSpanish")); }
void clsDVD::setBlnGerman(bool v) { writeThrough(m_values.blnGerman, v, QStringLiteral("blnGerman")); }
void clsDVD::setBlnFrench(bool v) { writeThrough(m_values.blnFrench, v, QStringLiteral("blnFrench")); }
void clsDVD::setBlnEnglish(bool v) { writeThrough(m_values.blnEnglish, v, QStringLiteral("blnEnglish")); }
void clsDVD::setBlnNTSCPAL(bool v) {
    writeThrough(m_values.blnNTSCPAL, v, QStringLiteral("blnNTSCPAL"), Guard::RecordMustBeOpen);
}
void clsDVD::setDblRatio(double v) { writeThrough(m_values.dblRatio, v, QStringLiteral("dblRatio")); }
void clsDVD::setBln169(bool v) { writeThrough(m_values.bln169, v, QStringLiteral("bln169")); }
void clsDVD::setBlnPanScan(bool v) { writeThrough(m_values.blnPanScan, v, QStringLiteral("blnPanScan")); }
void clsDVD::setBlnFullFrame(bool v) { writeThrough(m_values.blnFullFrame, v, QStringLiteral("blnFullFrame")); }
void clsDVD::setBlnWidescreen(bool v) {
    writeThrough(m_values.blnWidescreen, v, QStringLiteral("blnWidescreen"));
}
void clsDVD::setStrDirector(const QString& v) {
    writeThrough(m_values.strDirector, v, QStringLiteral("strDirector"));
}
void clsDVD::setStrStudio(const QString& v) { writeThrough(m_values.strStudio, v, QStringLiteral("strStudio")); }
void clsDVD::setCurCost(qint64 v) { writeThrough(m_values.curCost, v, QStringLiteral("curCost")); }
void clsDVD::setDatDatePurchased(double v) {
    writeThrough(m_values.datDatePurchased, v, QStringLiteral("datDatePurchased"));
}
void clsDVD::setStrLocationPurchased(const QString& v) {
    writeThrough(m_values.strLocationPurchased, v, QStringLiteral("strLocationPurchased"));
}
void clsDVD::setLngCurrentLocation(qint32 v) {
    writeThrough(m_values.lngCurrentLocation, v, QStringLiteral("lngCurrentLocation"),
                 Guard::SkipWhenUnchanged);
}
void clsDVD::setLngCaseType(qint32 v) {
    writeThrough(m_values.lngCaseType, v, QStringLiteral("lngCaseType"), Guard::SkipWhenUnchanged);
}
void clsDVD::setLngRating(qint32 v) {
    writeThrough(m_values.lngRating, v, QStringLiteral("lngRating"), Guard::SkipWhenUnchanged);
}
void clsDVD::setLngRegion(qint32 v) {
    writeThrough(m_values.lngRegion, v, QStringLiteral("lngRegion"), Guard::SkipWhenUnchanged);
}
void clsDVD::setDatDVDRelease(double v) {
    writeThrough(m_values.datDVDRelease, v, QStringLiteral("datDVDRelease"), Guard::SkipWhenUnchanged);
}
void clsDVD::setDatMovieYear(double v) { writeThrough(m_values.datMovieYear, v, QStringLiteral("datMovieYear")); }
void clsDVD::setBytUserReview(quint8 v) {
    writeThrough(m_values.bytUserReview, v, QStringLiteral("bytUserReview"));
}
void clsDVD::setLngGenre(qint32 v) {
    writeThrough(m_values.lngGenre, v, QStringLiteral("lngGenre"), Guard::SkipWhenUnchanged);
}
void clsDVD::setStrTitle(const QString& v) { writeThrough(m_values.strTitle, v, QStringLiteral("strTitle")); }
void clsDVD::setIntRunningTime(qint16 v) {
    writeThrough(m_values.intRunningTime, v, QStringLiteral("intRunningTime"));
}
void clsDVD::setMemSummary(const QString& v) {
    writeThrough(m_values.memSummary, v, QStringLiteral("memSummary"));
}
