// An older Reelbox collection's Discs rows brought in whole: every column
// to itself, lookup ids through their names, pictures out of OLE wrappers.
#include "Connection.h"
#include "ImportLookups.h"
#include "ImportPreview.h"
#include "ImportWriter.h"
#include "Schema.h"
#include "WholeCollectionMapping.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {
using Type = ImportValueType;

// Builds an 8×8 solid image and encodes it as JPEG in memory. The bytes only need to be a real
// JPEG so that the stored picture can be compared byte for byte with them at the end of the import
// test.
QByteArray smallJpeg() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Runs one query and returns the first column of its first row. It returns an invalid QVariant
// when the query yields no row, so a missing row fails the caller's comparison instead of reading
// garbage.
QVariant scalar(Connection& connection, const QString& sql) {
    sqlite3_stmt* statement = connection.prepare(sql);
    StatementReset reset(statement);
    return sqlite3_step(statement) == SQLITE_ROW ? Connection::columnValue(statement, 0)
                                                 : QVariant();
}
} // namespace

class WholeCollectionTest : public QObject {
    Q_OBJECT

private slots:
    void mappingKeepsTheCollectionsColumns();
    void rowsKeepEveryFieldWithLookupsByName();
};

// A known column name maps to itself and an unknown one maps to an empty string in the same
// position. "Extra" becomes "" here, so the mapping's indexes still line up with the source
// columns.
void WholeCollectionTest::mappingKeepsTheCollectionsColumns() {
    QCOMPARE(wholeCollectionMapping({"lngID", "strTitle", "Extra", "memSummary", "binBackImage"}),
             (QStringList{"lngID", "strTitle", "", "memSummary", "binBackImage"}));
}

void WholeCollectionTest::rowsKeepEveryFieldWithLookupsByName() {
    QTemporaryDir folder;
    const QString path = folder.filePath("Reelbox.mdb");
    createCollectionFile(path);
    Connection connection;
    connection.open(path);
    // The target collection knows only genre 1, 'Action'; the source's ids must be translated into
    // this numbering through the genre names.
    connection.execute("INSERT INTO Genres VALUES (1, 'Action')");

    const QStringList columns = {"lngID",   "strTitle",      "lngGenre",
                                 "curCost", "binFrontImage", "memSummary"};
    const QVector<Type> types = {Type::Integer,  Type::Text,   Type::Integer,
                                 Type::Currency, Type::Binary, Type::Text};
    ConversionContext context;
    context.lookups = collectionLookups(connection);
    // The source numbers its genres differently: 7 means Action and 8 means Western. Heat's 7 goes
    // through the name Action to the target's id 1, as checked below. Rio Bravo's 8 names Western,
    // which the target lacks; the join below can find Western only if the import gave it a Genres
    // row.
    context.sourceLookupNames.insert("lngGenre", {{7, "Action"}, {8, "Western"}});
    const QByteArray jpeg = smallJpeg();
    // The first row fills every column, with the picture behind wrapper bytes. The second leaves
    // cost, picture and summary null, so a missing value must not stop the row being written.
    const QVector<QVariantList> source = {
        {qint64(7), "Heat", qint64(7), qint64(99900), QByteArray("PBrush\0hdr", 10) + jpeg,
         "Robbery"},
        {qint64(9), "Rio Bravo", qint64(8), QVariant(), QVariant(), QVariant()},
    };
    QVector<ImportRow> rows;
    // The row number is taken before the append, so the rows are numbered 1 and 2.
    for (const QVariantList& values : source)
        rows.append({int(rows.size()) + 1,
                     previewRow(values, types, wholeCollectionMapping(columns), context)});
    ImportRowList list(rows);
    const ImportResult result = writeImport(connection, list, ImportOptions());
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.imported, 2);

    QCOMPARE(scalar(connection, "SELECT lngGenre FROM Discs WHERE strTitle='Heat'").toInt(), 1);
    QCOMPARE(scalar(connection, "SELECT strGenre FROM Genres JOIN Discs USING (lngGenre) "
                                "WHERE strTitle='Rio Bravo'")
                 .toString(),
             QStringLiteral("Western"));
    // The currency value arrives as the integer 99900 and is stored unchanged.
    QCOMPARE(scalar(connection, "SELECT curCost FROM Discs WHERE strTitle='Heat'").toLongLong(),
             99900);
    QCOMPARE(scalar(connection, "SELECT memSummary FROM Discs WHERE strTitle='Heat'").toString(),
             QStringLiteral("Robbery"));
    // Only the JPEG bytes remain: the wrapper bytes in front of them were dropped on import.
    QCOMPARE(
        scalar(connection, "SELECT binFrontImage FROM Discs WHERE strTitle='Heat'").toByteArray(),
        jpeg);
}

QTEST_GUILESS_MAIN(WholeCollectionTest)
#include "tst_wholecollection.moc"
