// The Cover page: Front/Back and Load Picture with real picture files.
#include "CoverView.h"
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>

using namespace WindowDriver;

namespace {
// Fills the image with the colour, then paints every seventh column white, starting at x = 0;
// pixel (3, 3) lies between the white columns at 0 and 7, so the tests read the fill colour there.
QImage pattern(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    for (int x = 0; x < width; x += 7)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

// Encodes the image into memory in the named format; progressive asks for a progressive scan,
// which only JPEG uses here. The write's result is not checked, so a format without a writer gives
// empty or partial bytes.
QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A 32-bit Windows bitmap, written by hand: Qt itself writes 24-bit ones.
QByteArray bitmap32(int width, int height, QRgb colour) {
    // Pixel data takes four bytes per pixel, with no row padding; for 30 x 20 that is 2400 bytes
    // after the 54-byte header (14 for the file header, 40 for the info header), 2454 in all.
    const int pixels = width * height * 4;
    QByteArray bytes(54 + pixels, '\0');
    auto put32 = [&bytes](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Offsets follow the BMP layout: file size at 2, pixel offset at 10, info header size at 14,
    // width and height at 18 and 22, planes at 26, bits per pixel at 28, image size at 34.
    // Compression at 30 stays zero, meaning plain RGB.
    put32(2, quint32(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(32, bytes.data() + 28);
    put32(34, quint32(pixels));
    for (int i = 0; i < width * height; ++i)
        put32(54 + 4 * i, colour | 0xFF000000u);
    return bytes;
}
// A GIF of one colour, written by hand: Qt reads GIF but does not write it.
// Every two pixels begin a new code table, so the codes stay three bits wide.
QByteArray solidGif(int width, int height, QRgb colour) {
    QByteArray bytes("GIF89a");
    auto put16 = [&bytes](int value) { bytes.append(char(value & 0xFF)).append(char(value >> 8)); };
    put16(width);
    put16(height);
    bytes.append("\x80\x00\x00", 3); // a global table of two colours
    bytes.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    // The second table entry is white; 0x2C then starts the image descriptor, placed at the left
    // and top of the screen.
    bytes.append("\xFF\xFF\xFF\x2C\x00\x00\x00\x00", 8);
    put16(width);
    put16(height);
    bytes.append("\x00\x02", 2); // no local table; the smallest code size
    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    // Packs each 3-bit code least significant bit first and writes out every full byte. For clear
    // then 0: bits reach 3, then 6; the next 0 reaches 9, writes one byte and leaves one bit.
    auto code = [&](int value) {
        bits |= quint32(value) << bitCount;
        for (bitCount += 3; bitCount >= 8; bitCount -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    for (int i = 0; i < width * height; ++i) {
        if (i % 2 == 0)
            code(4); // clear
        code(0);
    }
    code(5); // end of information
    // Writes the bits left over after the end code as a last, partly filled byte.
    if (bitCount > 0)
        data.append(char(bits & 0xFF));
    // GIF data goes in sub-blocks of at most 255 bytes, each preceded by its length.
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size())).append(block);
    }
    // A zero-length sub-block ends the data, and 0x3B ends the file.
    return bytes.append("\x00\x3B", 2);
}

// A few kilobytes that declare 60000 x 60000 pixels: a progressive JPEG,
// whose decoder would hold every pixel's coefficients, or a bitmap (whose
// header Qt's reader refuses by itself).
QByteArray pictureBomb(const QByteArray& format) {
    // Only the declared width and height at offsets 18 and 22 change; the pixel data stays the
    // size of 30 x 20.
    if (format == "bmp") {
        QByteArray bytes = bitmap32(30, 20, qRgb(0, 255, 0));
        qToLittleEndian<quint32>(60000, bytes.data() + 18);
        qToLittleEndian<quint32>(60000, bytes.data() + 22);
        return bytes;
    }
    // FF C2 marks a progressive frame header: two length bytes and one precision byte follow, so
    // the height is at +5 and the width at +7.
    QByteArray bytes = encoded(pattern(16, 16, Qt::green), "jpeg", true);
    const qsizetype frame = bytes.indexOf("\xFF\xC2");
    qToBigEndian<quint16>(60000, bytes.data() + frame + 5);
    qToBigEndian<quint16>(60000, bytes.data() + frame + 7);
    return bytes;
}
} // namespace

// Each test runs on a program folder holding one disc and the main window started on it, both made
// anew by init before each test and dropped by cleanup after it.
class CoverPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Drops the window before the folder, the reverse of the order init makes them.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void loadPictureStoresTheFileBytes_data();
    void loadPictureStoresTheFileBytes();
    void otherPicturesAreStoredAsJpeg_data();
    void otherPicturesAreStoredAsJpeg();
    void cancelChangesNothing();
    void pictureOfAnOldRowReplacesTheWaitingDefault();
    void badFilesAreRefusedAndTheCoverKept_data();
    void badFilesAreRefusedAndTheCoverKept();
    void frontBackSwitchesAndThePageStartsOnTheFront();
    void largePictureIsShownFromItsTopLeftCorner();
    void oversizedPictureIsRefusedUndecoded_data();
    void oversizedPictureIsRefusedUndecoded();
    void storedOversizedPictureShowsAsNone();

private:
    // Writes the bytes into the program folder under the given name and returns its full path;
    // failures to open or write are not reported.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_folder->filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    template <typename T> T* find(const char* name) { return control<T>(m_window.get(), name); }
    // An empty image when the label shows no pixmap, which is how the tests see "no picture".
    QImage shownPicture() { return find<QLabel>("imgTmp")->pixmap().toImage(); }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // The disc made by init, open on the Cover page when each test begins.
    qint32 m_discId = 0;
};

// The disc is given the folder's own front and back covers, so a test can tell the side it changed
// from the side it kept.
void CoverPageTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_discId = m_folder->addDisc("Alien", {{"memSummary", ""}, {"binFrontImage", m_folder->frontCover()},
                                          {"binBackImage", m_folder->backCover()}});
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    clickDisc(*m_window, m_discId);
    clickTab(*m_window, 1);
}

// Formats stored exactly as the file's bytes: baseline and progressive JPEG, and 24- and 32-bit
// bitmaps, each loaded on the front or the back.
void CoverPageTest::loadPictureStoresTheFileBytes_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("front");
    QTest::newRow("baseline JPEG, front") << encoded(pattern(120, 90, Qt::green), "jpeg") << true;
    QTest::newRow("progressive JPEG, back") << encoded(pattern(120, 90, Qt::green), "jpeg", true) << false;
    QTest::newRow("24-bit bitmap, back") << encoded(pattern(30, 20, Qt::green), "bmp") << false;
    QTest::newRow("32-bit bitmap, front") << bitmap32(30, 20, qRgb(0, 255, 0)) << true;
}

