#pragma once

#include "DiscColumns.h"
#include "DiscStore.h"
#include "DiscValues.h"
#include "WriteResult.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class CollectionDatabase;

// The current DVD: its held values and its row as read from the store.
// Setting a property stores the value and writes its column before returning.
// A write the file refuses for a reason the user can mend (lastWrite())
// leaves the held value, the record and the file as they were.
class clsDVD {
public:
    clsDVD(CollectionDatabase& database, const QString& coversFolder);

    WriteResult deleteDVD();
    void closeDVD();
    // Refused: nothing is added and no record is open.
    WriteResult addDVD(const QString& newTitle);
    void fillDVD(qint32 newID);
    void resetDVD();
    WriteResult imgFront(const QString& path);
    WriteResult imgBack(const QString& path);
    WriteResult storeCoverBytes(bool front, const QByteArray& bytes);
    // The file's bytes; a missing file gives none. An unreadable one is a failure.
    QByteArray readImageFile(const QString& path) const;

    bool isOpen() const { return m_record.has_value(); }
    const DiscValues& values() const { return m_values; }
    // The outcome of the last property set.
    const WriteResult& lastWrite() const { return m_lastWrite; }
    QByteArray coverBytes(bool front) const;

    // Properties: the getters return the held value.
    qint32 lngID() const { return m_values.lngID; }
    const QString& strTitle() const { return m_values.strTitle; }
    qint32 lngGenre() const { return m_values.lngGenre; }
    quint8 bytUserReview() const { return m_values.bytUserReview; }
    double datMovieYear() const { return m_values.datMovieYear; }
    double datDVDRelease() const { return m_values.datDVDRelease; }
    qint32 lngRegion() const { return m_values.lngRegion; }
    qint32 lngRating() const { return m_values.lngRating; }
    qint32 lngCaseType() const { return m_values.lngCaseType; }
    qint32 lngCurrentLocation() const { return m_values.lngCurrentLocation; }
    const QString& strLocationPurchased() const { return m_values.strLocationPurchased; }
    double datDatePurchased() const { return m_values.datDatePurchased; }
    qint64 curCost() const { return m_values.curCost; }
    const QString& strStudio() const { return m_values.strStudio; }
    const QString& strDirector() const { return m_values.strDirector; }
    double dblRatio() const { return m_values.dblRatio; }
    qint16 intRunningTime() const { return m_values.intRunningTime; }
    bool blnNTSCPAL() const { return m_values.blnNTSCPAL; }
    quint8 bytDiscFormat() const { return m_values.bytDiscFormat; }
    const QString& memSummary() const { return m_values.memSummary; }

    void setBytDiscFormat(quint8 value);
    void setBlnDVDRom(bool value);
    void setBlnStarBios(bool value);
    void setBlnTheatricalTrailer(bool value);
    void setBlnDeletedScenes(bool value);
    void setBlnCommentary(bool value);
    void setBlnMakingOf(bool value);
    void setBlnAnimatedMenus(bool value);
    void setBlnSceneAccess(bool value);
    void setBlnAudioOther(bool value);
    void setBlnSDDS(bool value);
    void setBlnDTS(bool value);
    void setBlnDDEx(bool value);
    void setBlnDD51(bool value);
    void setBlnDolbyProLogic(bool value);
    void setBlnDolbySurround(bool value);
    void setBlnStereo(bool value);
    void setBlnSubtitleOther(bool value);
    void setBlnChinese(bool value);
    void setBlnJapanese(bool value);
    void setBlnPortugese(bool value);
    void setBlnSpanish(bool value);
    void setBlnGerman(bool value);
    void setBlnFrench(bool value);
    void setBlnEnglish(bool value);
    void setBlnNTSCPAL(bool value);
    void setDblRatio(double value);
    void setBln169(bool value);
    void setBlnPanScan(bool value);
    void setBlnFullFrame(bool value);
    void setBlnWidescreen(bool value);
    void setStrDirector(const QString& value);
    void setStrStudio(const QString& value);
    void setCurCost(qint64 value);
    void setDatDatePurchased(double value);
    void setStrLocationPurchased(const QString& value);
    void setLngCurrentLocation(qint32 value);
    void setLngCaseType(qint32 value);
    void setLngRating(qint32 value);
    void setLngRegion(qint32 value);
    void setDatDVDRelease(double value);
    void setDatMovieYear(double value);
    void setBytUserReview(quint8 value);
    void setLngGenre(qint32 value);
    void setStrTitle(const QString& value);
    void setIntRunningTime(qint16 value);
    void setMemSummary(const QString& value);
    // The property of the column, from a value of its field's type.
    void setField(const DiscColumn& column, const QVariant& value);

    // Told of each property written, with the column and its values before and after.
    using WriteListener =
        std::function<void(qint32, const QString&, const QVariant&, const QVariant&)>;
    void setWriteListener(WriteListener listener) { m_writeListener = std::move(listener); }
    // Told the DVD's id after each of its values was written.
    std::function<void(qint32 id)> written;
    // Told whenever a DVD was opened or closed.
    std::function<void()> openChanged;

private:
    enum class Guard { None, RecordMustBeOpen, SkipWhenUnchanged };
    static Guard guardOf(const DiscColumn::Member& field);

    template <typename T> void writeThrough(T DiscValues::*field, const T& value);
    WriteResult storeCover(CoverWrite cover);
    WriteResult write(DiscWrite changes);
    void closeRecord();
    void tellOpenChanged() const;
    void putDefaultCovers();

    CollectionDatabase& m_database;
    QString m_coversFolder;
    DiscValues m_values;
    std::optional<StoredDisc> m_record;
    // What showing an old row put in (default covers, an empty summary),
    // written with the DVD's next write.
    DiscWrite m_waiting;
    WriteListener m_writeListener;
    WriteResult m_lastWrite;
};
