// The import writer against a real collection file, checked through a
// second connection of the test's own.
#include "Connection.h"
#include "DateValue.h"
#include "ImportWriter.h"
#include "Schema.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sqlite3.h>

namespace {
using Outcome = ImportResult::Outcome;
using Duplicates = ImportOptions::Duplicates;

// A second connection to the collection file: what another program sees.
class Reader {
public:
    explicit Reader(const QString& path) {
        // A handle of its own, separate from m_connection, so it sees only what the writer has
        // committed; the open's result is not checked.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~Reader() { sqlite3_close_v2(m_db); }
    void exec(const QString& sql) {
        // Each statement must succeed, checked by QCOMPARE inside the helper.
        QCOMPARE(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr),
                 SQLITE_OK);
    }
    QVariantList rows(const QString& sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        QVariantList values;
        // Every row is flattened into one list, column after column, so two columns over three
        // rows give six values; a statement that fails to prepare leaves stmt null and gives an
        // empty list.
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                values.append(Connection::columnValue(stmt, i));
        sqlite3_finalize(stmt);
        return values;
    }
    // The first value of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString& sql) { return rows(sql).value(0); }
    // Every row of every table.
    QByteArray digest() {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Each value adds its text and its bytes followed by a 0x1F separator, table by table in
        // rowid order, so a change to any row of the six tables changes the digest.
        for (const char* table :
             {"Discs", "Genres", "Regions", "Ratings", "\"Case Types\"", "\"Current Locations\""})
            for (const QVariant& value :
                 rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
                hash.addData(value.toString().toUtf8() + value.toByteArray() + '\x1f');
        return hash.result();
    }

private:
    sqlite3* m_db = nullptr;
};

// Gives a fixed number of rows made by a function, then fails or ends.
class MadeRows : public ImportRowSource {
public:
    MadeRows(int count, std::function<ImportRow(int)> make, QString error = QString())
        : m_count(count), m_make(std::move(make)), m_error(std::move(error)) {}
    bool next(ImportRow& row) override {
        if (m_done >= m_count)
            return false;
        row = m_make(++m_done);
        return true;
    }
    // The error appears only once every row has been given, so a failing source looks like one
    // that breaks after its last row.
    QString errorString() const override { return m_done >= m_count ? m_error : QString(); }

private:
    int m_count;
    std::function<ImportRow(int)> m_make;
    QString m_error;
    int m_done = 0;
};

quint32 fileChangeCounter(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Reads the big-endian 32-bit file change counter at offset 24 of the SQLite header; these
    // tests take an unchanged value as proof that nothing was committed and a rise of one as a
    // single commit.
    return qFromBigEndian<quint32>(file.read(28).constData() + 24);
}
} // namespace

class TestImportWriter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyFieldTypeIsStored();
    void lookupNamesAreMatchedOrAdded_data();
    void lookupNamesAreMatchedOrAdded();
    void duplicates_data();
    void duplicates();
    void unreadableValuesAreLeftEmpty();
    void cancelOrFailureLeavesTheRowsUnchanged_data();
    void cancelOrFailureLeavesTheRowsUnchanged();
    void thousandRowsAreOneTransaction();

private:
    // A row as a catalogue gives it: source texts under Discs columns.
    ImportRow row(int line, const QStringList& columns, const QStringList& texts) {
        const QVariantList values(texts.cbegin(), texts.cend());
        // Texts become values and pass through previewRow with the test's context, so lookups and
        // the C locale apply as in a real import.
        return {line, previewRow(values, {}, columns, m_context)};
    }
    ImportRow titled(int line, const QString& title, const QString& year = QString()) {
        return row(line, {"strTitle", "datMovieYear"}, {title, year});
    }
    ImportResult write(QVector<ImportRow> rows, const ImportOptions& options = {}) {
        // The rows are wrapped in an ImportRowList and written through m_connection without a
        // progress function.
        ImportRowList source(std::move(rows));
        return writeImport(m_connection, source, options);
    }

    QTemporaryDir m_dir;
    QString m_path;
    Connection m_connection;
    ConversionContext m_context;
    std::unique_ptr<Reader> m_reader;
};

