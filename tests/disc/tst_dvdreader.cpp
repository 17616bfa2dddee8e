// Reading DVD-Video images and folders made by the test run with ffmpeg,
// dvdauthor and genisoimage (tests/disc/make-dvd-images.sh).
#include "DvdProposal.h"
#include "DvdReader.h"
#include "DvdSource.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTest>

// Lets QVector<LookupRow> be a column type in matchesRegionRowsByTheirNumber_data.
Q_DECLARE_METATYPE(QVector<LookupRow>)

namespace {

// Images lie in the folder named by REELBOX_DVD_IMAGES; when that variable is unset the result is
// "/" plus the name.
QString image(const QString& name) {
    return qEnvironmentVariable("REELBOX_DVD_IMAGES") + QLatin1Char('/') + name;
}

// The audio streams as "coding:channels[:surround]:language" words.
QString audioWords(const DvdFacts& facts) {
    // Indexed by int(stream.coding), so its order has to follow DvdAudioStream::Coding. For
    // example, a stream with the ac3 coding, 2 channels, surround and language fr gives
    // ac3:2:surround:fr.
    static const char* codings[] = {"ac3", "mpeg1", "mpeg2", "lpcm", "dts", "sdds", "other"};
    QStringList words;
    for (const DvdAudioStream& stream : facts.audio)
        words << QStringLiteral("%1:%2%3:%4")
                     .arg(QLatin1String(codings[int(stream.coding)]))
                     .arg(stream.channels)
                     .arg(stream.surround ? QStringLiteral(":surround") : QString())
                     .arg(stream.language);
    return words.join(QLatin1Char(' '));
}

// Every file under a path with its digest, to show a read changed nothing.
QMap<QString, QByteArray> digests(const QString& path) {
    QMap<QString, QByteArray> result;
    const auto add = [&result](const QString& file) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            result[file] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    // A path that is a file, such as an image, is hashed itself; a folder is walked through all
    // its subfolders. Files that cannot be opened are skipped, and a missing path gives an empty
    // map both before and after.
    if (QFileInfo(path).isFile())
        add(path);
    for (QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        add(it.next());
    return result;
}

// Returns the read value of the field for a column, or an invalid QVariant when no field names it.
// So isNull checks pass whether the field is absent or holds nothing.
QVariant proposed(const DvdProposal& proposal, const QString& column) {
    for (const DvdFieldProposal& field : proposal.fields)
        if (field.column->name == column)
            return field.read;
    return {};
}

} // namespace

// Reads disc images and folders through DvdReader, then checks proposeFields, regionRow and
// readableLabel, using either the read facts or hand-made ones.
class TestDvdReader : public QObject {
    Q_OBJECT
private slots:
    void readsWhatTheDiscSays_data();
    void readsWhatTheDiscSays();
    void badInputsSayWhatIsWrong_data();
    void badInputsSayWhatIsWrong();
    void proposesFieldsFromTheFacts();
    void ticksOnlyWhatTheUserLeftEmpty();
    void matchesRegionRowsByTheirNumber_data();
    void matchesRegionRowsByTheirNumber();
    void cancelEndsTheRead();
    void makesTheLabelReadable();
};

// One row per input with the facts expected. The several-titles disc is read as an image, as its
// unpacked folder and as that folder's VIDEO_TS; the two folder rows have no label.
void TestDvdReader::readsWhatTheDiscSays_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ntsc");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("panScan");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QStringList>("subtitles");
    QTest::addColumn<int>("titles");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<QList<int>>("regions");
    QTest::addColumn<bool>("otherFiles");

    QTest::newRow("PAL 16:9 5.1, region 2") << image("pal-wide.iso") << "ALIEN_DIRECTORS_CUT" << false << true << false
                                           << "ac3:6:en ac3:2:de" << QStringList{"en", "de"} << 1 << 4 << 2
                                           << QList<int>{2} << false;
    QTest::newRow("NTSC 4:3 stereo, region 1") << image("ntsc-full.iso") << "HEAT" << true << false << false
                                              << "ac3:2:en" << QStringList{} << 1 << 3 << 1 << QList<int>{1} << false;
    QTest::newRow("several titles, image") << image("several.iso") << "SEVERAL_TITLES" << false << true << true
                                           << "ac3:2:surround:fr mpeg1:1:en" << QStringList{"fr", "it"} << 3 << 7 << 3
                                           << QList<int>{2, 4} << true;
    QTest::newRow("several titles, folder") << image("several-folder") << "" << false << true << true
                                            << "ac3:2:surround:fr mpeg1:1:en" << QStringList{"fr", "it"} << 3 << 7
                                            << 3 << QList<int>{2, 4} << true;
    QTest::newRow("the VIDEO_TS folder itself") << image("several-folder/VIDEO_TS") << "" << false << true << true
                                                << "ac3:2:surround:fr mpeg1:1:en" << QStringList{"fr", "it"} << 3
                                                << 7 << 3 << QList<int>{2, 4} << true;
}