void CoverPageTest::loadPictureStoresTheFileBytes() {
    QFETCH(QByteArray, picture);
    QFETCH(bool, front);
    const QString path = writeFile("chosen.pic", picture);
    // Switches to the back first, so the load goes to the back cover.
    if (!front)
        click(find<QPushButton>("btnFrontBack"));
    Prompts prompts;
    prompts.choose(path);
    click(find<QPushButton>("btnLoadPicture"));
    // One file dialog, titled for the side being loaded, with no name filled in and a JPEG entry
    // in its filter.
    QCOMPARE(prompts.dialogs.size(), 1);
    QCOMPARE(prompts.dialogs.first().title,
             front ? QStringLiteral("Front Cover") : QStringLiteral("Back Cover"));
    QCOMPARE(prompts.dialogs.first().initialName, QString());
    QVERIFY(prompts.dialogs.first().filter.contains("JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg)"));
    QVERIFY(prompts.messages.isEmpty());
    const char* stored = front ? "binFrontImage" : "binBackImage";
    const char* other = front ? "binBackImage" : "binFrontImage";
    // The chosen side holds the file byte for byte, and the other side keeps its stored cover.
    QCOMPARE(m_folder->column(m_discId, stored).toByteArray(), picture);
    QCOMPARE(m_folder->column(m_discId, other).toByteArray(),
             front ? m_folder->backCover() : m_folder->frontCover());
    QCOMPARE(find<QLabel>("lblCover")->text(), front ? QStringLiteral("Front Cover") : QStringLiteral("Back Cover"));
    const QImage shown = shownPicture();
    QVERIFY(!shown.isNull());
    QVERIFY(qGreen(shown.pixel(3, 3)) > 200 && qRed(shown.pixel(3, 3)) < 60);
}