void TestImportWriter::init() {
    // Each data row gets a file of its own named after its tag, with spaces replaced by "-", and
    // any file left by an earlier run is removed before a fresh collection is created.
    m_path = m_dir.filePath(
        QStringLiteral("Reelbox-%1.mdb").arg(QTest::currentDataTag()).replace(' ', '-'));
    QFile::remove(m_path);
    createCollectionFile(m_path);
    m_reader = std::make_unique<Reader>(m_path);
    // Seeds every lookup table and two discs, Amélie and Alien, which take lngID 1 and 2, so rows
    // written by the tests start at lngID 3.
    m_reader->exec(
        "INSERT INTO Genres VALUES (1, 'Action'), (2, 'Comedy');"
        "INSERT INTO Regions VALUES (1, 'Region 1'), (2, 'Region 2 (Europe)');"
        "INSERT INTO Ratings VALUES (1, 'PG'), (3, 'R');"
        "INSERT INTO \"Case Types\" VALUES (1, 'Keep Case');"
        "INSERT INTO \"Current Locations\" VALUES (1, 'Shelf');"
        "INSERT INTO Discs (strTitle, datMovieYear) VALUES ('Amélie', 36892), ('Alien', 0)");
    // The writer's connection is opened after seeding and the lookups are read through it, so the
    // context knows the seeded names.
    m_connection.open(m_path);
    m_context = ConversionContext();
    // The C locale makes 12.99 and 1.85 parse with a dot as the decimal separator.
    m_context.locale = QLocale::c();
    m_context.pictureFolder = m_dir.path();
    m_context.lookups = collectionLookups(m_connection);
}

void TestImportWriter::cleanup() {
    m_connection.close();
    m_reader.reset();
}

// One-line texts are stored without the blanks around them, as typed ones are.
void TestImportWriter::everyFieldTypeIsStored() {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The cover is a PNG beside the collection, named relatively; once stored it must come back as
    // a 40 x 30 JPEG.
    QVERIFY(picture.save(m_dir.filePath("cover.png")));
    const ImportResult result =
        write({row(7, {"strTitle",           "lngGenre",
                       "bytUserReview",      "datMovieYear",
                       "datDVDRelease",      "lngRegion",
                       "lngRating",          "lngCaseType",
                       "lngCurrentLocation", "strLocationPurchased",
                       "datDatePurchased",   "curCost",
                       "strStudio",          "strDirector",
                       "blnWidescreen",      "dblRatio",
                       "intRunningTime",     "blnNTSCPAL",
                       "bytDiscFormat",      "binFrontImage",
                       "memSummary"},
                   {" Brazil ",   "comedy",        "4",     "1985",        "2004-05-31", "2",
                    "R",          "Keep Case",     "Shelf", " Corner Shop  ", "2005-01-02", "12.99",
                    "Criterion\t",  "  Terry Gilliam", "yes",   "1.85",        "2:22",       "NTSC",
                    "Dual Layer", "cover.png",     "Ducts."})});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.imported, 1);
    QVERIFY(result.skipped.isEmpty());
    // strTitle is read twice, and blnFullFrame, never given, must read 0.
    const QVariantList stored = m_reader->rows(
        "SELECT strTitle, lngGenre, bytUserReview, datDVDRelease, lngRegion, lngRating, "
        "lngCaseType, "
        "lngCurrentLocation, strLocationPurchased, curCost, strStudio, strDirector, blnWidescreen, "
        "dblRatio, intRunningTime, blnNTSCPAL, bytDiscFormat, memSummary, blnFullFrame, strTitle "
        "FROM Discs WHERE lngID = 3");
    const QVariantList expected = {
        "Brazil",
        2,
        4,
        dateValueFromDateTime(QDateTime(QDate(2004, 5, 31), QTime(0, 0))),
        2,
        3,
        1,
        1,
        "Corner Shop",
        129900,
        "Criterion",
        "Terry Gilliam",
        1,
        1.85,
        142 * 60,
        1,
        1,
        "Ducts.",
        0,
        "Brazil"};
    QCOMPARE(stored.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(stored.at(i).toString(), expected.at(i).toString());
    // Fields given only as a year are checked through yearOfDateValue rather than as an exact
    // stored value.
    QCOMPARE(yearOfDateValue(
                 m_reader->scalar("SELECT datMovieYear FROM Discs WHERE lngID = 3").toDouble()),
             1985);
    QCOMPARE(yearOfDateValue(
                 m_reader->scalar("SELECT datDatePurchased FROM Discs WHERE lngID = 3").toDouble()),
             2005);
    const QByteArray front =
        m_reader->scalar("SELECT binFrontImage FROM Discs WHERE lngID = 3").toByteArray();
    QVERIFY(front.startsWith("\xFF\xD8\xFF"));
    QCOMPARE(QImage::fromData(front).size(), QSize(40, 30));
    // A picture column that is not given stays NULL.
    QVERIFY(m_reader->scalar("SELECT binBackImage IS NULL FROM Discs WHERE lngID = 3").toBool());
}

