// The find text's words against a small collection: folding, fields, years,
// and the index kept current as the program writes.
#include "Collection.h"
#include "Connection.h"
#include "DateValue.h"
#include "FindFilter.h"
#include "FindIndex.h"
#include "FoldedText.h"
#include "Schema.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <sqlite3.h>

namespace {
// Turns a year into the date value stored in datMovieYear and datDatePurchased, always 1 June of
// that year at midnight, so the year: and bought: rows below compare against values built the same
// way.
double yearValue(int year) {
    return dateValueFromDateTime(QDateTime(QDate(year, 6, 1), QTime(0, 0)));
}

// The program's own writes reach the index through the collection's
// announcements: a statement outside a transaction once the event loop turns.
struct SmallCollection {
    // Declared first, so it is built before the collection and destroyed after it, and the file
    // outlives the open collection.
    QTemporaryDir dir;
    Collection collection;
    // Bound when the object is built, after collection, because members are initialised in
    // declaration order.
    Connection& connection = collection.connection();

    // Builds four discs whose gaps the expected lists rely on: Heat has location 0 and year 0 and
    // a case type naming no row, while Scott Pilgrim has no case type, review or purchase date.
    SmallCollection() {
        const QString path = dir.filePath(QStringLiteral("Reelbox.mdb"));
        createCollectionFile(path);
        collection.open(path);
        // Category ids here are the numbers passed to add as genre, region, rating and location.
        connection.execute(QStringLiteral(
            "INSERT INTO Genres VALUES (1,'Science Fiction'),(2,'Comedy'),(3,'Drama');"
            "INSERT INTO Regions VALUES (1,'Region 1'),(2,'Region 2');"
            "INSERT INTO Ratings VALUES (1,'PG'),(2,'R');"
            "INSERT INTO `Current Locations` VALUES (1,'Shelf'),(2,'Lent Out');"));
        // Genre Science Fiction, region 2, rating R, location Shelf, so genre:fiction, rating:pg
        // and location:"shelf" can be traced against it.
        add(1, "Alien", "Ridley Scott", "20th Century Fox", "Virgin Megastore", "In space", 1, 2, 2,
            1, 1979);
        // Drama, PG, Lent Out and an empty summary; its accents are only ever typed folded or in
        // capitals in the rows below.
        add(2, "Émile et les Étoiles", "Élise Durand", "Gaumont", "Fnac", "", 3, 2, 1, 2, 1975);
        // Comedy, region 1, PG, Shelf, which makes region:1 and rating:pg each find it beside
        // another disc.
        add(3, "Scott Pilgrim", "Edgar Wright", "Universal", "Amazon", "A bass player fights", 2, 1,
            1, 1, 2010);
        // Location 0 and year 0 leave both unset, and "Scott's Video" makes a plain "scott" find
        // Heat through the place it was bought.
        add(4, "Heat", "Michael Mann", "Warner", "Scott's Video", "Heists in LA", 3, 1, 2, 0, 0);
        // Case types (Heat's id names no row), reviews and years of purchase.
        connection.execute(QStringLiteral(
            "INSERT INTO `Case Types` VALUES (1,'Keep Case'),(2,'Snapper');"
            "UPDATE Discs SET lngCaseType=1,bytUserReview=5,datDatePurchased=%1 WHERE lngID=1;"
            "UPDATE Discs SET lngCaseType=2,bytUserReview=3,datDatePurchased=%2 WHERE lngID=2;"
            "UPDATE Discs SET lngCaseType=9,bytUserReview=4,datDatePurchased=%3 WHERE lngID=4;")
                               .arg(yearValue(2019))
                               .arg(yearValue(2005))
                               .arg(yearValue(2020)));
        // Disc 1 is out on loan past its due date, disc 2 is out with no due date, disc 3's loan
        // is returned, and disc 4 is wished for; the lent:, overdue:, borrower: and wanted: rows
        // expect exactly these.
        connection.execute(QStringLiteral(
            "INSERT INTO Loans (lngID,strBorrower,datLent,datDue) VALUES "
            "(1,'Zoë Ann','1999-12-01','2000-01-01'),(2,'Bob','2026-12-01','');"
            "INSERT INTO Loans (lngID,strBorrower,datLent,datReturned) VALUES "
            "(3,'Carl','2001-01-01','2001-02-01');"
            "INSERT INTO Wishes VALUES (4);"));
    }
    // Inserts one disc through a prepared statement, with categories given as ids and year 0
    // meaning unset.
    void add(qint32 id, const char* title, const char* director, const char* studio,
             const char* bought, const char* summary, int genre, int region, int rating,
             int location, int year) {
        sqlite3_stmt* stmt = connection.prepare(QStringLiteral(
            "INSERT INTO Discs (lngID,strTitle,strDirector,strStudio,strLocationPurchased,"
            "memSummary,lngGenre,lngRegion,lngRating,lngCurrentLocation,datMovieYear)"
            " VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
        // The order must follow the column list of the insert; a year of 0 is stored as 0.0 rather
        // than yearValue(0).
        const QVariantList values{id,
                                  QString::fromUtf8(title),
                                  QString::fromUtf8(director),
                                  QString::fromUtf8(studio),
                                  QString::fromUtf8(bought),
                                  QString::fromUtf8(summary),
                                  genre,
                                  region,
                                  rating,
                                  location,
                                  year ? yearValue(year) : 0.0};
        // SQLite numbers parameters from 1, hence i + 1.
        for (int i = 0; i < values.size(); ++i)
            Connection::bind(stmt, i + 1, values[i]);
        // One step runs the insert; the statement is finalized right after, so each call prepares
        // its own.
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }
};

// A language whose field words are these (a translation as a .qm file gives them).
class FieldWords : public QTranslator {
public:
    // Answers only in the FindQuery context and only for the five listed words; any other lookup
    // gets an empty string, which Qt treats as untranslated, so English stays in force.
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const QHash<QByteArray, QString> words{
            {"title", QStringLiteral("titre")},
            {"year", QStringLiteral("année")},
            {"director", QStringLiteral("réalisateur")},
            // Another field's English word: the English meaning wins.
            {"studio", QStringLiteral("title")},
            {"none", QStringLiteral("aucun")}};
        // words.value gives an empty QString for a source word not in the table, such as "genre".
        return qstrcmp(context, "FindQuery") == 0 ? words.value(source) : QString();
    }
    // With no .qm file loaded a translator reports itself empty; saying false lets the install in
    // the test succeed, which it checks.
    bool isEmpty() const override { return false; }
};

// Refreshes the index before every match, so writes are read even without the event loop turning;
// ids come back in the order match gives positions, which the expected ascending lists rely on.
QList<qint32> found(FindIndex& index, const QString& text) {
    index.refresh();
    QList<qint32> ids;
    for (int position : index.match(FindQuery::parse(text)))
        ids << index.entry(position).id;
    return ids;
}
} // namespace

class FindIndexTest : public QObject {
    Q_OBJECT
private slots:
    // One collection shared by the data-driven tests, which only read; tests that write build
    // their own.
    void initTestCase() { m_shared = std::make_unique<SmallCollection>(); }
    void folds_data();
    void folds();
    void finds_data();
    void finds();
    void fieldWordsOfTheInstalledLanguage_data();
    void fieldWordsOfTheInstalledLanguage();
    void keepsUpWithTheProgramsWrites();
    void writesWhileReadingInTheBackground();
    void readsAnotherProgramsWritesAnew();
    void filterKeepsWhatItFoundUntilTheTextChanges();

private:
    std::unique_ptr<SmallCollection> m_shared;
};

void FindIndexTest::folds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("accents and case") << "ÉMILE Élan"
                                      << "emile elan";
    QTest::newRow("ascii") << "Alien 3"
                           << "alien 3";
    // Expects ç, ñ and ó to lose their marks while Ø is only lowered to ø.
    QTest::newRow("ç, ñ, ø keeps its letter") << "Çañón Ø"
                                              << "canon ø";
}