// Formats that Qt can read but that are stored again as JPEG.
void CoverPageTest::otherPicturesAreStoredAsJpeg_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("front");
    QTest::newRow("PNG, front") << QByteArray("png") << true;
    QTest::newRow("GIF, back") << QByteArray("gif") << false;
    QTest::newRow("WebP, front") << QByteArray("webp") << true;
    QTest::newRow("TIFF, back") << QByteArray("tiff") << false;
}

void CoverPageTest::otherPicturesAreStoredAsJpeg() {
    QFETCH(QByteArray, format);
    QFETCH(bool, front);
    // Skips rather than fails where Qt has no plugin for the format.
    if (!QImageReader::supportedImageFormats().contains(format))
        QSKIP("Qt has no plugin for this picture format here");
    const QByteArray picture = format == "gif"
                                   ? solidGif(60, 40, qRgb(0, 255, 0))
                                   : encoded(pattern(60, 40, Qt::green), format.constData());
    QVERIFY(!picture.isEmpty());
    const QString path = writeFile("chosen." + QString::fromLatin1(format), picture);
    if (!front)
        click(find<QPushButton>("btnFrontBack"));
    Prompts prompts;
    prompts.choose(path);
    click(find<QPushButton>("btnLoadPicture"));
    QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join(' ')));
    // The dialog's filter offers the format's extension, which is tif for TIFF.
    QVERIFY(prompts.dialogs.first().filter.contains(
        "*." + QString::fromLatin1(format == "tiff" ? "tif" : format)));
    const QByteArray stored =
        m_folder->column(m_discId, front ? "binFrontImage" : "binBackImage").toByteArray();
    // FF D8 FF begins a JPEG file whatever format was chosen, and the size stays 60 x 40.
    QVERIFY(stored.startsWith("\xFF\xD8\xFF"));
    QCOMPARE(QImage::fromData(stored).size(), QSize(60, 40));
    QCOMPARE(m_folder->column(m_discId, front ? "binBackImage" : "binFrontImage").toByteArray(),
             front ? m_folder->backCover() : m_folder->frontCover());
    const QImage shown = shownPicture();
    QCOMPARE(shown.size(), QSize(60, 40));
    QVERIFY(qGreen(shown.pixel(3, 3)) > 200 && qRed(shown.pixel(3, 3)) < 60);
}

// The disc is added after the window started. Choosing the genre sort reads the tree again, so the
// new row can be clicked.
void CoverPageTest::pictureOfAnOldRowReplacesTheWaitingDefault() {
    const qint32 old = m_folder->addDisc("Brazil", {{"memSummary", ""}});
    find<QRadioButton>("optGenreSort")->click();
    clickDisc(*m_window, old);
    const QByteArray picture = encoded(pattern(50, 50, Qt::green), "jpeg");
    Prompts prompts;
    prompts.choose(writeFile("new.jpg", picture));
    click(find<QPushButton>("btnLoadPicture"));
    // The loaded bytes go to the front, and the back holds the folder's back cover, although the
    // row was added with no pictures.
    QCOMPARE(m_folder->column(old, "binFrontImage").toByteArray(), picture);
    QCOMPARE(m_folder->column(old, "binBackImage").toByteArray(), m_folder->backCover());
}

