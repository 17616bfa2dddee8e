// A collection in the older Access layout: its conversion at start-up.
#include "Connection.h"
#include "DiscTree.h"
#include "OldCollectionConversion.h"
#include "OldCollectionStartUp.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

using namespace WindowDriver;

namespace {
// Encodes an 8 by 8 dark red image as JPEG into an in-memory buffer, so the tests get real picture
// bytes they can compare byte for byte after conversion.
QByteArray smallJpeg() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}
// Built once, before any test runs, so the rows in nextDisc and the later checks hold the same
// bytes.
const QByteArray kJpeg = smallJpeg();

// An older collection held in memory; failAfter > 0 makes the read fail
// after that many DVDs.
class MemoryOldCollection : public OldCollectionReader {
public:
    // With 1, the first call to nextDisc delivers Rio Bravo and the second call fails. With 0 the
    // read never fails and both rows come through.
    int failAfter = 0;
    // Gives rows only for Genres and Ratings. Any other table, such as Regions, comes back empty,
    // and the conversion test expects Regions to hold no rows.
    QVector<LookupEntry> lookupRows(const ReelboxLookupTable& table) override {
        if (table.table == "Genres")
            return {{4, "Western"}, {11, "Action"}};
        if (table.table == "Ratings")
            return {{3, "PG"}};
        return {};
    }
    // These names line up, position by position, with the values in each row that nextDisc
    // returns. binBackImage is not among them.
    QStringList discColumns() const override {
        return {"lngID",   "strTitle",      "lngGenre",   "lngRating",         "blnDTS",
                "curCost", "binFrontImage", "memSummary", "strNotInCollection"};
    }
    // The first row wraps kJpeg between a "Paint.Picture" header and a "tail". The second row has
    // the bare JPEG and NULLs in its other fields. This covers both stripping the wrapper and
    // falling back to column defaults.
    bool nextDisc(QVariantList& values) override {
        const QVector<QVariantList> rows = {
            {qint64(17), "Rio Bravo", qint64(4), qint64(3), true, qint64(129900),
             QByteArray("Paint.Picture\0\0hdr", 18) + kJpeg + QByteArray("tail"), "Sheriff", "x"},
            {qint64(40), "Heat", qint64(11), QVariant(), QVariant(), QVariant(), kJpeg, QVariant(),
             QVariant()},
        };
        // This runs before the end-of-rows check, so failAfter = 1 reports the damage even though
        // a second row exists.
        if (failAfter && m_next == failAfter) {
            m_error = "The table Discs is damaged.";
            return false;
        }
        // Returning false with an empty error marks a normal end after both rows.
        if (m_next >= rows.size())
            return false;
        values = rows.at(m_next++);
        return true;
    }
    QString errorString() const override { return m_error; }

private:
    int m_next = 0;
    QString m_error;
};

// A real Access file (not of the collection's layout) as the collection.
void putAccessFile(const ProgramFolder& folder) {
    // QFile::copy does not overwrite an existing file, so the database already at this path is
    // removed first.
    QFile::remove(folder.databasePath());
    QVERIFY(QFile::copy(QStringLiteral(REELBOX_TEST_DATA "/access/jackcess_test2V2000_jet4.mdb"),
                        folder.databasePath()));
    // Makes the copy readable and writable by its owner, whatever permissions the test data file
    // has, so the conversion can rename or replace it.
    QFile::setPermissions(folder.databasePath(), QFile::ReadOwner | QFile::WriteOwner);
}

// Sorting by name puts "Reelbox (Access).mdb" before "Reelbox.mdb" because a space sorts before a
// dot, which fixes the order the comparisons expect.
QStringList folderFiles(const ProgramFolder& folder) {
    return QDir(folder.path()).entryList({"Reelbox*"}, QDir::Files, QDir::Name);
}
} // namespace

class OldCollectionTest : public QObject {
    Q_OBJECT

private slots:
    // Clears the opener installed by startUpAnswers, so later tests don't start with the in-memory
    // reader.
    void cleanup() { setOldCollectionOpener({}); }
    void conversionKeepsIdsLookupsAndPictures();
    void failedConversionLeavesOriginal_data();
    void failedConversionLeavesOriginal();
    void accessFileOfAnotherLayoutIsRefusedWithoutQuestion();
    void startUpAnswers_data();
    void startUpAnswers();
};

// An empty message means success. The untouched Access file moves to the kept name and a new
// Reelbox.mdb takes its place.
void OldCollectionTest::conversionKeepsIdsLookupsAndPictures() {
    ProgramFolder folder;
    putAccessFile(folder);
    const QByteArray original = folder.fileBytes();
    MemoryOldCollection reader;
    QCOMPARE(convertOldCollection(reader, folder.databasePath()), QString());
    QCOMPARE(folderFiles(folder), (QStringList{"Reelbox (Access).mdb", "Reelbox.mdb"}));
    QFile kept(folder.filePath("Reelbox (Access).mdb"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), original);

    // Genres keep their old ids and arrive in the order lookupRows gave them.
    QCOMPARE(
        folder.scalar("SELECT group_concat(lngGenre || ':' || strGenre) FROM Genres").toString(),
        QStringLiteral("4:Western,11:Action"));
    QCOMPARE(folder.scalar("SELECT count(*) FROM Regions").toInt(), 0);
    QCOMPARE(folder.discCount(), 2);
    // Discs keep their lngID. They are looked up as 17 and 40, not renumbered.
    const QVariantMap rio = folder.row(17);
    QCOMPARE(rio.value("strTitle").toString(), QStringLiteral("Rio Bravo"));
    QCOMPARE(rio.value("lngGenre").toInt(), 4);
    QCOMPARE(rio.value("lngRating").toInt(), 3);
    QCOMPARE(rio.value("blnDTS").toInt(), 1);
    QCOMPARE(rio.value("curCost").toLongLong(), 129900);
    QCOMPARE(rio.value("memSummary").toString(), QStringLiteral("Sheriff"));
    // The wrapper around the first row's picture is gone and only the JPEG bytes are stored.
    QCOMPARE(folder.column(17, "binFrontImage").toByteArray(), kJpeg);
    QVERIFY(folder.column(17, "binBackImage").isNull());
    // NULLs of the old file take the columns' defaults.
    QCOMPARE(folder.row(40).value("lngRating").toInt(), 0);
    QCOMPARE(folder.row(40).value("blnDTS").toInt(), 0);
    QCOMPARE(folder.column(40, "binFrontImage").toByteArray(), kJpeg);
}