// Folding a QString and folding raw UTF-8 with an explicit length must give the same result.
void FindIndexTest::folds() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(QString::fromStdString(foldedText(text)), folded);
    // Kept in a named variable so constData stays valid for the call.
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(QString::fromStdString(foldedUtf8(utf8.constData(), utf8.size())), folded);
}

void FindIndexTest::finds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint32>>("ids");
    QTest::newRow("accent typed without it") << "emile" << QList<qint32>{2};
    QTest::newRow("accent typed with it, capitals") << "ÉTOILES" << QList<qint32>{2};
    // Every word must match somewhere in the same disc: scott in Alien's director and alien in its
    // title, so only disc 1.
    QTest::newRow("words in any order, across fields") << "scott alien" << QList<qint32>{1};
    // Scott is in disc 1's director, disc 3's title and disc 4's place of purchase.
    QTest::newRow("a word in several fields") << "scott" << QList<qint32>{1, 3, 4};
    QTest::newRow("summary") << "heists" << QList<qint32>{4};
    QTest::newRow("studio and location purchased") << "gaumont fnac" << QList<qint32>{2};
    // Fields are not joined, so a word made of the end of one and the start of the next finds
    // nothing.
    QTest::newRow("no word spans two fields") << "alienridley" << QList<qint32>{};
    QTest::newRow("title: only the title") << "title:scott" << QList<qint32>{3};
    QTest::newRow("director:") << "director:scott" << QList<qint32>{1};
    // Both the field word and its value fold case, and WAR matches the start of Warner.
    QTest::newRow("studio:") << "Studio:WAR" << QList<qint32>{4};
    QTest::newRow("genre: part of the name") << "genre:fiction" << QList<qint32>{1};
    // The value matches part of the region name, so "1" finds the two discs in Region 1.
    QTest::newRow("region:") << "region:1" << QList<qint32>{3, 4};
    QTest::newRow("rating:") << "rating:pg" << QList<qint32>{2, 3};
    QTest::newRow("location: current or purchased") << "location:lent" << QList<qint32>{2};
    QTest::newRow("location: purchased") << "location:amazon" << QList<qint32>{3};
    QTest::newRow("year:") << "year:1979" << QList<qint32>{1};
    // Inclusive range: 1975 and 1979 fall inside, while Heat's unset year never does.
    QTest::newRow("year range, unset year never") << "year:1970-1979" << QList<qint32>{1, 2};
    // A backwards range is taken as plain text, which no field holds.
    QTest::newRow("year range backwards is text") << "year:1979-1970" << QList<qint32>{};
    QTest::newRow("year not a year is text") << "year:abc" << QList<qint32>{};
    QTest::newRow("field word and plain word") << "genre:drama heat" << QList<qint32>{4};
    // Matches only Heat, since the word with its apostrophe appears only in "Scott's Video".
    QTest::newRow("unknown field is plain text") << "scott's" << QList<qint32>{4};
    QTest::newRow("unknown field word") << "cast:alien" << QList<qint32>{};
    // A field word with nothing after it adds no condition, leaving alien alone.
    QTest::newRow("field word without a value asks nothing") << "alien title:" << QList<qint32>{1};
    QTest::newRow("blanks around") << "  heat   " << QList<qint32>{4};
    QTest::newRow("a phrase in quotes") << "\"scott pilgrim\"" << QList<qint32>{3};
    QTest::newRow("quotes keep words apart") << "\"pilgrim scott\"" << QList<qint32>{};
    // An unclosed quote runs to the end of the text, and its last word may be the start of a title
    // word.
    QTest::newRow("a quote still open") << "title:\"scott pil" << QList<qint32>{3};
    QTest::newRow("case:") << "case:keep" << QList<qint32>{1};
    // In quotes a category value must equal the whole name, so "fiction" misses "Science Fiction".
    QTest::newRow("category in quotes: the whole name") << "genre:\"fiction\"" << QList<qint32>{};
    QTest::newRow("category in quotes, with blanks")
        << "genre:\"Science Fiction\"" << QList<qint32>{1};
    QTest::newRow("case in quotes") << "case:\"snapper\"" << QList<qint32>{2};
    QTest::newRow("location in quotes: the current one only")
        << "location:\"shelf\"" << QList<qint32>{1, 3};
    // Disc 3 has no case type and Heat's 9 names no row; both count as none.
    QTest::newRow("none: unset or naming no row") << "case:none" << QList<qint32>{3, 4};
    QTest::newRow("location:none") << "location:none" << QList<qint32>{4};
    QTest::newRow("genre:none, every genre set") << "genre:NONE" << QList<qint32>{};
    // Quoted, none is a category name rather than the unset word, and no genre is called that.
    QTest::newRow("a category named none in quotes") << "genre:\"none\"" << QList<qint32>{};
    QTest::newRow("review:") << "review:4" << QList<qint32>{4};
    // Reviews 5, 3 and 4 fall inside 3 to 5; disc 3 has none.
    QTest::newRow("review range") << "review:3-5" << QList<qint32>{1, 2, 4};
    QTest::newRow("review:0, none given") << "review:0" << QList<qint32>{3};
    // Reviews run from 0 to 5, so 6 is taken as text.
    QTest::newRow("review beyond five stars is text") << "review:6" << QList<qint32>{};
    QTest::newRow("bought:") << "bought:2019" << QList<qint32>{1};
    // Although the range starts at 0, disc 3's unset date is not inside it.
    QTest::newRow("bought range, unset date never")
        << "bought:0-2020" << QList<qint32>{1, 2, 4};
    QTest::newRow("lent:yes") << "lent:yes" << QList<qint32>{1, 2};
    // Disc 3's loan was returned and Heat was never lent.
    QTest::newRow("lent:no, a returned loan is home") << "LENT:No" << QList<qint32>{3, 4};
    QTest::newRow("borrower: folded, part of the name") << "borrower:zoe" << QList<qint32>{1};
    // Only loans still out are searched for borrowers, and Carl's was returned.
    QTest::newRow("borrower: past loans are not asked") << "borrower:carl" << QList<qint32>{};
    QTest::newRow("overdue:yes") << "overdue:yes" << QList<qint32>{1};
    // Disc 2 has no due date, so it is never overdue.
    QTest::newRow("overdue:no, no due date never is") << "overdue:no" << QList<qint32>{2, 3, 4};
    QTest::newRow("wanted:yes") << "wanted:yes" << QList<qint32>{4};
    QTest::newRow("wanted:no") << "wanted:no" << QList<qint32>{1, 2, 3};
    QTest::newRow("lent: neither yes nor no is text") << "lent:maybe" << QList<qint32>{};
    QTest::newRow("lent: with another field") << "lent:yes genre:drama" << QList<qint32>{2};
}

