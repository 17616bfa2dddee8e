/*
 * Tests CsvReader and readCsvFile on files written to a temporary folder. The cases cover encoding
 * detection from byte order marks or content, separator detection, and quoted fields that hold
 * separators, doubled quotes and line breaks. They also check the line on which each record
 * starts, the padding of short rows and the dropping of trailing empty fields. Further cases cover
 * options that override detection, a large file with many multi-line records, and error messages
 * that always name the file.
 */
#include "CsvReader.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

class TestCsvReader : public QObject {
    Q_OBJECT

private:
    // The badInput rows all write bad.csv, each replacing the last one's file.
    QTemporaryDir m_dir;

    // Raw bytes are written, so each test controls byte order marks and encodings exactly; a
    // failed write stops the whole run.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A header, a row with a quoted separator, doubled quotes and a quoted
    // line break, a blank line, and a short row.
    static QString sampleText(QChar sep, const QString& eol) {
        const QStringList lines = {
            QStringList{"Title", "Plot", "Price"}.join(sep),
            QStringList{"Amélie", "\"Paris" + QString(sep) + " \"\"Montmartre\"\"" + eol + "€ 5\"",
                        "12.5"}
                .join(sep),
            QString(),
            QStringLiteral("Ψυχή"),
        };
        // Every line, the last included, ends with eol.
        return lines.join(eol) + eol;
    }

private slots:
    void encodingsAndSeparators_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("bom");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("eol");
        QTest::addColumn<QString>("expectedEncoding");
        QTest::newRow("utf-8, comma, LF") << "UTF-8" << QByteArray() << ","
                                          << "\n"
                                          << "UTF-8";
        QTest::newRow("utf-8 bom, semicolon, CRLF") << "UTF-8" << QByteArray("\xEF\xBB\xBF") << ";"
                                                    << "\r\n"
                                                    << "UTF-8";
        QTest::newRow("utf-16le bom, tab, CRLF") << "UTF-16LE" << QByteArray("\xFF\xFE") << "\t"
                                                 << "\r\n"
                                                 << "UTF-16LE";
        QTest::newRow("utf-16be bom, comma, LF") << "UTF-16BE" << QByteArray("\xFE\xFF") << ","
                                                 << "\n"
                                                 << "UTF-16BE";
        QTest::newRow("windows-1252, semicolon, CRLF") << "windows-1252" << QByteArray() << ";"
                                                       << "\r\n"
                                                       << "Windows-1252";
    }

    void encodingsAndSeparators() {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, bom);
        QFETCH(QString, separator);
        QFETCH(QString, eol);
        QFETCH(QString, expectedEncoding);
        QString text = sampleText(separator.at(0), eol);
        // Windows-1252 cannot encode Greek letters, so that row uses a word it can encode.
        if (encoding == "windows-1252")
            text.replace(QStringLiteral("Ψυχή"), QStringLiteral("Œuvre"));
        // QStringEncoder writes no byte order mark by default; rows that test one prepend it
        // themselves.
        QStringEncoder encoder(encoding.toLatin1().constData());
        const QString path = writeFile("sample.csv", bom + QByteArray(encoder(text)));

        CsvReader reader;
        QVERIFY2(reader.open(path), qPrintable(reader.errorString()));
        // The reader reports encodings in its own spelling, so windows-1252 comes back as
        // Windows-1252.
        QCOMPARE(reader.encoding(), expectedEncoding);
        QCOMPARE(reader.separator(), separator.at(0));
        QCOMPARE(reader.columnNames(), (QStringList{"Title", "Plot", "Price"}));
        CsvRecord record;
        QVERIFY(reader.next(record));
        QCOMPARE(record.line, 2);
        QCOMPARE(
            record.fields,
            (QStringList{"Amélie", "Paris" + separator + " \"Montmartre\"" + eol + "€ 5", "12.5"}));
        QVERIFY(reader.next(record));
        QCOMPARE(record.line, 5);
        QCOMPARE(record.fields.at(0),
                 encoding == "windows-1252" ? QStringLiteral("Œuvre") : QStringLiteral("Ψυχή"));
        // The short row is padded with empty fields to the three columns of the header.
        QCOMPARE(record.fields.mid(1), (QStringList{QString(), QString()}));
        QVERIFY(!reader.next(record));
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    void callerOverrides() {
        // Latin-1 bytes that are valid UTF-8 only when read as the caller says.
        const QString path = writeFile("plain.txt", "a|\xC3\xA9\nb|c\n");
        CsvOptions options;
        options.encoding = QStringLiteral("ISO-8859-1");
        options.separator = u'|';
        options.firstLineHasNames = false;
        const CsvTable table = readCsvFile(path, options);
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QCOMPARE(table.columns, (QStringList{"Column 1", "Column 2"}));
        QCOMPARE(table.records.size(), 2);
        QCOMPARE(table.records.at(0).line, 1);
        QCOMPARE(table.records.at(0).fields, (QStringList{"a", "Ã©"}));
        QCOMPARE(table.records.at(1).fields, (QStringList{"b", "c"}));
    }

    void trailingEmptyFieldsAreDropped() {
        // The record 1,2,, has four fields against two columns: its trailing empty fields are
        // dropped rather than counted as too many, while the record 3 is padded to two.
        const CsvTable table = readCsvFile(writeFile("t.csv", "a,b\r\n1,2,,\r\n3\r\n"));
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QCOMPARE(table.records.at(0).fields, (QStringList{"1", "2"}));
        QCOMPARE(table.records.at(1).fields, (QStringList{"3", ""}));
    }

    // Many records, quoted line breaks among them, across the pieces the file is read in.
    void manyRecords() {
        QByteArray bytes = "Title,Summary,Year\n";
        const int rows = 40000;
        for (int i = 0; i < rows; ++i)
            bytes += "Title " + QByteArray::number(i) + ",\"line one\nline \"\"two\"\"\"," +
                     QByteArray::number(1900 + i % 100) + "\n";
        const CsvTable table = readCsvFile(writeFile("many.csv", bytes));
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QCOMPARE(table.records.size(), rows);
        for (const CsvRecord& record : table.records) {
            // mid(6) skips "Title " to recover i.
            const int i = record.fields.at(0).mid(6).toInt();
            QCOMPARE(record.line, 2 + 2 * i);
            QCOMPARE(record.fields.at(1), QStringLiteral("line one\nline \"two\""));
        }
    }

    void badInput_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << QString() << "is empty";
        QTest::newRow("byte order mark alone")
            << QByteArray("\xEF\xBB\xBF") << QString() << "is empty";
        QTest::newRow("blank lines alone") << QByteArray("\r\n\n") << QString() << "is empty";
        QTest::newRow("NUL bytes")
            << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << QString() << "binary data";
        QTest::newRow("not UTF-8 as asked") << QByteArray("a,b\n\xFF\xFE\xFD,c\n") << "UTF-8"
                                            << "not text in the encoding UTF-8";
        QTest::newRow("unknown encoding") << QByteArray("a\n") << "klingon"
                                          << "'klingon'";
        QTest::newRow("too many fields")
            << QByteArray("a,b\n1,2\n\"x\ny\",2,3\n") << QString() << "Line 3 of the file";
        QTest::newRow("unterminated quote")
            << QByteArray("a,b\n1,2\n3,\"open\n\n") << QString() << "starting on line 3";
        QTest::newRow("field over 10 MB")
            << "a\n\"" + QByteArray(10 * 1024 * 1024 + 1, 'x') + "\"\n"
            << QString() << "larger than 10 MB";
    }

    void badInput() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        QFETCH(QString, expected);
        const QString path = writeFile("bad.csv", bytes);
        CsvOptions options;
        options.encoding = encoding;
        const CsvTable table = readCsvFile(path, options);
        QVERIFY2(table.error.contains(expected), qPrintable(table.error));
        // Every error message names the file.
        QVERIFY2(table.error.contains(path), qPrintable(table.error));
    }

    void missingFile() {
        const QString path = m_dir.filePath("none.csv");
        QVERIFY(readCsvFile(path).error.contains("'" + path + "' does not exist"));
        // The folder exists but cannot be read as a file.
        QVERIFY(readCsvFile(m_dir.path()).error.contains("cannot be read"));
    }
};

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