// Two ways to fail: the reader reports damage after one DVD, or a file already holds the name the
// original would be kept under.
void OldCollectionTest::failedConversionLeavesOriginal_data() {
    QTest::addColumn<bool>("keptNameTaken");
    QTest::newRow("read fails after one DVD") << false;
    QTest::newRow("kept name already taken") << true;
}

void OldCollectionTest::failedConversionLeavesOriginal() {
    QFETCH(bool, keptNameTaken);
    ProgramFolder folder;
    putAccessFile(folder);
    const QByteArray original = folder.fileBytes();
    if (keptNameTaken)
        QVERIFY(QFile::copy(folder.databasePath(), folder.filePath("Reelbox (Access).mdb")));
    MemoryOldCollection reader;
    reader.failAfter = 1;
    const QString message = convertOldCollection(reader, folder.databasePath());
    QVERIFY(message.startsWith("The collection could not be converted: "));
    // Whichever way it fails, the original stays byte for byte and no extra file is left. The only
    // second file is the one made above.
    QCOMPARE(folder.fileBytes(), original);
    QCOMPARE(folderFiles(folder), keptNameTaken
                                      ? (QStringList{"Reelbox (Access).mdb", "Reelbox.mdb"})
                                      : QStringList{"Reelbox.mdb"});
}

// The real Access file does not match the collection's layout, so start-up refuses it with a
// single message, with no Yes/No question, and leaves it unchanged.
void OldCollectionTest::accessFileOfAnotherLayoutIsRefusedWithoutQuestion() {
    ProgramFolder folder;
    putAccessFile(folder);
    const QByteArray original = folder.fileBytes();
    Prompts prompts;
    QVERIFY(!startProgram(folder.path()));
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.texts().first().contains("is an Access database") &&
                 prompts.texts().first().contains("File > Import..."),
             qPrintable(prompts.texts().first()));
    QCOMPARE(endedWithStatus(), 1);
    QCOMPARE(folder.fileBytes(), original);
}

void OldCollectionTest::startUpAnswers_data() {
    QTest::addColumn<MsgBoxAnswer>("answer");
    QTest::addColumn<int>("failAfter");
    QTest::newRow("yes") << MsgBoxAnswer::Yes << 0;
    QTest::newRow("no") << MsgBoxAnswer::No << 0;
    QTest::newRow("yes, conversion fails") << MsgBoxAnswer::Yes << 1;
}

void OldCollectionTest::startUpAnswers() {
    QFETCH(MsgBoxAnswer, answer);
    QFETCH(int, failAfter);
    ProgramFolder folder;
    putAccessFile(folder);
    const QByteArray original = folder.fileBytes();
    // Each open returns a fresh in-memory reader carrying this row's failAfter. Start-up then
    // converts the two rows above instead of reading the file.
    setOldCollectionOpener([failAfter](const QString&) {
        auto reader = std::make_unique<MemoryOldCollection>();
        reader->failAfter = failAfter;
        return reader;
    });
    Prompts prompts;
    prompts.answer(answer);
    endedWithStatus() = -1;
    auto window = startProgram(folder.path());

    QCOMPARE(prompts.messages.first().buttons, MsgBoxButtons::YesNo);
    QCOMPARE(
        prompts.texts().first(),
        QStringLiteral("This collection is in the older Access format. Convert it to the current "
                       "format? The original file is kept as \"Reelbox (Access).mdb\"."));
    // Only Yes with a complete read opens the window. The tree then shows the two converted discs,
    // sorted by title.
    if (answer == MsgBoxAnswer::Yes && !failAfter) {
        QVERIFY(window);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(nodeTexts(window->controls().tree),
                 (QStringList{"DVD Collection (2)", "Heat", "Rio Bravo"}));
        return;
    }
    // Both No and a failed conversion end without a window and with a second message. A failure
    // names the error, while declining points to File > Import. Either way the folder is left as
    // it was.
    QVERIFY(!window);
    QCOMPARE(prompts.messages.size(), 2);
    QVERIFY2(
        prompts.texts().last().contains(failAfter ? "could not be converted" : "File > Import..."),
        qPrintable(prompts.texts().last()));
    QCOMPARE(folder.fileBytes(), original);
    QCOMPARE(folderFiles(folder), QStringList{"Reelbox.mdb"});
}

REELBOX_TEST_MAIN(OldCollectionTest)
#include "tst_oldcollection.moc"
