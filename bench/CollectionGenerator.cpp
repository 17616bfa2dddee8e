/*
 * Builds and recognises the bench's collection folders. generateCollection empties the folder,
 * creates the database file, fills Discs through a DiscWriter in one transaction, writes the two
 * default cover pictures, and only then stores the folder's facts in an INI file.
 * readCollectionFacts accepts a folder only when those facts match the generator version, the DVD
 * count and the cover plan. DiscWriter draws every value from a SampleValues seeded with the DVD
 * count, and coverPlanFor chooses cover sizes both when writing and when checking. The large-cover
 * helpers put two oversized JPEGs into the data folder.
 */
#include "CollectionGenerator.h"

#include "BenchClock.h"
#include "CollectionDatabase.h"
#include "CollectionSeed.h"
#include "Connection.h"
#include "CoverPictures.h"
#include "DefaultCovers.h"
#include "SampleValues.h"
#include "Scenario.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <sqlite3.h>

namespace {
// Raised when the generated rows or the file's layout change, so older
// folders are made again.
constexpr int kGeneratorVersion = 3;
// Written last by generateCollection, so a folder whose generation stopped part way has no such
// file and is made again.
const QString kFactsFile = QStringLiteral("collection-facts.ini");

// The 49 placeholders are bound in this exact column order: 14 in writeGeneral, 32 in
// writeFlagsAndFormat, then the two covers and the summary. A new column needs a placeholder and a
// bind at the same position.
const char* const kInsertSql =
    "INSERT INTO Discs "
    "(strTitle,lngGenre,bytUserReview,datMovieYear,datDVDRelease,lngRegion,lngRating,"
    "lngCaseType,lngCurrentLocation,strLocationPurchased,datDatePurchased,curCost,strStudio,"
    "strDirector,"
    "blnWidescreen,blnFullFrame,blnPanScan,bln169,dblRatio,intRunningTime,blnNTSCPAL,blnEnglish,"
    "blnFrench,"
    "blnGerman,blnSpanish,blnPortugese,blnJapanese,blnChinese,blnSubtitleOther,blnStereo,"
    "blnDolbySurround,"
    "blnDolbyProLogic,blnDD51,blnDDEx,blnDTS,blnSDDS,blnAudioOther,blnSceneAccess,blnAnimatedMenus,"
    "blnMakingOf,blnCommentary,blnDeletedScenes,blnTheatricalTrailer,blnStarBios,blnDVDRom,"
    "bytDiscFormat,"
    "binFrontImage,binBackImage,memSummary) VALUES "
    "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?"
    ",?,?)";
constexpr int kFlagColumns = 24; // blnEnglish .. blnDVDRom, after blnNTSCPAL

// Which DVDs have covers, and how large they are: about 20 KB per cover up
// to 10,000 DVDs, a few KB up to 100,000, and beyond that thumbnails of
// about 1 KB on one DVD in ten (the others have none), so that a collection
// of a million DVDs stays under a gigabyte.
struct CoverPlan {
    int bytes = 0;
    int everyNth = 1; // 1: every DVD has both covers
};

// Called both when writing and when checking stored facts, so a change to the plan makes existing
// folders mismatch. For a standard size of 50,000 DVDs it gives 3 KB covers on every DVD; for
// 5,000 it gives 20 KB.
CoverPlan coverPlanFor(int discCount) {
    if (!isStandardSize(discCount))
        return {1024, 10};
    return {discCount > 10000 ? 3 * 1024 : 20 * 1024, 1};
}

// A million DVDs write their index pages far beyond SQLite's default cache of
// 2 MB, which would spill and sync them again and again inside the one
// transaction; the whole file fits in this one.
constexpr int kGeneratorCacheKB = 1536 * 1024;

// Members are initialised in declaration order, so m_plan is ready before m_covers is built from
// its byte size. The pool of 48 covers is seeded with the DVD count and must outlive each step,
// because blobs are bound with SQLITE_STATIC.
class DiscWriter {
public:
    DiscWriter(Connection& connection, int discCount)
        : m_connection(connection), m_values(unsigned(discCount)), m_plan(coverPlanFor(discCount)),
          m_covers(makeCoverPool(48, m_plan.bytes, unsigned(discCount))),
          m_stmt(connection.prepare(QString::fromLatin1(kInsertSql))) {}
    ~DiscWriter() { sqlite3_finalize(m_stmt); }