// Prompts is given no file to choose, so the dialog is cancelled: nothing is written, no message
// appears, and the picture stays.
void CoverPageTest::cancelChangesNothing() {
    Prompts prompts;
    const quint32 changes = m_folder->fileChangeCounter();
    const QImage before = shownPicture();
    click(find<QPushButton>("btnLoadPicture"));
    QCOMPARE(prompts.dialogs.size(), 1);
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(shownPicture(), before);
}

// "-" and "huge" are markers the test handles itself, not the file's contents.
void CoverPageTest::badFilesAreRefusedAndTheCoverKept_data() {
    QTest::addColumn<QByteArray>(
        "content"); // "-": no file at all; "huge": a JPEG grown past any cover
    QTest::addColumn<QString>("reason");
    const QByteArray jpeg = encoded(pattern(120, 90, Qt::green), "jpeg");
    QTest::newRow("missing") << QByteArray("-") << "does not exist";
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("truncated JPEG") << jpeg.left(jpeg.size() / 3) << "cannot be read";
    QTest::newRow("random bytes") << QByteArray(5000, '\x5a') << "not a picture that can be read";
    // Only the 54-byte header, with no pixel data after it.
    QTest::newRow("bitmap header only") << bitmap32(30, 20, 0).left(54) << "cannot be read";
    QTest::newRow("huge") << QByteArray("huge") << "too large";
}

void CoverPageTest::badFilesAreRefusedAndTheCoverKept() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // The missing case names a file that is never written.
    QString path = content == "-" ? m_folder->filePath("gone.jpg") : writeFile("bad.jpg", content);
    if (content == "huge") {
        path = writeFile("huge.jpg", encoded(pattern(120, 90, Qt::green), "jpeg"));
        // Grows a real JPEG to 300 MiB by padding it, so its size alone must refuse it.
        QVERIFY(QFile::resize(path, 300LL * 1024 * 1024)); // sparse: no disk is spent
    }
    Prompts prompts;
    prompts.choose(path);
    // Read after the file is prepared, so only the load itself could change the count.
    const quint32 changes = m_folder->fileChangeCounter();
    click(find<QPushButton>("btnLoadPicture"));
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.first().text.contains(reason),
             qPrintable(prompts.messages.first().text));
    // The message names both the reason and the file's path, and neither the file's change count
    // nor the front cover moves.
    QVERIFY(prompts.messages.first().text.contains(path));
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(m_folder->column(m_discId, "binFrontImage").toByteArray(), m_folder->frontCover());
    QCOMPARE(endedWithStatus(), -1);
}

// Front, back and front again shows the same front picture. The page is then left on the back, and
// coming back to tab 1 shows the front once more.
void CoverPageTest::frontBackSwitchesAndThePageStartsOnTheFront() {
    auto* caption = find<QLabel>("lblCover");
    const QImage front = shownPicture();
    click(find<QPushButton>("btnFrontBack"));
    QCOMPARE(caption->text(), QStringLiteral("Back Cover"));
    QVERIFY(shownPicture() != front);
    click(find<QPushButton>("btnFrontBack"));
    QCOMPARE(caption->text(), QStringLiteral("Front Cover"));
    QCOMPARE(shownPicture(), front);
    click(find<QPushButton>("btnFrontBack"));
    clickTab(*m_window, 0);
    clickTab(*m_window, 1);
    QCOMPARE(caption->text(), QStringLiteral("Front Cover"));
}

