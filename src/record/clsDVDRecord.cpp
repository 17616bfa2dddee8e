// Which record the current DVD holds: loading, adding, deleting, closing.
#include "clsDVD.h"

#include "CollectionDatabase.h"
#include "DbError.h"
#include "MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
const QString kFrontImage = QStringLiteral("binFrontImage");
const QString kBackImage = QStringLiteral("binBackImage");
const QString kSummary = QStringLiteral("memSummary");
} // namespace

void clsDVD::fillDVD(qint32 lngNewID) {
    if (lngNewID < 1)
        return;
    m_database.cmdDiscByID.setParameterValue(0, lngNewID);
    writeAndClose();
    m_rsDVD = runCommand(m_database.cmdDiscByID);
    if (m_rsDVD.eof()) {
        MsgBox::show(QCoreApplication::translate(
                         "clsDVD", "Error: Your database seems to be corrupted, a record could not "
                                   "be found for ID: %1")
                         .arg(lngNewID));
        m_rsDVD.close();
        resetDVD();
        return;
    }
    copyRowIntoValues();
    if (m_rsDVD.value(kSummary).isNull()) {
        m_rsDVD.collect(kSummary, QString(""));
        // Refused, the summary stays Null and is shown empty.
        if (!attemptWrite([this] { m_rsDVD.update(); }).ok())
            m_rsDVD.discardPending(kSummary);
    }
    putDefaultCovers();
    m_values.memSummary = m_rsDVD.value(kSummary).toString();
}

void clsDVD::copyRowIntoValues() {
    const Recordset& rs = m_rsDVD;
    auto text = [&rs](const char* column) {
        return rs.value(QString::fromLatin1(column)).toString();
    };
    auto number = [&rs](const char* column) {
        return rs.value(QString::fromLatin1(column)).toLongLong();
    };
    auto real = [&rs](const char* column) {
        return rs.value(QString::fromLatin1(column)).toDouble();
    };
    auto flag = [&rs](const char* column) {
        return rs.value(QString::fromLatin1(column)).toLongLong() != 0;
    };
    DiscValues& v = m_values;
    v.lngID = qint32(number("lngID"));
    v.strTitle = text("strTitle");
    v.lngGenre = qint32(number("lngGenre"));
    v.bytUserReview = quint8(number("bytUserReview"));
    v.datMovieYear = real("datMovieYear");
    v.datDVDRelease = real("datDVDRelease");
    v.lngRegion = qint32(number("lngRegion"));
    v.lngRating = qint32(number("lngRating"));
    v.lngCaseType = qint32(number("lngCaseType"));
    v.lngCurrentLocation = qint32(number("lngCurrentLocation"));
    v.strLocationPurchased = text("strLocationPurchased");
    v.datDatePurchased = real("datDatePurchased");
    v.curCost = number("curCost");
    v.strStudio = text("strStudio");
    v.strDirector = text("strDirector");
    v.blnWidescreen = flag("blnWidescreen");
    v.blnFullFrame = flag("blnFullFrame");
    v.blnPanScan = flag("blnPanScan");
    v.bln169 = flag("bln169");
    v.dblRatio = real("dblRatio");
    v.intRunningTime = qint16(number("intRunningTime"));
    v.blnNTSCPAL = flag("blnNTSCPAL");
    v.blnEnglish = flag("blnEnglish");
    v.blnFrench = flag("blnFrench");
    v.blnGerman = flag("blnGerman");
    v.blnSpanish = flag("blnSpanish");
    v.blnPortugese = flag("blnPortugese");
    v.blnJapanese = flag("blnJapanese");
    v.blnChinese = flag("blnChinese");
    v.blnSubtitleOther = flag("blnSubtitleOther");
    v.blnStereo = flag("blnStereo");
    v.blnDolbySurround = flag("blnDolbySurround");
    v.blnDolbyProLogic = flag("blnDolbyProLogic");
    v.blnDD51 = flag("blnDD51");
    v.blnDDEx = flag("blnDDEx");
    v.blnDTS = flag("blnDTS");
    v.blnSDDS = flag("blnSDDS");
    v.blnAudioOther = flag("blnAudioOther");
    v.blnSceneAccess = flag("blnSceneAccess");
    v.blnAnimatedMenus = flag("blnAnimatedMenus");
    v.blnMakingOf = flag("blnMakingOf");
    v.blnCommentary = flag("blnCommentary");
    v.blnDeletedScenes = flag("blnDeletedScenes");
    v.blnTheatricalTrailer = flag("blnTheatricalTrailer");
    v.blnStarBios = flag("blnStarBios");
    v.blnDVDRom = flag("blnDVDRom");
    v.bytDiscFormat = quint8(number("bytDiscFormat"));
}