// A fresh index per row, attached to the shared collection; found refreshes it before matching.
void FindIndexTest::finds() {
    QFETCH(QString, text);
    QFETCH(QList<qint32>, ids);
    FindIndex index;
    index.attach(&m_shared->collection);
    QCOMPARE(found(index, text), ids);
}

void FindIndexTest::fieldWordsOfTheInstalledLanguage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint32>>("ids");
    QTest::newRow("translated word") << "titre:scott" << QList<qint32>{3};
    QTest::newRow("capitals, accent typed without it") << "ANNEE:1979" << QList<qint32>{1};
    QTest::newRow("accent typed with it") << "réalisateur:scott" << QList<qint32>{1};
    QTest::newRow("English words still work") << "director:scott" << QList<qint32>{1};
    // "title" is also what FieldWords gives for studio, yet the test expects the English field,
    // disc 3.
    QTest::newRow("English wins over a translation") << "title:scott" << QList<qint32>{3};
    QTest::newRow("untranslated word in English only") << "genre:drama" << QList<qint32>{2, 4};
    QTest::newRow("translated none") << "case:aucun" << QList<qint32>{3, 4};
    QTest::newRow("English none still works") << "case:none" << QList<qint32>{3, 4};
}

// The translator is removed before comparing, because a failing QCOMPARE returns at once and would
// leave it installed for later tests.
void FindIndexTest::fieldWordsOfTheInstalledLanguage() {
    QFETCH(QString, text);
    QFETCH(QList<qint32>, ids);
    FieldWords language;
    QVERIFY(QCoreApplication::installTranslator(&language));
    FindIndex index;
    index.attach(&m_shared->collection);
    const QList<qint32> foundIds = found(index, text);
    QCoreApplication::removeTranslator(&language);
    QCOMPARE(foundIds, ids);
    // The same index, asked again once the translator is gone, is expected no longer to take titre
    // as a field word.
    QCOMPARE(found(index, QStringLiteral("titre:scott")), QList<qint32>{});
}