void TestDvdReader::readsWhatTheDiscSays() {
    QFETCH(QString, path);
    // Hashes the input before reading, so the final comparison shows the read changed no file.
    const auto before = digests(path);
    QList<int> steps;
    // No cancel flag is passed; the callback records each done count so the last one can be
    // checked.
    const DvdReadResult result = DvdReader::read(path, nullptr, [&steps](int done, int) { steps << done; });
    QVERIFY2(result.ok(), qPrintable(result.error));
    const DvdFacts& facts = result.facts;
    QTEST(facts.label, "label");
    QTEST(facts.ntsc, "ntsc");
    QTEST(facts.wide, "wide");
    QTEST(facts.panScanPermitted, "panScan");
    QTEST(audioWords(facts), "audio");
    QTEST(facts.subtitleLanguages, "subtitles");
    QTEST(facts.titleCount, "titles");
    QTEST(facts.longestTitleSeconds, "seconds");
    QTEST(facts.mainTitleChapters, "chapters");
    QTEST(facts.regions, "regions");
    QTEST(facts.otherFiles, "otherFiles");
    QVERIFY(!facts.dualLayer);
    QCOMPARE(facts.discId.size(), 16);
    // The last progress step must count every title set.
    QCOMPARE(steps.last(), facts.titleSetCount);
    QCOMPARE(digests(path), before);
}

// Each row gives a broken or wrong input and a piece of the error text it must produce.
void TestDvdReader::badInputsSayWhatIsWrong_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing there") << image("gone.iso") << "does not exist";
    QTest::newRow("folder without VIDEO_TS") << image("no-video-ts") << "holds no VIDEO_TS folder";
    QTest::newRow("data disc") << image("data.iso") << "is not a DVD-Video disc";
    QTest::newRow("audio CD") << image("audio-cd.bin") << "is not a DVD-Video disc";
    QTest::newRow("image cut short") << image("cut-short.iso") << "is cut short";
    QTest::newRow("empty file") << image("empty.iso") << "cannot be read as a DVD";
    QTest::newRow("empty VIDEO_TS.IFO") << image("empty-ifo") << "VIDEO_TS.IFO";
    QTest::newRow("title set IFO missing") << image("missing-vts") << "VTS_01_0.IFO";
}

// A failure must come back as status Failed with that text, and must leave the input's files as
// they were.
void TestDvdReader::badInputsSayWhatIsWrong() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    const auto before = digests(path);
    const DvdReadResult result = DvdReader::read(path);
    QCOMPARE(result.status, DvdReadResult::Status::Failed);
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
    QCOMPARE(digests(path), before);
}

// With no current values every fact is proposed. Disc region 2 finds row id 3, named Region 2. The
// 16:9 picture gives ratio 1.78, and the English and German streams tick those two languages.
void TestDvdReader::proposesFieldsFromTheFacts() {
    const DvdReadResult result = DvdReader::read(image("pal-wide.iso"));
    QVERIFY(result.ok());
    const QVector<LookupRow> regions{{1, "Region 0 (All)"}, {2, "Region 1 (USA, Canada)"}, {3, "Region 2 (Europe, Japan, Middle East)"}};
    const DvdProposal proposal = proposeFields(result.facts, DiscValues{}, regions);
    const QList<QPair<QString, QVariant>> expected{
        {"intRunningTime", QVariant::fromValue(qint16(4))}, {"lngRegion", 3}, {"blnWidescreen", true},
        {"blnFullFrame", false}, {"blnPanScan", false}, {"bln169", true}, {"dblRatio", 1.78},
        {"blnNTSCPAL", false}, {"blnEnglish", true}, {"blnGerman", true}, {"blnFrench", false},
        {"blnSubtitleOther", false}, {"blnDD51", true}, {"blnStereo", true}, {"blnDolbySurround", false},
        {"blnDTS", false}, {"blnAudioOther", false}, {"blnSceneAccess", true}, {"blnDVDRom", false}};
    // Each mismatch fails with the column's name as its message.
    for (const auto& [column, value] : expected)
        QVERIFY2(proposed(proposal, column) == value, qPrintable(column));
    QVERIFY(proposed(proposal, "bytDiscFormat").isNull());
    QVERIFY(proposal.unmatchedRegions.isEmpty());

    // several.iso has regions 2 and 4, so no lngRegion is proposed and both numbers come back as
    // unmatched, even though region 2 alone has a row. Its surround AC-3, MPEG-1 audio, Italian
    // subtitles, pan-scan and extra files turn on the columns that stay false for pal-wide.
    const DvdReadResult several = DvdReader::read(image("several.iso"));
    const DvdProposal severalProposal = proposeFields(several.facts, DiscValues{}, regions);
    QVERIFY(proposed(severalProposal, "lngRegion").isNull());
    QCOMPARE(severalProposal.unmatchedRegions, (QList<int>{2, 4}));
    QCOMPARE(proposed(severalProposal, "blnDolbySurround"), QVariant(true));
    QCOMPARE(proposed(severalProposal, "blnAudioOther"), QVariant(true));
    QCOMPARE(proposed(severalProposal, "blnSubtitleOther"), QVariant(true));
    QCOMPARE(proposed(severalProposal, "blnPanScan"), QVariant(true));
    QCOMPARE(proposed(severalProposal, "blnDVDRom"), QVariant(true));
}

