#pragma once

#include "DiscColumns.h"
#include "DiscLoad.h"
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
// Setting a field (setField) stores the value and writes its column before returning.
// A write the file refuses for a reason the user can mend (lastWrite())
// leaves the held value, the record and the file as they were.
class CurrentDisc {
public:
    CurrentDisc(CollectionDatabase& database, const QString& coversFolder);

    WriteResult deleteDisc();
    void closeDisc();
    // Refused: nothing is added and no record is open.
    WriteResult addDisc(const QString& newTitle);
    // An id below 1 loads nothing and is no failure.
    DiscLoad loadDisc(qint32 newID);
    void resetDisc();
    WriteResult setFrontCover(const QString& path);
    WriteResult setBackCover(const QString& path);
    WriteResult storeCoverBytes(bool front, const QByteArray& bytes);
    // The file's bytes; a missing file gives none. An unreadable one is a failure.
    QByteArray readImageFile(const QString& path) const;

    bool isOpen() const { return m_record.has_value(); }
    const DiscValues& values() const { return m_values; }
    // The outcome of the last property set.
    const WriteResult& lastWrite() const { return m_lastWrite; }
    QByteArray coverBytes(bool front) const;

    // Properties: the getters return the held value.
    qint32 id() const { return m_values.id; }
    const QString& title() const { return m_values.title; }
    qint32 genre() const { return m_values.genre; }
    quint8 userReview() const { return m_values.userReview; }
    double movieYear() const { return m_values.movieYear; }
    double dvdRelease() const { return m_values.dvdRelease; }
    qint32 region() const { return m_values.region; }
    qint32 rating() const { return m_values.rating; }
    qint32 caseType() const { return m_values.caseType; }
    qint32 currentLocation() const { return m_values.currentLocation; }
    const QString& locationPurchased() const { return m_values.locationPurchased; }
    double datePurchased() const { return m_values.datePurchased; }
    qint64 cost() const { return m_values.cost; }
    const QString& studio() const { return m_values.studio; }
    const QString& director() const { return m_values.director; }
    double ratio() const { return m_values.ratio; }
    qint16 runningTime() const { return m_values.runningTime; }
    bool ntscPal() const { return m_values.ntscPal; }
    quint8 discFormat() const { return m_values.discFormat; }
    const QString& summary() const { return m_values.summary; }

    // The property of the column, from a value of its field's type.
    void setField(const DiscColumn& column, const QVariant& value);
    // Several fields written as one change of the open DVD; refused, the
    // held values and the file stay as they were.
    WriteResult setFields(const QVector<QPair<const DiscColumn*, QVariant>>& fields);

    // Told whenever a DVD was opened or closed.
    std::function<void()> openChanged;
    // Told a message the user should read about a call that did not fail (a
    // damaged row found while adding).
    std::function<void(const QString& text)> toldUser;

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
    WriteResult m_lastWrite;
};