// Uses its own collection because it writes: Heat becomes Aliens, Alien is deleted and Alien 3 is
// added, so alien finds 4 and 9 and the count is 4 - 1 + 1.
void FindIndexTest::keepsUpWithTheProgramsWrites() {
    SmallCollection collection;
    FindIndex index;
    index.attach(&collection.collection);
    QCOMPARE(found(index, "alien"), QList<qint32>{1});
    collection.connection.execute("UPDATE Discs SET strTitle='Aliens' WHERE lngID=4");
    collection.connection.execute("DELETE FROM Discs WHERE lngID=1");
    collection.add(9, "Alien 3", "David Fincher", "", "", "", 0, 0, 0, 0, 0);
    // Lets the collection's announcements of these writes reach the index.
    QCoreApplication::processEvents();
    QCOMPARE(found(index, "alien"), (QList<qint32>{4, 9}));
    QCOMPARE(index.discCount(), 4);
}

// Writes while the index reads in the background; the expected count of 3 shows the delete is not
// lost to the read under way.
void FindIndexTest::writesWhileReadingInTheBackground() {
    SmallCollection collection;
    FindIndex index;
    index.attach(&collection.collection);
    index.startReading();
    collection.connection.execute("UPDATE Discs SET strTitle='Aliens' WHERE lngID=4");
    collection.connection.execute("DELETE FROM Discs WHERE lngID=1");
    QCoreApplication::processEvents();
    QCOMPARE(found(index, "alien"), QList<qint32>{4});
    QCOMPARE(index.discCount(), 3);
}

