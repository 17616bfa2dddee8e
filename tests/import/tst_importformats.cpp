// Which format reads a catalogue: the first of the registry that
// recognises the file, by its ending or its first bytes.
#include "ImportSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString accessFile(const QString& name) {
    // Joins the access folder under REELBOX_TEST_DATA to the name by string literal concatenation.
    return QStringLiteral(REELBOX_TEST_DATA "/access/") + name;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // The open is unchecked, so a file that cannot be opened gives empty bytes.
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestImportFormats : public QObject {
    Q_OBJECT

private slots:
    void formatOfEachKind_data();
    void formatOfEachKind();
    void namedFormatIsUsedAsNamed();
};

// A file named "-" is not written: the name is the whole test.
void TestImportFormats::formatOfEachKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("firstColumn");
    QTest::addColumn<QString>("error");

    // The same CSV bytes serve rows that differ only by name, so either the ending or the content
    // must decide the format.
    const QByteArray csv = "Title,Year\r\nAlien,1979\r\n";
    const QByteArray jet3 = fileBytes(accessFile("mdbreader_test_V1997_jet3.mdb"));
    const QByteArray ace = fileBytes(accessFile("mdbreader_test_V2010_ace14.accdb"));
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("CSV by its ending") << "list.csv" << csv << "csv" << "Title" << "";
    QTest::newRow("text by its ending") << "list.TXT" << QByteArray("Title\tYear\nAlien\t1979\n")
                                        << "csv" << "Title" << "";
    QTest::newRow("text of another ending") << "list.dat" << csv << "csv" << "Title" << "";
    // A UTF-16 little-endian byte order mark followed by Ti and a line break: the content makes it
    // text despite the .lst ending, and its one header field is Ti.
    QTest::newRow("UTF-16 text") << "list.lst" << QByteArray("\xFF\xFET\0i\0\n\0", 8) << "csv"
                                 << "Ti" << "";
    QTest::newRow("Access Jet 3") << "jet3.mdb" << jet3 << "access" << "" << "";
    QTest::newRow("Access ACE") << "ace.accdb" << ace << "access" << "" << "";
    // The .bak ending is unknown, so the ACE database is recognised by its first bytes.
    QTest::newRow("Access by its signature") << "shelf.bak" << ace << "access" << "" << "";
    // The .mdb ending decides the format though the content is CSV, so opening fails as Access
    // while the format name stays access.
    QTest::newRow("text named as Access") << "list.mdb" << csv << "access" << ""
                                          << "is not an Access database";
    // Neither the ending nor the first bytes match any format, so no format name is set.
    QTest::newRow("unknown binary file") << "cover.png" << png << "" << ""
                                         << "is neither a CSV or text file nor an Access database";
    QTest::newRow("empty file of no known ending") << "empty.dat" << QByteArray() << "" << ""
                                                   << "is neither a CSV";
    QTest::newRow("missing file of no known ending") << "-" << QByteArray() << "" << ""
                                                     << "does not exist";
}

void TestImportFormats::formatOfEachKind() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(QString, firstColumn);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // For "-" a name is chosen but no file is written, giving a missing file.
    const QString path = dir.filePath(name == "-" ? QStringLiteral("gone.dat") : name);
    if (name != "-")
        writeFile(path, bytes);

    ImportSourceSettings settings;
    settings.path = path;
    ImportSource source;
    // open succeeds exactly when no error is expected, and formatName is checked even after a
    // failed open.
    QCOMPARE(source.open(settings), error.isEmpty());
    QCOMPARE(source.formatName(), format);
    if (!error.isEmpty()) {
        QVERIFY2(source.errorString().contains(error), qPrintable(source.errorString()));
        QVERIFY(source.errorString().contains(path));
        return;
    }
    QCOMPARE(source.errorString(), QString());
    // A database is opened alone for the user to pick a table; an older
    // collection would be opened on its Discs table instead.
    QCOMPARE(source.hasTables(), format == QLatin1String("access"));
    QVERIFY(!source.importsWhole());
    // value(0) gives an empty string when there are no columns, as for a database opened without a
    // table.
    QCOMPARE(source.columns().value(0), firstColumn);
    if (format == QLatin1String("access"))
        QVERIFY(!source.tables().isEmpty());
}

// The settings keep the format the file was first opened in: a table picked
// later opens in the same format, whatever the file's name says.
void TestImportFormats::namedFormatIsUsedAsNamed() {
    QTemporaryDir dir;
    const QString path = dir.filePath("shelf.bak");
    writeFile(path, fileBytes(accessFile("mdbreader_test_V2010_ace14.accdb")));
    ImportSource database;
    ImportSourceSettings settings;
    settings.path = path;
    QVERIFY(database.open(settings));
    // Carrying the format name and a picked table into the settings makes the second open read
    // that table as Access despite the .bak name.
    settings.format = database.formatName();
    settings.table = database.tables().first().name;

    ImportSource table;
    QVERIFY2(table.open(settings), qPrintable(table.errorString()));
    QVERIFY(!table.columns().isEmpty());
    int line = 0;
    QVariantList values;
    QVERIFY(table.next(line, values));
    // The first row of a table is numbered 1, and there is one value for each column.
    QCOMPARE(line, 1);
    QCOMPARE(values.size(), table.columns().size());
}

QTEST_GUILESS_MAIN(TestImportFormats)
#include "tst_importformats.moc"