// Rows from before covers existed get the default pictures; they reach the
// file with the record's next update. A missing default picture leaves the
// column empty, to be filled on a later load.
void clsDVD::putDefaultCovers() {
    const QDir folder(m_strCoversFolder);
    if (m_rsDVD.isNull(kFrontImage)) {
        const QByteArray bytes = readImageFile(folder.filePath(QStringLiteral("front.jpg")));
        if (!bytes.isEmpty())
            m_rsDVD.appendChunk(kFrontImage, bytes);
    }
    if (m_rsDVD.isNull(kBackImage)) {
        const QByteArray bytes = readImageFile(folder.filePath(QStringLiteral("back.jpg")));
        if (!bytes.isEmpty())
            m_rsDVD.appendChunk(kBackImage, bytes);
    }
}

QByteArray clsDVD::readImageFile(const QString& strPath) const {
    QFile file(strPath);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(
            QCoreApplication::translate("Recordset", "Could not read the picture file '%1': %2")
                .arg(strPath, file.errorString()));
    return file.readAll();
}

WriteResult clsDVD::addDVD(const QString& strNewTitle) {
    writeAndClose();
    m_database.cmdDiscByID.setParameterValue(0, -1);
    m_rsDVD = runCommand(m_database.cmdDiscByID);
    if (!m_rsDVD.eof()) {
        MsgBox::show(QCoreApplication::translate(
            "clsDVD", "Error: Your database seems to be corrupted, a record was found "
                      "for ID: -1 "));
        m_rsDVD.close();
        return WriteResult();
    }
    // Read both pictures first: a failure then leaves no half-made row behind.
    const QDir folder(m_strCoversFolder);
    const QByteArray front = readImageFile(folder.filePath(QStringLiteral("front.jpg")));
    const QByteArray back = readImageFile(folder.filePath(QStringLiteral("back.jpg")));
    m_rsDVD.addNew();
    m_rsDVD.collect(QStringLiteral("strTitle"), strNewTitle);
    m_rsDVD.collect(QStringLiteral("datMovieYear"), 0.0);
    m_rsDVD.collect(QStringLiteral("datDVDRelease"), 0.0);
    m_rsDVD.collect(QStringLiteral("strLocationPurchased"), QString(""));
    m_rsDVD.collect(QStringLiteral("datDatePurchased"), 0.0);
    m_rsDVD.collect(QStringLiteral("strStudio"), QString(""));
    m_rsDVD.collect(QStringLiteral("strDirector"), QString(""));
    m_rsDVD.collect(kSummary, QString(""));
    if (!front.isEmpty())
        m_rsDVD.appendChunk(kFrontImage, front);
    if (!back.isEmpty())
        m_rsDVD.appendChunk(kBackImage, back);
    const WriteResult result = attemptWrite([this] { m_rsDVD.update(); });
    if (!result.ok())
        m_rsDVD.close();
    return result;
}

// Refused, the DVD stays open as it was.
WriteResult clsDVD::deleteDVD() {
    if (m_rsDVD.state() != adStateOpen)
        return WriteResult();
    const WriteResult result = attemptWrite([this] {
        m_rsDVD.deleteCurrent();
        m_rsDVD.update();
    });
    if (!result.ok())
        return result;
    m_rsDVD.close();
    resetDVD();
    return result;
}

void clsDVD::closeDVD() {
    if (m_rsDVD.state() != adStateOpen)
        return;
    writeAndClose();
    resetDVD();
}

// Every edit is written as it is made: only default covers can still wait
// here. When the file refuses them they are put again the next time the DVD
// is opened, as for any row without covers.
void clsDVD::writeAndClose() {
    if (m_rsDVD.state() != adStateOpen)
        return;
    attemptWrite([this] { m_rsDVD.update(); });
    m_rsDVD.close();
}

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

QByteArray clsDVD::coverBytes(bool blnFront) const {
    return m_rsDVD.value(blnFront ? kFrontImage : kBackImage).toByteArray();
}

// The column then holds exactly the file's bytes, even when default covers
// put there by loading are still waiting to be written. The bytes go from
// the file into the column a piece at a time.
WriteResult clsDVD::storeImage(const QString& strColumn, const QString& strPath) {
    return storePicture(strColumn, [&] { m_rsDVD.collectFile(strColumn, strPath); });
}

// Refused, the column keeps its stored picture and nothing of it waits.
WriteResult clsDVD::storePicture(const QString& strColumn, const std::function<void()>& collect) {
    const WriteResult result = attemptWrite([&] {
        collect();
        m_rsDVD.update();
    });
    if (!result.ok())
        m_rsDVD.discardPending(strColumn);
    return result;
}

WriteResult clsDVD::imgFront(const QString& strPath) {
    return storeImage(kFrontImage, strPath);
}
WriteResult clsDVD::imgBack(const QString& strPath) {
    return storeImage(kBackImage, strPath);
}

// A picture converted in memory (a PNG made a JPEG) takes the file's place.
WriteResult clsDVD::storeCoverBytes(bool front, const QByteArray& bytes) {
    const QString strColumn = front ? kFrontImage : kBackImage;
    return storePicture(strColumn, [&] { m_rsDVD.collect(strColumn, bytes); });
}