// A second Connection writes past the collection, so no announcement comes; only found's refresh
// can notice "Heat 2".
void FindIndexTest::readsAnotherProgramsWritesAnew() {
    SmallCollection collection;
    FindIndex index;
    index.attach(&collection.collection);
    QCOMPARE(found(index, "heat"), QList<qint32>{4});
    Connection other;
    other.open(collection.connection.path());
    other.execute("UPDATE Discs SET strTitle='Heat 2' WHERE lngID=3");
    QCOMPARE(found(index, "heat"), (QList<qint32>{3, 4}));
}

// Trace: empty text shows all; "sco" finds 1, 3 and 4; after disc 4 stops holding scott it stays
// shown until the text changes, and "scott " then drops it.
void FindIndexTest::filterKeepsWhatItFoundUntilTheTextChanges() {
    SmallCollection collection;
    FindFilter filter;
    filter.setCollection(&collection.collection);
    QVERIFY(!filter.isActive());
    QVERIFY(filter.shows(1));
    filter.setText("sco");
    QVERIFY(filter.isActive());
    QCOMPARE(filter.shownCount(), 3);
    filter.setText("scott");
    QVERIFY(filter.shows(1) && filter.shows(3) && filter.shows(4) && !filter.shows(2));
    collection.connection.execute("UPDATE Discs SET strTitle='Heat',strLocationPurchased='' "
                                  "WHERE lngID=4");
    QCoreApplication::processEvents();
    QVERIFY(filter.shows(4));
    // The trailing blank alone counts as a change of text and makes the filter look again.
    filter.setText("scott ");
    QVERIFY(!filter.shows(4));
    // Narrowed from the previous matches, an edit since is still seen.
    collection.connection.execute("UPDATE Discs SET strTitle='Great Scott' WHERE lngID=2");
    QCoreApplication::processEvents();
    filter.setText("scott gr");
    QVERIFY(filter.shows(2) && !filter.shows(1));
    // Empty text turns the filter off, and every disc is shown again.
    filter.setText("");
    QVERIFY(!filter.isActive() && filter.shows(2));
}

QTEST_GUILESS_MAIN(FindIndexTest)
#include "tst_findindex.moc"
