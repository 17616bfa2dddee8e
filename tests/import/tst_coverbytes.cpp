/*
 * Tests how a cover picture is turned into stored bytes. The bytes may come from a file, from
 * memory or from an Access OLE value. A quick look at a JPEG header and a fuller bytes check
 * decide acceptance; JPEG and BMP are kept unchanged, other formats are re-encoded as JPEG, and
 * refusals carry a reason naming the file. The private helpers build small pictures in a temporary
 * folder or in memory, and patch single bytes of a JPEG's markers so each check can be compared
 * with Qt's own reader. It also covers the picture column's conversion through a context's picture
 * folder and read sharing, and the Access layout check.
 */
#include "AccessDatabase.h"
#include "CoverFile.h"
#include "CoverPicture.h"
#include "JpegHeader.h"
#include "PictureFileCheck.h"
#include "ReelboxLayout.h"
#include "ValueConversion.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class TestCoverBytes : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves every test of the run; tests reuse names such as bad.jpg, so
    // each write replaces the file left by the previous one.
    QTemporaryDir m_dir;

    // Saves a 40 x 30 picture in the given Qt format and returns its path; a failed save stops the
    // whole run through qFatal rather than failing one test.
    QString writePicture(const QString& name, const char* format) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(name);
        if (!image.save(path, format))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QString writeBytes(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The open is unchecked, so a file that cannot be opened gives empty bytes.
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Progressive scan writing makes Qt emit a progressive frame (SOF2) instead of a baseline one
    // (SOF0), which is why declaring looks for both markers.
    static QByteArray jpegOf(QImage::Format format, bool progressive = false) {
        QImage image(40, 30, format);
        image.fill(Qt::darkCyan);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        if (!writer.write(image))
            qFatal("cannot write a JPEG");
        return buffer.data();
    }

    // The JPEG with the size its frame (SOF0 or SOF2) declares changed; its
    // few bytes of scan do not fill that size.
    static QByteArray declaring(QByteArray jpeg, QSize size) {
        // A progressive JPEG has no SOF0 marker, so the search falls back to SOF2.
        qsizetype frame = jpeg.indexOf("\xFF\xC0");
        if (frame < 0)
            frame = jpeg.indexOf("\xFF\xC2");
        // Offsets count from the marker's 0xFF: two marker bytes, two length bytes and one
        // precision byte put the height at 5 and the width at 7, both big-endian; the quint16 cast
        // limits sides to 65535, and these tests stay at or below 60000.
        qToBigEndian<quint16>(quint16(size.height()), jpeg.data() + frame + 5);
        qToBigEndian<quint16>(quint16(size.width()), jpeg.data() + frame + 7);
        return jpeg;
    }

    // The JPEG with one byte changed, counted from the start of its first marker.
    static QByteArray changed(QByteArray bytes, const char* marker, int offset, char value) {
        // Only the first occurrence of the marker is changed; in a frame header, offset 4 is the
        // sample precision, 7 and 8 the width, 9 the component count and 11 the first component's
        // sampling factors.
        bytes[bytes.indexOf(marker) + offset] = value;
        return bytes;
    }

private slots:
    // The quick look at a JPEG's header takes no picture that Qt's reader
    // refuses: whole or damaged, each is judged as the reader judges it.
    void jpegHeaderJudgedAsTheReaderJudgesIt_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("quick");
        const QByteArray plain = jpegOf(QImage::Format_RGB32);
        QTest::newRow("colour") << plain << true;
        QTest::newRow("grey") << jpegOf(QImage::Format_Grayscale8) << true;
        QTest::newRow("progressive") << jpegOf(QImage::Format_RGB32, true) << true;
        // Two calls zero both width bytes, so the frame declares a width of 0.
        QTest::newRow("no width") << changed(changed(plain, "\xFF\xC0", 7, 0), "\xFF\xC0", 8, 0)
                                  << false;
        QTest::newRow("12-bit samples") << changed(plain, "\xFF\xC0", 4, 12) << false;
        QTest::newRow("two components") << changed(plain, "\xFF\xC0", 9, 2) << false;
        QTest::newRow("no sampling") << changed(plain, "\xFF\xC0", 11, 0) << false;
        // Offset 5 of a Huffman table segment is the first of its counts of codes per length; 255
        // codes of the shortest length cannot exist.
        QTest::newRow("too many codes") << changed(plain, "\xFF\xC4", 5, char(0xFF)) << false;
        // Offset 5 of the scan header is the selector of its first component, set here to an
        // identifier the frame never declared.
        QTest::newRow("scan of another component") << changed(plain, "\xFF\xDA", 5, 0x77) << false;
        // Changing the second byte of the frame marker turns it into another marker, so no frame
        // comes before the scan.
        QTest::newRow("scan before the frame")
            << changed(plain, "\xFF\xC0", 1, char(0xE5)) << false;
        // Offset 2 is the high byte of the quantisation table segment's length, which then reaches
        // beyond the end of the data.
        QTest::newRow("table past the end") << changed(plain, "\xFF\xDB", 2, char(0x7F)) << false;
    }

    void jpegHeaderJudgedAsTheReaderJudgesIt() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, quick);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // size() parses only the header; an invalid or empty size counts as the reader refusing
        // the picture.
        const QSize size = QImageReader(&buffer, "jpeg").size();
        const bool readerTakes = size.isValid() && !size.isEmpty();
        // The quick look must match the expected column exactly, while the fuller check must agree
        // with the reader; a quick yes is only allowed where the reader also takes the picture.
        QCOMPARE(jpegHeaderIsSound(bytes), quick);
        QCOMPARE(pictureBytesProblem(bytes).isEmpty(), readerTakes);
        if (quick)
            QVERIFY(readerTakes);
    }

    void jpegAndBitmapKeptByteForByte() {
        for (const char* format : {"JPEG", "BMP"}) {
            const QString path = writePicture(QStringLiteral("cover.") + format, format);
            const CoverBytes cover = coverBytesFromFile(path);
            QVERIFY2(cover.ok(), qPrintable(cover.problem));
            // JPEG and BMP are stored unchanged, so the cover's bytes must equal the file on disk.
            QCOMPARE(cover.bytes, fileBytes(path));
        }
    }

    void otherFormatsBecomeJpegOfTheSameSize() {
        for (const char* format : {"PNG", "PPM"}) {
            const CoverBytes cover =
                coverBytesFromFile(writePicture(QStringLiteral("c.") + format, format));
            QVERIFY2(cover.ok(), qPrintable(cover.problem));
            // The result starts with the JPEG start-of-image marker and still decodes to the
            // original 40 x 30.
            QVERIFY(cover.bytes.startsWith("\xFF\xD8\xFF"));
            QCOMPARE(QImage::fromData(cover.bytes).size(), QSize(40, 30));
        }
    }

    void unusableFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        image.save(&jpeg, "JPEG");
        QTest::newRow("empty") << QByteArray() << "empty";
        QTest::newRow("garbage") << QByteArray("not a picture at all") << "not a picture";
        // Half of a valid JPEG: its header survives but the data ends early.
        QTest::newRow("cut short") << jpeg.data().left(jpeg.data().size() / 2) << "cut short";
        // Headers that pass the quick look at a JPEG's or bitmap's first bytes.
        QBuffer bitmap;
        bitmap.open(QIODevice::WriteOnly);
        image.save(&bitmap, "BMP");
        // 54 bytes are the bitmap's 14-byte file header and 40-byte info header, with no pixels
        // after them.
        QTest::newRow("bitmap header only") << bitmap.data().left(54) << "cannot be read";
        QTest::newRow("JPEG markers around garbage")
            << QByteArray("\xFF\xD8\xFF") + QByteArray(200, 'x') + "\xFF\xD9"
            << "cannot be read";
    }

    void unusableFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Every row writes the same name, replacing the previous row's file.
        const QString path = writeBytes("bad.jpg", bytes);
        const CoverBytes cover = coverBytesFromFile(path);
        QVERIFY(!cover.ok());
        QVERIFY(cover.bytes.isEmpty());
        // The reason must name both the file and the row's cause, and no bytes are handed back
        // with it.
        QVERIFY2(cover.problem.contains(path) && cover.problem.contains(reason),
                 qPrintable(cover.problem));
        // A missing file is also checked in each row, against a name never written.
        QVERIFY(coverBytesFromFile(m_dir.filePath("none.jpg")).problem.contains("does not exist"));
    }

    // A picture whose header declares more than 10000 pixels a side is
    // refused by every check, naming its size, before any of it is decoded:
    // decoding the progressive one would take gigabytes and minutes.
    void oversizedPicturesAreRefusedUndecoded_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("size");
        QTest::newRow("progressive JPEG")
            << declaring(jpegOf(QImage::Format_RGB32, true), {60000, 60000}) << "60000 x 60000";
        QTest::newRow("baseline JPEG")
            << declaring(jpegOf(QImage::Format_RGB32), {60000, 60000}) << "60000 x 60000";
        QTest::newRow("one pixel too wide")
            << declaring(jpegOf(QImage::Format_RGB32), {10001, 30}) << "10001 x 30";
    }

    void oversizedPicturesAreRefusedUndecoded() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, size);
        const QString path = writeBytes("poster.pic", bytes);
        ConversionContext context;
        // The picture folder lets convertValue find poster.pic by its relative name.
        context.pictureFolder = m_dir.path();
        // The same bytes go through four entry points: the bytes check, the file reader, the
        // in-memory reader and a picture column conversion; each reason must give the declared
        // size in pixels and the 10000 limit.
        const QStringList problems{
            pictureBytesProblem(bytes), coverBytesFromFile(path).problem,
            coverBytesFromData(bytes).problem,
            convertValue(*discField("binFrontImage"), "poster.pic", ImportValueType::Text, context)
                .reason};
        for (const QString& problem : problems)
            QVERIFY2(problem.contains(size + " pixels") && problem.contains("10000"),
                     qPrintable(problem));
        // Only the file reader's reason, the second entry, must also name the path.
        QVERIFY(problems.at(1).contains(path));
        // Decoding is refused too, giving a null image.
        QVERIFY(decodeCoverPicture(bytes).isNull());
    }

    void pictureAtTheLimitIsTaken() {
        // 10000 x 10000 is exactly at the limit and is taken, though the scan covers only the 40 x
        // 30 pixels it was encoded with; the bytes are kept unchanged.
        const QByteArray bytes = declaring(jpegOf(QImage::Format_RGB32), {10000, 10000});
        QVERIFY2(pictureBytesProblem(bytes).isEmpty(), qPrintable(pictureBytesProblem(bytes)));
        const CoverBytes cover = coverBytesFromFile(writeBytes("large.jpg", bytes));
        QVERIFY2(cover.ok(), qPrintable(cover.problem));
        QCOMPARE(cover.bytes, bytes);
    }

    // A picture column of a CSV file names files relative to the catalogue's folder.
    void pictureFieldFromRelativePath() {
        const QString path = writePicture("front.jpg", "JPEG");
        ConversionContext context;
        context.pictureFolder = m_dir.path();
        const DiscField& front = *discField("binFrontImage");
        // The relative name is resolved against pictureFolder, so the value holds that file's
        // bytes unchanged and its text describes a JPEG.
        const ConvertedValue value =
            convertValue(front, "front.jpg", ImportValueType::Text, context);
        QVERIFY2(value.ok(), qPrintable(value.reason));
        QCOMPARE(value.value.toByteArray(), fileBytes(path));
        QVERIFY(value.text.startsWith("JPEG picture"));
        // A missing file is refused, and the reason gives the full path joined from the folder and
        // the name.
        const ConvertedValue missing =
            convertValue(front, "back.jpg", ImportValueType::Text, context);
        QCOMPARE(missing.status, ConvertedValue::Status::Refused);
        QVERIFY2(missing.reason.contains(m_dir.filePath("back.jpg")), qPrintable(missing.reason));
    }

    // Rows converted for the writer share one read of a file they all name,
    // and a file changed between two rows is read again.
    void pictureFileNamedByManyRows() {
        const QString path = writePicture("shared.jpg", "JPEG");
        ConversionContext context;
        context.pictureFolder = m_dir.path();
        // prepareForRows sets the context up for converting many rows, the state in which rows
        // naming the same file share one read.
        prepareForRows(context);
        const DiscField& front = *discField("binFrontImage");
        const auto convert = [&] {
            // The leading blank before the name is tolerated and the same file is found.
            return convertValue(front, " shared.jpg", ImportValueType::Text, context)
                .value.toByteArray();
        };
        const QByteArray first = fileBytes(path);
        QCOMPARE(convert(), first);
        QCOMPARE(convert(), first);

        // The same size with other bytes, told apart by the modification time.
        QByteArray changed = first;
        // Flipping the lowest bit of the middle byte keeps the size equal, so only the
        // modification time can show the change.
        changed[changed.size() / 2] = char(changed.at(changed.size() / 2) ^ 0x01);
        writeBytes("shared.jpg", changed);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moving the time five seconds ahead makes it differ from the first write even when both
        // writes fall within the same second.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(convert(), changed);

        // A later change to text that is no picture, and then the file's removal, are both
        // noticed, so neither is answered from an earlier read.
        writeBytes("shared.jpg", "not a picture");
        QVERIFY(convertValue(front, "shared.jpg", ImportValueType::Text, context)
                    .reason.contains("not a picture"));
        QFile::remove(path);
        QVERIFY(convertValue(front, "shared.jpg", ImportValueType::Text, context)
                    .reason.contains("does not exist"));
    }

    // An OLE value of an Access table gives the picture inside it.
    void pictureFieldFromOleValue() {
        AccessDatabase database;
        QVERIFY(
            database.open(REELBOX_TEST_DATA "/access/ucanaccess_blobOleLazyLoading_ace12.accdb"));
        const AccessTable table = readAccessTable(database, "OleTable");
        const ConvertedValue value =
            convertValue(*discField("binFrontImage"), table.rows.at(0).at(1),
                         ImportValueType::Binary, ConversionContext());
        QVERIFY2(value.ok(), qPrintable(value.reason));
        QCOMPARE(value.value.toByteArray().size(), 32718);

        const ConvertedValue binary = convertValue(
            *discField("binFrontImage"), QByteArray(100, '\x01'), ImportValueType::Binary, {});
        QVERIFY2(binary.reason.contains("no JPEG"), qPrintable(binary.reason));
    }

    void otherDatabasesAreNoReelboxCollection() {
        AccessDatabase database;
        QVERIFY(database.open(REELBOX_TEST_DATA "/access/mdbreader_test_V1997_jet3.mdb"));
        QStringList missing;
        QVERIFY(!hasReelboxLayout(database, &missing));
        // A database of another layout lacks all six tables of a collection, listed in this order.
        QCOMPARE(missing, (QStringList{"Discs", "Genres", "Regions", "Ratings", "Case Types",
                                       "Current Locations"}));
    }
};

QTEST_MAIN(TestCoverBytes)
#include "tst_coverbytes.moc"