    // The reset lets the one prepared statement run again. m_column restarts at 0 so that the
    // helpers' pre-increment binds columns 1 to 49. A failed step is handed to Connection::fail.
    void write() {
        sqlite3_reset(m_stmt);
        m_column = 0;
        writeGeneral();
        writeFlagsAndFormat();
        writeCovers();
        text(m_values.chance(0.1) ? QString() : m_values.summary());
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            m_connection.fail();
    }
    qint64 coverBytes() const { return m_coverBytes; }

private:
    void text(const QString& valueText) {
        Connection::bind(m_stmt, ++m_column, QVariant(valueText));
    }
    void integer(qint64 number) { sqlite3_bind_int64(m_stmt, ++m_column, number); }
    void real(double number) { sqlite3_bind_double(m_stmt, ++m_column, number); }
    // A category id, or 0 (none) now and then.
    void categoryID(int count, double noneMs) {
        // For example, categoryID(17, 0.07) binds 0 with chance 0.07 and otherwise between(1, 17).
        integer(m_values.chance(noneMs) ? 0 : m_values.between(1, count));
    }

    void writeGeneral() {
        SampleValues& v = m_values;
        const int year = v.between(1927, 2023);
        text(v.title());
        categoryID(17, 0.07);
        integer(v.between(0, 5));
        real(v.chance(0.05) ? 0 : v.firstOfJanuary(year));
        // The release year is the later of the movie year and a draw: movie year 2010 with a draw
        // of 2001 gives 2010, so a release never comes before its movie.
        real(v.chance(0.05) ? 0 : v.firstOfJanuary(qMax(year, v.between(1997, 2023))));
        categoryID(9, 0.05);
        categoryID(10, 0.08);
        categoryID(6, 0.1);
        categoryID(5, 0.1);
        text(v.chance(0.15) ? QString() : v.shop());
        real(v.chance(0.1) ? 0 : v.dayBetween(1998, 2023));
        // A draw of 399 is stored as 39,900.
        integer(v.chance(0.1) ? 0 : qint64(v.between(399, 4999)) * 100);
        text(v.studio());
        text(v.chance(0.05) ? QString() : v.director());
    }

    void writeFlagsAndFormat() {
        SampleValues& v = m_values;
        static const double kRatios[] = {0, 1.33, 1.66, 1.78, 1.85, 2.35, 2.39, 2.4};
        for (int i = 0; i < 4; ++i)
            integer(v.chance(0.4));
        real(v.pick(kRatios));
        // Between 2,700 and 12,000, or 0 with chance 0.05.
        integer(v.chance(0.05) ? 0 : v.between(45 * 60, 200 * 60));
        integer(v.chance(0.5));
        for (int i = 0; i < kFlagColumns; ++i)
            integer(v.chance(0.35));
        integer(v.between(0, 3));
    }

    // The standard sizes draw no extra number here, so their rows stay as
    // they were generated before covers became optional.
    void writeCovers() {
        // With a plan of one in ten, a draw of 2 to 10 binds NULL to both cover columns, so only a
        // draw of 1 stores covers. With everyNth 1 the condition short-circuits before any draw.
        if (m_plan.everyNth > 1 && m_values.between(1, m_plan.everyNth) > 1) {
            sqlite3_bind_null(m_stmt, ++m_column);
            sqlite3_bind_null(m_stmt, ++m_column);
            return;
        }
        for (int i = 0; i < 2; ++i) {
            const QByteArray& bytes =
                m_covers[size_t(m_values.between(0, int(m_covers.size()) - 1))];
            sqlite3_bind_blob(m_stmt, ++m_column, bytes.constData(), int(bytes.size()),
                              SQLITE_STATIC);
            // Counts every stored copy, even when the same pooled cover is picked many times.
            m_coverBytes += bytes.size();
        }
    }