void TestImportWriter::lookupNamesAreMatchedOrAdded_data() {
    QTest::addColumn<bool>("add");
    QTest::newRow("added") << true;
    QTest::newRow("left unset") << false;
}

void TestImportWriter::lookupNamesAreMatchedOrAdded() {
    QFETCH(bool, add);
    const QStringList columns = {"strTitle", "lngGenre", "lngCurrentLocation"};
    ImportOptions options;
    options.addUnknownLookups = add;
    const ImportResult result =
        write({row(1, columns, {"A", " ACTION ", "Attic"}),
               row(2, columns, {"B", "Western", "attic"}), row(3, columns, {"C", "western", ""})},
              options);
    QVERIFY(result.ok());
    QCOMPARE(result.imported, 3);
    const QVariantList stored = m_reader->rows(
        "SELECT lngGenre, lngCurrentLocation FROM Discs WHERE lngID > 2 ORDER BY lngID");
    const QVariantList expected =
        add ? QVariantList{1, 2, 3, 2, 3, 0} : QVariantList{1, 0, 0, 0, 0, 0};
    QCOMPARE(stored, expected);
    QCOMPARE(m_reader->rows("SELECT strGenre FROM Genres WHERE lngGenre = 3"),
             add ? QVariantList{"Western"} : QVariantList{});
    QCOMPARE(m_reader->scalar("SELECT count(*) FROM \"Current Locations\"").toInt(), add ? 2 : 1);
}

void TestImportWriter::duplicates_data() {
    QTest::addColumn<bool>("add");
    QTest::newRow("skipped") << false;
    QTest::newRow("added") << true;
}

void TestImportWriter::duplicates() {
    QFETCH(bool, add);
    ImportOptions options;
    options.duplicates = add ? Duplicates::Add : Duplicates::Skip;
    const ImportResult result = write({titled(2, "  AMELIE ", "2001"), titled(3, "Amelie", "1990"),
                                       titled(4, "alien", "1979"), titled(5, "Brazil"),
                                       titled(6, "brazil", "1985"), titled(7, "Amélie 2")},
                                      options);
    QVERIFY(result.ok());
    if (add) {
        QCOMPARE(result.imported, 6);
        QVERIFY(result.skipped.isEmpty());
        return;
    }
    QCOMPARE(result.imported, 3);
    QCOMPARE(result.skipped.size(), 3);
    QCOMPARE(result.skipped.at(0).line, 2);
    QCOMPARE(result.skipped.at(1).line, 4);
    QCOMPARE(result.skipped.at(2).line, 6);
    // Each skipped line is reported in file order, and the reason quotes the title as written but
    // trimmed.
    QCOMPARE(result.skipped.at(0).reason,
             QStringLiteral("A DVD titled 'AMELIE' is already in the collection."));
    QCOMPARE(result.skipped.at(2).reason,
             QStringLiteral("A DVD titled 'brazil' is repeated in the file (first on line 5)."));
    // Kept rows are stored in file order with their titles as written.
    QCOMPARE(m_reader->rows("SELECT strTitle FROM Discs WHERE lngID > 2 ORDER BY lngID"),
             (QVariantList{"Amelie", "Brazil", "Amélie 2"}));
}

// Only a row without a title that can be stored is skipped; any other value
// that cannot be read leaves its field unset and is reported.
void TestImportWriter::unreadableValuesAreLeftEmpty() {
    const QStringList columns = {"strTitle", "intRunningTime", "curCost", "lngGenre"};
    const ImportResult result = write(
        {row(2, columns, {"Good", "90", "9.99", "Action"}), row(3, columns, {"", "90", "1", ""}),
         row(4, columns, {"Long", "600", "cheap", "Drama; Comedy"}),
         row(5, {"strStudio"}, {"No title"}), row(6, columns, {QString(150, u'x'), "", "", ""})});
    QVERIFY(result.ok());
    QCOMPARE(result.imported, 2);
    QCOMPARE(result.skipped.size(), 3);
    QCOMPARE(result.skipped.at(0).line, 3);
    QVERIFY(result.skipped.at(0).reason.contains("needs a title"));
    QVERIFY(result.skipped.at(1).reason.contains("needs a title"));
    QVERIFY(result.skipped.at(2).reason.contains("longer than 149"));
    QCOMPARE(m_reader->rows("SELECT strTitle, intRunningTime, curCost, lngGenre FROM Discs "
                            "WHERE lngID > 2 ORDER BY lngID"),
             (QVariantList{"Good", 5400, 99900, 1, "Long", 0, 0, 2}));
    // Each unset field is listed with its line, column and source text, here the running time
    // before the cost.
    QCOMPARE(result.leftEmpty.size(), 2);
    const ValueRemark& time = result.leftEmpty.at(0);
    QCOMPARE(QStringList({QString::number(time.line), time.column, time.text}),
             (QStringList{"4", "intRunningTime", "600"}));
    QVERIFY(time.reason.contains("longer than the longest"));
    QCOMPARE(result.leftEmpty.at(1).column, QStringLiteral("curCost"));
    QCOMPARE(result.leftEmpty.at(1).text, QStringLiteral("cheap"));
    // Using one genre of two is reported as a note rather than as a value left empty.
    QCOMPARE(result.notes.size(), 1);
    QCOMPARE(result.notes.at(0).reason,
             QStringLiteral("Comedy used; Drama left out (a DVD has one genre)."));
}

