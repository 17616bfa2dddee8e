/*
 * Builds a new collection file. collectionSchemaSql gives the version 1 tables and indexes, and
 * layOutFile runs them in one transaction on a raw SQLite handle, then reopens the file through a
 * Connection and runs upgradeSchema. createCollectionFile does this for a path that has no file
 * yet; layOutNewCollection does it for an empty file and then adds the supplied lookup rows.
 */
#include "Schema.h"

#include "CollectionSeed.h"
#include "Connection.h"
#include "DbError.h"
#include "DetailsIndex.h"
#include "DiscIdentity.h"
#include "SchemaUpgrade.h"
#include "StatsIndexes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <sqlite3.h>

QString collectionSchemaSql() {
    // The declared types, such as "DATE REAL" and "CURRENCY INTEGER", stay in the schema, where
    // RowReader::fieldType reads them back as type codes; semicolons join the appended index
    // scripts into one script for sqlite3_exec.
    return QStringLiteral(R"sql(
CREATE TABLE Discs (
  lngID INTEGER PRIMARY KEY AUTOINCREMENT,
  strTitle TEXT NOT NULL,
  lngGenre INTEGER NOT NULL DEFAULT 0,
  bytUserReview TINYINT NOT NULL DEFAULT 0,
  datMovieYear DATE REAL NOT NULL DEFAULT 0,
  datDVDRelease DATE REAL NOT NULL DEFAULT 0,
  lngRegion INTEGER NOT NULL DEFAULT 0,
  lngRating INTEGER NOT NULL DEFAULT 0,
  lngCaseType INTEGER NOT NULL DEFAULT 0,
  lngCurrentLocation INTEGER NOT NULL DEFAULT 0,
  strLocationPurchased TEXT NOT NULL DEFAULT '',
  datDatePurchased DATE REAL NOT NULL DEFAULT 0,
  curCost CURRENCY INTEGER NOT NULL DEFAULT 0,
  strStudio TEXT NOT NULL DEFAULT '',
  strDirector TEXT NOT NULL DEFAULT '',
  blnWidescreen BOOLEAN NOT NULL DEFAULT 0,
  blnFullFrame BOOLEAN NOT NULL DEFAULT 0,
  blnPanScan BOOLEAN NOT NULL DEFAULT 0,
  bln169 BOOLEAN NOT NULL DEFAULT 0,
  dblRatio DOUBLE NOT NULL DEFAULT 0,
  intRunningTime SMALLINT NOT NULL DEFAULT 0,
  blnNTSCPAL BOOLEAN NOT NULL DEFAULT 0,
  blnEnglish BOOLEAN NOT NULL DEFAULT 0,
  blnFrench BOOLEAN NOT NULL DEFAULT 0,
  blnGerman BOOLEAN NOT NULL DEFAULT 0,
  blnSpanish BOOLEAN NOT NULL DEFAULT 0,
  blnPortugese BOOLEAN NOT NULL DEFAULT 0,
  blnJapanese BOOLEAN NOT NULL DEFAULT 0,
  blnChinese BOOLEAN NOT NULL DEFAULT 0,
  blnSubtitleOther BOOLEAN NOT NULL DEFAULT 0,
  blnStereo BOOLEAN NOT NULL DEFAULT 0,
  blnDolbySurround BOOLEAN NOT NULL DEFAULT 0,
  blnDolbyProLogic BOOLEAN NOT NULL DEFAULT 0,
  blnDD51 BOOLEAN NOT NULL DEFAULT 0,
  blnDDEx BOOLEAN NOT NULL DEFAULT 0,
  blnDTS BOOLEAN NOT NULL DEFAULT 0,
  blnSDDS BOOLEAN NOT NULL DEFAULT 0,
  blnAudioOther BOOLEAN NOT NULL DEFAULT 0,
  blnSceneAccess BOOLEAN NOT NULL DEFAULT 0,
  blnAnimatedMenus BOOLEAN NOT NULL DEFAULT 0,
  blnMakingOf BOOLEAN NOT NULL DEFAULT 0,
  blnCommentary BOOLEAN NOT NULL DEFAULT 0,
  blnDeletedScenes BOOLEAN NOT NULL DEFAULT 0,
  blnTheatricalTrailer BOOLEAN NOT NULL DEFAULT 0,
  blnStarBios BOOLEAN NOT NULL DEFAULT 0,
  blnDVDRom BOOLEAN NOT NULL DEFAULT 0,
  bytDiscFormat TINYINT NOT NULL DEFAULT 0,
  binFrontImage BLOB,
  binBackImage BLOB,
  memSummary LONGTEXT,
  strDiscID TEXT NOT NULL DEFAULT ''
);
CREATE INDEX idxDiscsID ON Discs (lngID, strTitle);
CREATE INDEX idxDiscsTitle ON Discs (strTitle);
CREATE INDEX idxDiscsGenre ON Discs (lngGenre, strTitle);
CREATE INDEX idxDiscsRegion ON Discs (lngRegion, strTitle);
CREATE INDEX idxDiscsRating ON Discs (lngRating, strTitle);
CREATE TABLE Genres (lngGenre INTEGER PRIMARY KEY, strGenre TEXT NOT NULL);
CREATE TABLE Regions (lngRegion INTEGER PRIMARY KEY, strRegion TEXT NOT NULL);
CREATE TABLE Ratings (lngRating INTEGER PRIMARY KEY, strRating TEXT NOT NULL);
CREATE TABLE `Case Types` (lngCaseType INTEGER PRIMARY KEY, strCaseType TEXT NOT NULL);
CREATE TABLE `Current Locations` (lngCurrentLocation INTEGER PRIMARY KEY, strCurrentLocation TEXT NOT NULL);
)sql") + QString::fromUtf8(kDetailsIndexSql) +
           QLatin1Char(';') + QString::fromUtf8(kDiscIdentityIndexSql) + QLatin1Char(';') +
           QString::fromUtf8(kStatsIndexesSql);
}