// The facts are built by hand: a wide picture, a 6000-second longest title and one six-channel
// English DTS stream. They are checked against values the user already has.
void TestDvdReader::ticksOnlyWhatTheUserLeftEmpty() {
    DvdFacts facts;
    facts.wide = true;
    facts.longestTitleSeconds = 6000;
    facts.audio = {{DvdAudioStream::Coding::Dts, 6, false, "en"}};
    DiscValues current;
    current.ratio = 2.35;        // typed by the user: kept
    current.dolbyDigital51 = true;         // set by the user, not on the disc: kept
    current.runningTime = 6000;  // the same: nothing to do
    const DvdProposal proposal = proposeFields(facts, current, {});
    // Looks a column up in the proposal; a column it lacks comes back as a default-built
    // DvdFieldProposal.
    const auto field = [&proposal](const QString& column) {
        for (const DvdFieldProposal& f : proposal.fields)
            if (f.column->name == column)
                return f;
        return DvdFieldProposal{};
    };
    QVERIFY(!field("dblRatio").ticked);
    QVERIFY(!field("blnDD51").ticked);
    QVERIFY(!field("intRunningTime").ticked);
    QVERIFY(!field("intRunningTime").differs());
    // The user left these columns empty, so the disc's values are ticked to be written.
    QVERIFY(field("blnDTS").ticked);
    QVERIFY(field("bln169").ticked);
}

// Each row is a lookup table, a disc region and the expected row id, with 0 meaning none. Names
// are matched by the region number in them: region 2 finds Region 2 (Europe…) with id 3, the bare
// "2" with id 9 and "Region 2" with id 4, but not "Region 21". Region 0 finds Region 0 (All).
void TestDvdReader::matchesRegionRowsByTheirNumber_data() {
    QTest::addColumn<QVector<LookupRow>>("rows");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("row");
    const QVector<LookupRow> supplied{{1, "Region 0 (All)"}, {2, "Region 1 (USA, Canada)"}, {3, "Region 2 (Europe, Japan, Middle East)"}};
    QTest::newRow("supplied name") << supplied << 2 << 3;
    QTest::newRow("every region") << supplied << 0 << 1;
    QTest::newRow("a bare number") << QVector<LookupRow>{{7, "1"}, {9, "2"}} << 2 << 9;
    QTest::newRow("the user's words") << QVector<LookupRow>{{4, "Region 2"}} << 2 << 4;
    QTest::newRow("no such row") << supplied << 5 << 0;
    QTest::newRow("a longer number is another") << QVector<LookupRow>{{4, "Region 21"}} << 2 << 0;
}

void TestDvdReader::matchesRegionRowsByTheirNumber() {
    QFETCH(QVector<LookupRow>, rows);
    QFETCH(int, region);
    QTEST(int(regionRow(region, rows)), "row");
}

// A flag that is already set stops the read at once. The second read raises its flag from the
// progress callback after the first step, so the read must check the flag between steps.
void TestDvdReader::cancelEndsTheRead() {
    std::atomic_bool cancel{true};
    QCOMPARE(DvdReader::read(image("several.iso"), &cancel).status, DvdReadResult::Status::Cancelled);
    std::atomic_bool later{false};
    const DvdReadResult result = DvdReader::read(image("several.iso"), &later, [&later](int done, int) {
        if (done == 1)
            later = true;
    });
    QCOMPARE(result.status, DvdReadResult::Status::Cancelled);
}

// Underscores become spaces, each word keeps only its first letter capital, runs of spaces
// collapse to one and both ends are trimmed. An empty label gives a null QString.
void TestDvdReader::makesTheLabelReadable() {
    QCOMPARE(readableLabel("ALIEN_DIRECTORS_CUT"), QStringLiteral("Alien Directors Cut"));
    QCOMPARE(readableLabel("  HEAT__2 "), QStringLiteral("Heat 2"));
    QCOMPARE(readableLabel(""), QString());
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication and no widgets.
QTEST_GUILESS_MAIN(TestDvdReader)
#include "tst_dvdreader.moc"
