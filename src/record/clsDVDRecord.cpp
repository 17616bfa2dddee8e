// Which row the current DVD holds: loading, adding, deleting, closing.
#include "clsDVD.h"

#include "CollectionDatabase.h"
#include "DbError.h"
#include "MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void clsDVD::fillDVD(qint32 newID) {
    if (newID < 1)
        return;
    closeRecord();
    m_record = m_database.discStore.load(newID);
    if (!m_record) {
        MsgBox::show(QCoreApplication::translate(
                         "clsDVD", "Error: Your database seems to be corrupted, a record could not "
                                   "be found for ID: %1")
                         .arg(newID));
        resetDVD();
        return;
    }
    m_values = m_record->values;
    tellOpenChanged();
    // A row from before summaries existed is shown with an empty one, stored
    // with the DVD's next write like the default covers.
    const DiscColumn& summary = discColumn(&DiscValues::memSummary);
    if (m_record->storedValue(summary).isNull()) {
        m_waiting.columns.append({&summary, QStringLiteral("")});
        m_values.memSummary = QStringLiteral("");
    }
    putDefaultCovers();
}

// Rows from before covers existed are shown with the default pictures; they
// reach the file with the DVD's next write, never by showing it. A missing
// default picture leaves the column empty, to be filled on a later load.
void clsDVD::putDefaultCovers() {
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

QByteArray clsDVD::readImageFile(const QString& path) const {
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(
            QCoreApplication::translate("DiscStore", "Could not read the picture file '%1': %2")
                .arg(path, file.errorString()));
    return file.readAll();
}

WriteResult clsDVD::addDVD(const QString& newTitle) {
    closeRecord();
    // Ids are 1 or more: a row with -1 tells of a damaged file.
    if (m_database.discStore.load(-1)) {
        MsgBox::show(QCoreApplication::translate(
            "clsDVD", "Error: Your database seems to be corrupted, a record was found "
                      "for ID: -1 "));
        return WriteResult();
    }
    // Read both pictures first: a failure then leaves no half-made row behind.
    const QDir folder(m_coversFolder);
    const QByteArray front = readImageFile(folder.filePath(QStringLiteral("front.jpg")));
    const QByteArray back = readImageFile(folder.filePath(QStringLiteral("back.jpg")));
    DiscValues fresh;
    fresh.strTitle = newTitle;
    fresh.strLocationPurchased = fresh.strStudio = fresh.strDirector = fresh.memSummary =
        QStringLiteral("");
    const WriteResult result =
        attemptWrite([&] { m_record = m_database.discStore.add(fresh, front, back); });
    tellOpenChanged();
    return result;
}

// Refused, the DVD stays open as it was.
WriteResult clsDVD::deleteDVD() {
    if (!m_record)
        return WriteResult();
    const WriteResult result = attemptWrite([this] { m_database.discStore.remove(*m_record); });
    if (!result.ok())
        return result;
    closeRecord();
    resetDVD();
    return result;
}

void clsDVD::closeDVD() {
    if (!m_record)
        return;
    closeRecord();
    resetDVD();
}

// Every edit is written as it is made: only what showing an old row put in
// (default covers, an empty summary) can still wait here. Leaving the DVD
// drops it, so that showing a DVD never writes; it is put again the next
// time the DVD is opened.
void clsDVD::closeRecord() {
    m_record.reset();
    m_waiting = DiscWrite();
    tellOpenChanged();
}

void clsDVD::tellOpenChanged() const {
    if (openChanged)
        openChanged();
}

// The flags and the video standard keep what they held.
void clsDVD::resetDVD() {
    DiscValues& v = m_values;
    v.lngID = 0;
    v.strTitle.clear();
    v.lngGenre = v.lngRegion = v.lngRating = v.lngCaseType = v.lngCurrentLocation = 0;
    v.bytUserReview = 0;
    v.datMovieYear = v.datDVDRelease = v.datDatePurchased = 0;
    v.strLocationPurchased.clear();
    v.strStudio.clear();
    v.strDirector.clear();
    v.memSummary.clear();
    v.curCost = 0;
    v.dblRatio = 0;
    v.intRunningTime = 0;
    v.bytDiscFormat = 0;
}

QByteArray clsDVD::coverBytes(bool front) const {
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
WriteResult clsDVD::imgFront(const QString& path) {
    return storeCover({Cover::Front, QByteArray(), path, false});
}
WriteResult clsDVD::imgBack(const QString& path) {
    return storeCover({Cover::Back, QByteArray(), path, false});
}

// A picture converted in memory (a PNG made a JPEG) takes the file's place.
WriteResult clsDVD::storeCoverBytes(bool front, const QByteArray& bytes) {
    return storeCover({front ? Cover::Front : Cover::Back, bytes, QString(), bytes.isNull()});
}

// Refused, the column keeps its stored picture.
WriteResult clsDVD::storeCover(CoverWrite cover) {
    DiscWrite changes;
    changes.covers.append(std::move(cover));
    return write(std::move(changes));
}