    Connection& m_connection;
    SampleValues m_values;
    CoverPlan m_plan;
    std::vector<QByteArray> m_covers;
    sqlite3_stmt* m_stmt;
    int m_column = 0;
    qint64 m_coverBytes = 0;
};

qint64 fillDiscs(Connection& connection, int discCount) {
    // Built before the timer starts, so drawing the cover pool is not in the printed time.
    DiscWriter writer(connection, discCount);
    // A negative cache_size is read by SQLite as kibibytes: 1,572,864 KiB, that is 1.5 GiB.
    connection.execute(QStringLiteral("PRAGMA cache_size=-%1").arg(kGeneratorCacheKB));
    const qint64 startNs = monotonicNs();
    connection.execute(QStringLiteral("BEGIN"));
    std::printf("  generating %d DVDs in one transaction:", discCount);
    // With 1,000,000 DVDs the step is 100,000 and the loop prints 10% to 100%. With 5 DVDs the
    // step is 1 and it prints 20% to 100%.
    const int step = qMax(1, discCount / 10);
    for (int i = 1; i <= discCount; ++i) {
        writer.write();
        if (i % step == 0) {
            // Worked out in 64 bits so that i * 100 cannot overflow int for large counts.
            std::printf(" %d%%", int(qint64(i) * 100 / discCount));
            std::fflush(stdout);
        }
    }
    connection.execute(QStringLiteral("COMMIT"));
    std::printf(" in %.1f s\n", millisecondsBetween(startNs, monotonicNs()) / 1000);
    return writer.coverBytes();
}

// coverEveryNth is recomputed from the plan, not taken from the facts.
void writeFacts(const QString& folder, const CollectionFacts& facts) {
    QSettings stored(QDir(folder).filePath(kFactsFile), QSettings::IniFormat);
    stored.setValue(QStringLiteral("version"), kGeneratorVersion);
    stored.setValue(QStringLiteral("dvds"), facts.dvds);
    stored.setValue(QStringLiteral("coverBytes"), facts.coverBytes);
    stored.setValue(QStringLiteral("coverEveryNth"), coverPlanFor(facts.dvds).everyNth);
}
} // namespace

bool readCollectionFacts(const QString& folderPath, int discCount, CollectionFacts& facts) {
    const QDir folder(folderPath);
    if (!QFileInfo::exists(folder.filePath(kFactsFile)))
        return false;
    QSettings stored(folder.filePath(kFactsFile), QSettings::IniFormat);
    // A missing coverEveryNth key counts as 1. Any mismatch in version, count or plan rejects the
    // folder.
    if (stored.value(QStringLiteral("version")).toInt() != kGeneratorVersion ||
        stored.value(QStringLiteral("dvds")).toInt() != discCount ||
        stored.value(QStringLiteral("coverEveryNth"), 1).toInt() != coverPlanFor(discCount).everyNth)
        return false;
    facts.dvds = discCount;
    facts.coverBytes = stored.value(QStringLiteral("coverBytes")).toLongLong();
    facts.fileBytes = QFileInfo(folder.filePath(CollectionDatabase::databaseFileName)).size();
    // A missing database file reports size 0, so the folder is also rejected then.
    return facts.fileBytes > 0;
}

CollectionFacts generateCollection(const QString& folderPath, int discCount) {
    CollectionFacts facts;
    // Clearing first removes any old facts file as well, so a crash before writeFacts leaves a
    // folder that readCollectionFacts rejects.
    QDir(folderPath).removeRecursively();
    QDir().mkpath(folderPath);
    const QDir folder(folderPath);
    const QString database = folder.filePath(CollectionDatabase::databaseFileName);
    createCollectionFile(database);
    {
        Connection connection;
        connection.open(database);
        addSuppliedLookups(connection);
        facts.coverBytes = fillDiscs(connection, discCount);
    }
    writeDefaultCover(folder.filePath(QStringLiteral("front.jpg")),
                      QStringLiteral("No Front Cover"));
    writeDefaultCover(folder.filePath(QStringLiteral("back.jpg")), QStringLiteral("No Back Cover"));
    facts.dvds = discCount;
    facts.fileBytes = QFileInfo(database).size();
    writeFacts(folderPath, facts);
    return facts;
}

QString largeCoverPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("cover-5mb.jpg"));
}

QString hugeCoverPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("cover-50mb.jpg"));
}

// The thresholds sit below the 5 and 50 MB targets because encodeNear keeps files at or under the
// target.
bool largeCoverExists(const QString& dataFolder) {
    return QFileInfo(largeCoverPath(dataFolder)).size() > 4 * 1024 * 1024 &&
           QFileInfo(hugeCoverPath(dataFolder)).size() > 40 * 1024 * 1024;
}

// The 5 MB cover is skipped when a file over 4 MB already exists; the 50 MB cover is drawn and
// written on every call.
void generateLargeCover(const QString& dataFolder) {
    if (QFileInfo(largeCoverPath(dataFolder)).size() <= 4 * 1024 * 1024) {
        std::printf("Drawing a cover of about 5 MB\n");
        QFile file(largeCoverPath(dataFolder));
        if (file.open(QIODevice::WriteOnly))
            file.write(makeLargeCover(5 * 1024 * 1024));
    }
    std::printf("Drawing a cover of about 50 MB\n");
    QFile file(hugeCoverPath(dataFolder));
    if (file.open(QIODevice::WriteOnly))
        file.write(makeLargeCover(50 * 1024 * 1024, QSize(6000, 8400)));
}