// A blue 2000 x 1500 picture with a red 10 x 10 corner, wider than it is tall.
void CoverPageTest::largePictureIsShownFromItsTopLeftCorner() {
    QImage big(2000, 1500, QImage::Format_RGB32);
    big.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            big.setPixel(x, y, qRgb(255, 0, 0));
    Prompts prompts;
    prompts.choose(writeFile("big.jpg", encoded(big, "jpeg")));
    click(find<QPushButton>("btnLoadPicture"));
    const QImage shown = shownPicture();
    // A 173 x 241 view, taller than it is wide, is not a scaled copy: red at (2, 2) and blue at
    // (100, 100) show the top-left corner, cut out at full size.
    QCOMPARE(shown.size(), QSize(173, 241));
    QVERIFY(qRed(shown.pixel(2, 2)) > 200);
    QVERIFY(qBlue(shown.pixel(100, 100)) > 200);
    // The area, drawn larger on a larger page, keeps its proportions.
    const QRect area = find<CoverView>("imgTmp")->areaRect();
    QVERIFY(area.width() >= 173);
    // The width and height stay within one pixel of 173 : 241; a width of 346 needs a height of
    // about 482.
    QVERIFY(qAbs(area.height() * 173 - area.width() * 241) <= 241);
}

// Both rows use the oversized progressive JPEG, pressed once by mouse and once by Space on the
// focused button.
void CoverPageTest::oversizedPictureIsRefusedUndecoded_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("progressive JPEG, click") << QByteArray("jpeg") << false;
    QTest::newRow("progressive JPEG, Space on the button") << QByteArray("jpeg") << true;
}

void CoverPageTest::oversizedPictureIsRefusedUndecoded() {
    QFETCH(QByteArray, format);
    QFETCH(bool, byKeyboard);
    const QString path = writeFile("poster." + QString::fromLatin1(format), pictureBomb(format));
    Prompts prompts;
    prompts.choose(path);
    const quint32 changes = m_folder->fileChangeCounter();
    auto* button = find<QPushButton>("btnLoadPicture");
    if (byKeyboard) {
        // The window is activated first, so the button can take the focus and receive the key.
        m_window->activateWindow();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        click(button);
    }
    // The file dialog opens once, then one message names the declared size, the path and 10000.
    // Nothing is written, and the stored cover is still shown.
    QCOMPARE(prompts.dialogs.size(), 1);
    QCOMPARE(prompts.messages.size(), 1);
    const QString message = prompts.messages.first().text;
    QVERIFY2(message.contains("60000 x 60000 pixels") && message.contains(path) &&
                 message.contains("10000"),
             qPrintable(message));
    QCOMPARE(m_folder->fileChangeCounter(), changes);
    QCOMPARE(m_folder->column(m_discId, "binFrontImage").toByteArray(), m_folder->frontCover());
    QVERIFY(!shownPicture().isNull());
}

// One stored before the limit, or written by another program: shown as no
// picture, without decoding it, and the program goes on.
void CoverPageTest::storedOversizedPictureShowsAsNone() {
    // Both oversized pictures are written straight into the folder, a JPEG on the front and a
    // bitmap on the back, with no load through the page.
    const qint32 bomb = m_folder->addDisc("Brazil", {{"memSummary", ""},
                                                     {"binFrontImage", pictureBomb("jpeg")},
                                                     {"binBackImage", pictureBomb("bmp")}});
    Prompts prompts;
    find<QRadioButton>("optGenreSort")->click(); // the tree read anew
    clickDisc(*m_window, bomb);
    clickTab(*m_window, 1);
    QCOMPARE(find<QLabel>("lblCover")->text(), QStringLiteral("Front Cover"));
    QVERIFY(shownPicture().isNull());
    click(find<QPushButton>("btnFrontBack"));
    QCOMPARE(find<QLabel>("lblCover")->text(), QStringLiteral("Back Cover"));
    QVERIFY(shownPicture().isNull());
    // Showing them raises no message, and the stored bytes stay as they were.
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(m_folder->column(bomb, "binFrontImage").toByteArray(), pictureBomb("jpeg"));
    // Going back to the first disc shows its picture again.
    clickDisc(*m_window, m_discId);
    QVERIFY(!shownPicture().isNull());
}

REELBOX_TEST_MAIN(CoverPageTest)
#include "tst_coverpage.moc"
