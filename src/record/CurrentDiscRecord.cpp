// Which row the current DVD holds: loading, adding, deleting, closing.
#include "CurrentDisc.h"

#include "CollectionDatabase.h"
#include "DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

DiscLoad CurrentDisc::loadDisc(qint32 newID) {
    if (newID < 1)
        return DiscLoad();
    closeRecord();
    m_record = m_database.discStore.load(newID);
    if (!m_record) {
        resetDisc();
        return DiscLoad::missing(
            QCoreApplication::translate("CurrentDisc",
                                        "Error: Your database seems to be corrupted, a record "
                                        "could not be found for ID: %1")
                .arg(newID));
    }
    m_values = m_record->values;
    tellOpenChanged();
    // A row from before summaries existed is shown with an empty one, stored
    // with the DVD's next write like the default covers.
    const DiscColumn& summary = discColumn(&DiscValues::summary);
    if (m_record->storedValue(summary).isNull()) {
        m_waiting.columns.append({&summary, QStringLiteral("")});
        m_values.summary = QStringLiteral("");
    }
    putDefaultCovers();
    return DiscLoad();
}

// Rows from before covers existed are shown with the default pictures; they
// reach the file with the DVD's next write, never by showing it. A missing
// default picture leaves the column empty, to be filled on a later load.
void CurrentDisc::putDefaultCovers() {
    const QDir folder(m_coversFolder);
    for (Cover cover : {Cover::Front, Cover::Back}) {
        if (m_record->cover(cover))
            continue;
        const QByteArray bytes = readImageFile(folder.filePath(
            cover == Cover::Front ? QStringLiteral("front.jpg") : QStringLiteral("back.jpg")));
        if (!bytes.isEmpty())
            m_waiting.covers.append({cover, bytes, QString(), false});
    }
}

QByteArray CurrentDisc::readImageFile(const QString& path) const {
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(
            QCoreApplication::translate("DiscStore", "Could not read the picture file '%1': %2")
                .arg(path, file.errorString()));
    return file.readAll();
}

WriteResult CurrentDisc::addDisc(const QString& newTitle) {
    closeRecord();
    // Ids are 1 or more: a row with -1 tells of a damaged file.
    if (m_database.discStore.load(-1)) {
        if (toldUser)
            toldUser(QCoreApplication::translate(
                "CurrentDisc", "Error: Your database seems to be corrupted, a record was found "
                               "for ID: -1 "));
        return WriteResult();
    }
    // Read both pictures first: a failure then leaves no half-made row behind.
    const QDir folder(m_coversFolder);
    const QByteArray front = readImageFile(folder.filePath(QStringLiteral("front.jpg")));
    const QByteArray back = readImageFile(folder.filePath(QStringLiteral("back.jpg")));
    DiscValues fresh;
    fresh.title = newTitle;
    fresh.locationPurchased = fresh.studio = fresh.director = fresh.summary =
        QStringLiteral("");
    const WriteResult result =
        attemptWrite([&] { m_record = m_database.discStore.add(fresh, front, back); });
    tellOpenChanged();
    return result;
}

// Refused, the DVD stays open as it was.
WriteResult CurrentDisc::deleteDisc() {
    if (!m_record)
        return WriteResult();
    const WriteResult result = attemptWrite([this] { m_database.discStore.remove(*m_record); });
    if (!result.ok())
        return result;
    closeRecord();
    resetDisc();
    return result;
}

void CurrentDisc::closeDisc() {
    if (!m_record)
        return;
    closeRecord();
    resetDisc();
}

// Every edit is written as it is made: only what showing an old row put in
// (default covers, an empty summary) can still wait here. Leaving the DVD
// drops it, so that showing a DVD never writes; it is put again the next
// time the DVD is opened.
void CurrentDisc::closeRecord() {
    m_record.reset();
    m_waiting = DiscWrite();
    tellOpenChanged();
}

void CurrentDisc::tellOpenChanged() const {
    if (openChanged)
        openChanged();
}

// The flags and the video standard keep what they held.
void CurrentDisc::resetDisc() {
    DiscValues& v = m_values;
    v.id = 0;
    v.title.clear();
    v.genre = v.region = v.rating = v.caseType = v.currentLocation = 0;
    v.userReview = 0;
    v.movieYear = v.dvdRelease = v.datePurchased = 0;
    v.locationPurchased.clear();
    v.studio.clear();
    v.director.clear();
    v.summary.clear();
    v.cost = 0;
    v.ratio = 0;
    v.runningTime = 0;
    v.discFormat = 0;
}

QByteArray CurrentDisc::coverBytes(bool front) const {
    if (!m_record)
        return QByteArray();
    const Cover cover = front ? Cover::Front : Cover::Back;
    for (const CoverWrite& waiting : m_waiting.covers)
        if (waiting.cover == cover)
            return waiting.bytes;
    return m_database.discStore.coverBytes(m_record->id(), cover);
}

// The column then holds exactly the file's bytes, even when default covers
// put there by showing the DVD still wait. The bytes go from the file into
// the column a piece at a time.
WriteResult CurrentDisc::setFrontCover(const QString& path) {
    return storeCover({Cover::Front, QByteArray(), path, false});
}
WriteResult CurrentDisc::setBackCover(const QString& path) {
    return storeCover({Cover::Back, QByteArray(), path, false});
}

// A picture converted in memory (a PNG made a JPEG) takes the file's place.
WriteResult CurrentDisc::storeCoverBytes(bool front, const QByteArray& bytes) {
    return storeCover({front ? Cover::Front : Cover::Back, bytes, QString(), bytes.isNull()});
}

// Refused, the column keeps its stored picture.
WriteResult CurrentDisc::storeCover(CoverWrite cover) {
    DiscWrite changes;
    changes.covers.append(std::move(cover));
    return write(std::move(changes));
}
