/*
 * Tests the Access database reader against sample .mdb and .accdb files: table lists and row
 * counts, column types and typed values, text in many scripts, long text, currency, binary data,
 * pictures inside OLE data, and the errors given for bad, missing or unknown input. Helpers build
 * a path under REELBOX_TEST_DATA and read one table, turning a failed open into an AccessTable
 * that carries only the error, so each test checks error before reading rows. AccessDatabase
 * objects are reused, opened again with another file in the same test.
 */
#include "AccessDatabase.h"
#include "OlePicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Joined to the path by string-literal concatenation, so REELBOX_TEST_DATA must expand to a string
// literal.
QString accessFile(const QString& name) {
    return QStringLiteral(REELBOX_TEST_DATA "/access/") + name;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// On a failed open returns empty columns and rows with the database's error text as the error.
AccessTable readTable(const QString& file, const QString& table) {
    AccessDatabase database;
    if (!database.open(accessFile(file)))
        return {{}, {}, database.errorString()};
    return readAccessTable(database, table);
}

// Returns -1 when no column has that name.
int columnIndex(const AccessTable& table, const QString& name) {
    for (int i = 0; i < table.columns.size(); ++i)
        if (table.columns.at(i).name == name)
            return i;
    return -1;
}
} // namespace

class TestAccessReader : public QObject {
    Q_OBJECT

private slots:
    // Names and counts are sorted before comparing, so the order tables() gives does not matter.
    void tablesAndRowCounts() {
        AccessDatabase database;
        QVERIFY2(database.open(accessFile("mdbreader_test_V2010_ace14.accdb")),
                 qPrintable(database.errorString()));
        QVector<AccessTableInfo> tables = database.tables();
        QStringList names;
        for (const AccessTableInfo& table : tables)
            names << table.name + "=" + QString::number(table.rowCount);
        names.sort();
        QCOMPARE(names, (QStringList{"Table1=2", "Table2=0", "Table3=0", "Table4=0"}));

        QVERIFY(database.open(accessFile("ucanaccess_weirdObjectNames_jet4.mdb")));
        tables = database.tables();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.at(0).name, QStringLiteral("19 MB 01 BEZAHLT ???"));
        // Integers come back as qint64, as in the expected row.
        const AccessTable table = readAccessTable(database, tables.at(0).name);
        QCOMPARE(table.rows, (QVector<QVariantList>{{qint64(1), QStringLiteral("foo")}}));
    }

    void typedValues_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("Jet 3") << "mdbreader_test_V1997_jet3.mdb";
        QTest::newRow("ACE 14") << "mdbreader_test_V2010_ace14.accdb";
    }

    // Rows are sorted by the length of their first text, longest first, so "abcdefg" comes before
    // "a" whatever order the file holds them in.
    void typedValues() {
        QFETCH(QString, file);
        AccessTable table = readTable(file, "Table1");
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        using T = ImportValueType;
        QCOMPARE(table.columns.size(), 9);
        // Expected type of each of the nine columns, in column order.
        const T expected[] = {T::Text,   T::Text, T::Integer,  T::Integer, T::Integer,
                              T::Double, T::Date, T::Currency, T::Boolean};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(table.columns.at(i).type, expected[i]);
        std::sort(table.rows.begin(), table.rows.end(),
                  [](const QVariantList& a, const QVariantList& b) {
                      return a.at(0).toString().size() > b.at(0).toString().size();
                  });
        QCOMPARE(table.rows.size(), 2);
        // 21 September 1974 and 12 December 1981 as day counts from 30 December 1899.
        QCOMPARE(table.rows.at(0),
                 (QVariantList{"abcdefg", "hijklmnop", qint64(2), qint64(222), qint64(333333333),
                               444.555, 27293.0, qint64(35000), true}));
        // The second row is all zero or false apart from its date.
        QCOMPARE(table.rows.at(1), (QVariantList{"a", "b", qint64(0), qint64(0), qint64(0), 0.0,
                                                 29932.0, qint64(0), false}));
    }

    void textInEveryScript() {
        const AccessTable table = readTable("jackcess_testUnicodeCompV2003_jet4.mdb", "Table");
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QStringList texts;
        for (const QVariantList& row : table.rows)
            // The file writes some Greek accents as their compatibility forms (U+1F79).
            texts << row.at(1).toString().normalized(QString::NormalizationForm_C);
        // Eight rows while seven texts are listed; the Latin-1 check below finds its row by
        // suffix.
        QCOMPARE(texts.size(), 8);
        const QStringList expected = {"only ascii chars",
                                      "ääkkösiä",
                                      "Мир",
                                      "ϰαὶ τότ' ἐγὼ Κύϰλωπα",
                                      "漢字仮名交じり文",
                                      QStringLiteral("3L9\u001D52\u0002_AB(¥\u0005!!V"),
                                      "ümlaut"};
        for (const QString& text : expected)
            QVERIFY2(texts.contains(text), qPrintable(text));
        // Every character from 0x20 to 0xFF, 224 in all; some row must end with them.
        const QString latin1 = [] {
            QString all;
            for (char16_t c = 0x20; c <= 0xFF; ++c)
                all += QChar(c);
            return all;
        }();
        QVERIFY(std::any_of(texts.begin(), texts.end(),
                            [&](const QString& text) { return text.endsWith(latin1); }));
    }

    void memoCurrencyAndOle() {
        const AccessTable memo = readTable("mdbreader_longtext_V2016.accdb", "Table1");
        QVERIFY2(memo.error.isEmpty(), qPrintable(memo.error));
        const int memoColumn = columnIndex(memo, "LongText");
        QVERIFY(memoColumn >= 0);
        // Long text must come back whole, all 5000 characters.
        QCOMPARE(memo.rows.at(0).at(memoColumn).toString().size(), 5000);

        const AccessTable money = readTable("mdbreader_currency_V2016.accdb", "Table");
        // Currency comes back as qint64, not as a double.
        QCOMPARE(money.rows.at(0).at(columnIndex(money, "Money")), QVariant(qint64(420000)));

        // The size check makes sure the expected bytes were read before both Jet 3 and Jet 4 files
        // are compared with them.
        const QByteArray expected = fileBytes(accessFile("jackcess_test2BinData.dat"));
        QCOMPARE(expected.size(), 22970);
        for (const QString file :
             {"jackcess_test2V1997_jet3.mdb", "jackcess_test2V2000_jet4.mdb"}) {
            const AccessTable projects = readTable(file, "MSP_PROJECTS");
            QVERIFY2(projects.error.isEmpty(), qPrintable(projects.error));
            const int column = columnIndex(projects, "RESERVED_BINARY_DATA");
            QCOMPARE(projects.columns.at(column).type, ImportValueType::Binary);
            QCOMPARE(projects.rows.at(0).at(column).toByteArray(), expected);
        }
    }

    // Trace: 33245 bytes of OLE data hold a 32718-byte JPEG, starting and ending with the JPEG
    // start and end markers and found inside the OLE bytes.
    void pictureInsideOlePackage() {
        const AccessTable table =
            readTable("ucanaccess_blobOleLazyLoading_ace12.accdb", "OleTable");
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        const QByteArray ole = table.rows.at(0).at(columnIndex(table, "Ole")).toByteArray();
        QCOMPARE(ole.size(), 33245);
        const QByteArray jpeg = pictureFromOle(ole);
        QCOMPARE(jpeg.size(), 32718);
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
        QVERIFY(jpeg.endsWith("\xFF\xD9"));
        QVERIFY(ole.contains(jpeg));
        QCOMPARE(pictureFromOle(jpeg), jpeg); // a bare picture passes unchanged
    }

    void pictureFormatsInsideOle() {
        // Built with an explicit length of 20 so the embedded NUL bytes are kept.
        const QByteArray header = QByteArray("\x15\x1C\x2F\x00PBrush BMW.bmp\0\0", 20);
        // A 2 x 1 bitmap of 62 bytes, reserved words zero, pixels at 54.
        QByteArray bitmap("BM");
        bitmap += QByteArray::fromHex("3e000000"
                                      "00000000"
                                      "36000000"
                                      "28000000"
                                      "02000000"
                                      "01000000"
                                      "0100"
                                      "1800"
                                      "00000000"
                                      "08000000");
        // Pads to the 62 bytes the header declares; the test expects exactly these bytes back,
        // with the trailer left off.
        bitmap += QByteArray(62 - bitmap.size(), '\x7F');
        QCOMPARE(pictureFromOle(header + bitmap + "trailer"), bitmap);

        // The PNG signature plus 12 more bytes, expected back unchanged without the trailer.
        const QByteArray png =
            QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray::fromHex("0000000049454e44ae426082");
        QCOMPARE(pictureFromOle(header + png + "trailer"), png);
        // With no picture after the header the result is empty.
        QVERIFY(pictureFromOle(header + "no picture here").isEmpty());
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // Keeps the first 4096 bytes as they are and XORs every later byte.
        const QByteArray real = fileBytes(accessFile("mdbreader_test_V2010_ace14.accdb"));
        QByteArray scrambled = real;
        for (qsizetype i = 4096; i < scrambled.size(); ++i)
            scrambled[i] = char(scrambled[i] ^ 0x5A);
        // Each expected text only has to appear somewhere in the error message.
        QTest::newRow("empty") << QByteArray() << "is empty";
        QTest::newRow("zeros") << QByteArray(8192, '\0') << "is not an Access database";
        QTest::newRow("text") << QByteArray("Title,Year\nAlien,1979\n")
                              << "is not an Access database";
        // Half the real file plus 100 bytes.
        QTest::newRow("truncated") << real.left(real.size() / 2 + 100) << "is cut short";
        QTest::newRow("encrypted pages") << scrambled << "encrypted";
    }

    // Writes the bytes to a file, then expects open to fail with a message holding both the
    // expected text and the path, and tables() to be empty afterwards.
    void badFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("collection.mdb");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        AccessDatabase database;
        QVERIFY(!database.open(path));
        QVERIFY2(database.errorString().contains(expected), qPrintable(database.errorString()));
        QVERIFY2(database.errorString().contains(path), qPrintable(database.errorString()));
        QVERIFY(database.tables().isEmpty());
    }

    void missingFileAndTable() {
        AccessDatabase database;
        // A missing file fails to open, and the same object can then open a real file.
        QVERIFY(!database.open(accessFile("none.mdb")));
        QVERIFY(database.errorString().contains("does not exist"));
        QVERIFY(database.open(accessFile("mdbreader_currency_V2016.accdb")));
        // An unknown table is reported in the AccessTable's error, not by a failed open.
        const AccessTable table = readAccessTable(database, "Discs");
        QVERIFY2(table.error.contains("no table 'Discs'"), qPrintable(table.error));
    }
};

QTEST_GUILESS_MAIN(TestAccessReader)
#include "tst_accessreader.moc"