void TestImportWriter::cancelOrFailureLeavesTheRowsUnchanged_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::newRow("cancel") << "cancel" << int(Outcome::Cancelled);
    QTest::newRow("engine failure") << "trigger" << int(Outcome::Failed);
    QTest::newRow("source failure") << "source" << int(Outcome::Failed);
}

void TestImportWriter::cancelOrFailureLeavesTheRowsUnchanged() {
    QFETCH(QString, fault);
    QFETCH(int, outcome);
    // The trigger aborts the insert of Film 700, before the cancel point, so the engine fails in
    // the middle of the transaction; for every other fault the trigger is dropped at once.
    m_reader->exec("CREATE TRIGGER fault BEFORE INSERT ON Discs WHEN NEW.strTitle = 'Film 700' "
                   "BEGIN SELECT RAISE(ABORT, 'disk on fire'); END");
    if (fault != "trigger")
        m_reader->exec("DROP TRIGGER fault");
    // The digest and the file counter taken now must both be unchanged after the import.
    const QByteArray before = m_reader->digest();
    const quint32 changes = fileChangeCounter(m_path);
    const QStringList columns = {"strTitle", "lngGenre"};
    // 1200 rows each name a new genre; for the source fault the error only appears after all 1200
    // have been read.
    MadeRows source(
        1200,
        [&](int line) {
            return row(line, columns,
                       {QStringLiteral("Film %1").arg(line), QStringLiteral("New %1").arg(line)});
        },
        fault == "source" ? QStringLiteral("Line 1201 of the file 'x.csv' has 9 fields")
                          : QString());
    int calls = 0;
    const ImportResult result = writeImport(m_connection, source, {}, [&](int done) {
        ++calls;
        // Cancel answers false at the first report of 1000 or more rows done; every other fault
        // lets the import run until it fails.
        return fault != "cancel" || done < 1000;
    });
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.imported, 0);
    if (fault == "trigger")
        QVERIFY(result.error.contains("disk on fire"));
    if (fault == "source")
        QVERIFY(result.error.contains("x.csv"));
    // Progress is reported at least once before each fault strikes.
    QVERIFY(calls >= 1);
    QCOMPARE(m_reader->digest(), before);
    QCOMPARE(fileChangeCounter(m_path), changes);
    // The connection is left usable, outside any transaction.
    QVERIFY(sqlite3_get_autocommit(m_connection.handle()));
}

void TestImportWriter::thousandRowsAreOneTransaction() {
    const quint32 changes = fileChangeCounter(m_path);
    MadeRows source(1000,
                    [&](int line) { return titled(line, QStringLiteral("Film %1").arg(line)); });
    QVector<int> progress;
    QVector<quint32> counters; // nothing reaches the file before the end
    const ImportResult result = writeImport(m_connection, source, {}, [&](int done) {
        progress.append(done);
        counters.append(fileChangeCounter(m_path));
        return true;
    });
    // Progress comes after every 500 rows, and the counter is unchanged at both reports, so
    // nothing is committed before the end.
    QCOMPARE(counters, (QVector<quint32>{changes, changes}));
    QVERIFY(result.ok());
    QCOMPARE(result.imported, 1000);
    QCOMPARE(progress, (QVector<int>{500, 1000}));
    // 1002 includes the two seeded discs; the counter rises by exactly one, a single commit for
    // the whole import.
    QCOMPARE(m_reader->scalar("SELECT count(*) FROM Discs").toInt(), 1002);
    QCOMPARE(fileChangeCounter(m_path), changes + 1);
}

QTEST_GUILESS_MAIN(TestImportWriter)
#include "tst_importwriter.moc"