namespace {
// The layout of version 1, written as one transaction with its version number.
// The file is made through a handle of its own (a Connection never creates
// one), so the script carries its own transaction.
QString firstVersionSql() {
    // sqlite3_exec runs the statements in order and stops at the first failure, so on failure
    // neither COMMIT nor the version number is reached.
    return QStringLiteral("BEGIN;") + collectionSchemaSql() +
           QStringLiteral("PRAGMA user_version=1;COMMIT;");
}

// The layout of version 1 in a file that is missing or empty, then the migrations.
void layOutFile(const QString& path) {
    sqlite3* db = nullptr;
    // CREATE makes the file when it is missing, and an empty file opens as an empty database.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* error = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, firstVersionSql().toUtf8().constData(), nullptr, nullptr, &error);
    // The message is read before the handle closes, since sqlite3_errmsg needs the handle; a
    // failed open leaves no exec error, so the handle's own message is used.
    const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    // Closing with the transaction still open rolls it back, so a failed script leaves none of the
    // layout behind.
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK)
        throw DbError(
            QCoreApplication::translate("Schema", "Could not create '%1': %2").arg(path, message));
    // Only now is the file a version 1 database, which a Connection can open and upgradeSchema can
    // migrate.
    Connection connection;
    connection.open(path);
    upgradeSchema(connection);
}
} // namespace

void createCollectionFile(const QString& path) {
    // An existing path is refused, so no file there is overwritten.
    if (QFileInfo::exists(path))
        throw DbError(QCoreApplication::translate("Schema", "'%1' already exists.").arg(path));
    layOutFile(path);
}

void layOutNewCollection(const QString& emptyFile) {
    // QFileInfo reports size 0 for a missing file as well, so a path with no file passes and
    // layOutFile creates it.
    if (QFileInfo(emptyFile).size() != 0)
        throw DbError(QCoreApplication::translate("Schema", "'%1' already exists.").arg(emptyFile));
    layOutFile(emptyFile);
    // A fresh connection, opened after layOutFile's own has closed, fills the lookup tables once
    // the migrations have run.
    Connection connection;
    connection.open(emptyFile);
    addSuppliedLookups(connection);
}
