/*
 * Turns a disc's facts into proposed field values for a DVD record. Proposing collects one
 * DvdFieldProposal per field, pairing the record's current value with the value read.
 * proposeFields feeds it running time, region, video, subtitle, audio and disc flags in a fixed
 * order, which is the order of the returned fields.
 */
#include "DvdProposal.h"

#include <QRegularExpression>

namespace {

using Coding = DvdAudioStream::Coding;

bool hasAudio(const DvdFacts& facts, const std::function<bool(const DvdAudioStream&)>& test) {
    return std::any_of(facts.audio.begin(), facts.audio.end(), test);
}

// Each stream counts once, as the first format it answers to.
enum class AudioFormat { Dts, Sdds, DolbyDigital51, DolbySurround, Stereo, Other };

// The first test that matches wins. So an AC3 two-channel stream without the surround mark is
// Stereo, and a six-channel MPEG-2 stream is Other.
AudioFormat audioFormat(const DvdAudioStream& stream) {
    if (stream.coding == Coding::Dts)
        return AudioFormat::Dts;
    if (stream.coding == Coding::Sdds)
        return AudioFormat::Sdds;
    if (stream.coding == Coding::Ac3 && stream.channels == 6)
        return AudioFormat::DolbyDigital51;
    if (stream.coding == Coding::Ac3 && stream.channels == 2 && stream.surround)
        return AudioFormat::DolbySurround;
    if (stream.channels == 2)
        return AudioFormat::Stereo;
    return AudioFormat::Other;
}

bool hasFormat(const DvdFacts& facts, AudioFormat format) {
    return hasAudio(facts, [format](const DvdAudioStream& stream) { return audioFormat(stream) == format; });
}

const QStringList& namedLanguages() {
    static const QStringList codes{"en", "fr", "de", "es", "pt", "ja", "zh"};
    return codes;
}

bool hasSubtitle(const DvdFacts& facts, const QString& code) { return facts.subtitleLanguages.contains(code); }

// Any code outside the seven named ones counts, including the empty entries left for undeclared
// subtitle streams.
bool hasOtherSubtitle(const DvdFacts& facts) {
    return std::any_of(facts.subtitleLanguages.begin(), facts.subtitleLanguages.end(),
                       [](const QString& code) { return !namedLanguages().contains(code); });
}

// Blank text, false, 0 and 0.0 are empty. Other types go through toLongLong, so a value that does
// not convert also reads as 0.
bool isEmptyValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return !value.toBool();
    case QMetaType::Double: return value.toDouble() == 0;
    case QMetaType::QString: return value.toString().trimmed().isEmpty();
    default: return value.toLongLong() == 0;
    }
}

class Proposing {
public:
    Proposing(const DiscValues& current) : m_current(current) {}

    template <typename T>
    void add(T DiscValues::*member, const T& read) {
        DvdFieldProposal field;
        field.column = &discColumn(member);
        field.current = columnValue(m_current, *field.column);
        field.read = QVariant::fromValue(read);
        // The current value takes the read value's type, so differs compares values of one type.
        field.current.convert(field.read.metaType());
        // For example, a running time of 0 against 5405 read is ticked, while 6000 against 5405
        // differs but is left unticked.
        field.ticked = field.differs() && isEmptyValue(field.current);
        m_fields << field;
    }

    QVector<DvdFieldProposal> fields() const { return m_fields; }

private:
    const DiscValues& m_current;
    QVector<DvdFieldProposal> m_fields;
};

void proposeVideo(Proposing& p, const DvdFacts& facts) {
    p.add(&DiscValues::widescreen, facts.wide || facts.letterboxed);
    p.add(&DiscValues::fullFrame, !facts.wide && !facts.letterboxed);
    p.add(&DiscValues::panScan, facts.panScanPermitted);
    p.add(&DiscValues::sixteenByNine, facts.wide);
    p.add(&DiscValues::ratio, facts.wide ? 1.78 : 1.33);
    p.add(&DiscValues::ntscPal, facts.ntsc);
}

void proposeLanguages(Proposing& p, const DvdFacts& facts) {
    p.add(&DiscValues::english, hasSubtitle(facts, QStringLiteral("en")));
    p.add(&DiscValues::french, hasSubtitle(facts, QStringLiteral("fr")));
    p.add(&DiscValues::german, hasSubtitle(facts, QStringLiteral("de")));
    p.add(&DiscValues::spanish, hasSubtitle(facts, QStringLiteral("es")));
    p.add(&DiscValues::portuguese, hasSubtitle(facts, QStringLiteral("pt")));
    p.add(&DiscValues::japanese, hasSubtitle(facts, QStringLiteral("ja")));
    p.add(&DiscValues::chinese, hasSubtitle(facts, QStringLiteral("zh")));
    p.add(&DiscValues::subtitleOther, hasOtherSubtitle(facts));
}

void proposeAudio(Proposing& p, const DvdFacts& facts) {
    p.add(&DiscValues::stereo, hasFormat(facts, AudioFormat::Stereo));
    p.add(&DiscValues::dolbySurround, hasFormat(facts, AudioFormat::DolbySurround));
    p.add(&DiscValues::dolbyDigital51, hasFormat(facts, AudioFormat::DolbyDigital51));
    p.add(&DiscValues::dts, hasFormat(facts, AudioFormat::Dts));
    p.add(&DiscValues::sdds, hasFormat(facts, AudioFormat::Sdds));
    p.add(&DiscValues::audioOther, hasFormat(facts, AudioFormat::Other));
}

} // namespace

DvdProposal proposeFields(const DvdFacts& facts, const DiscValues& current, const QVector<LookupRow>& regionRows) {
    Proposing p(current);
    if (facts.longestTitleSeconds > 0)
        p.add(&DiscValues::runningTime, qint16(std::min(facts.longestTitleSeconds, 32767)));
    DvdProposal proposal;
    // A disc with all eight regions looks for the row numbered 0, and a disc with a single region
    // looks for that region's row. Two or more regions, or none, give 0.
    const qint32 region = facts.allRegions() ? regionRow(0, regionRows)
                          : facts.regions.size() == 1 ? regionRow(facts.regions.first(), regionRows) : 0;
    // With no matching row, the regions go back to the caller, for example {2, 4}. An all-region
    // disc with no row 0 proposes nothing.
    if (region)
        p.add(&DiscValues::region, region);
    else if (!facts.allRegions())
        proposal.unmatchedRegions = facts.regions;
    proposeVideo(p, facts);
    proposeLanguages(p, facts);
    proposeAudio(p, facts);
    p.add(&DiscValues::sceneAccess, facts.mainTitleChapters > 1);
    p.add(&DiscValues::dvdRom, facts.otherFiles);
    if (facts.dualLayer)
        p.add(&DiscValues::discFormat, quint8(1));
    proposal.fields = p.fields();
    return proposal;
}

qint32 regionRow(int region, const QVector<LookupRow>& regionRows) {
    static const QRegularExpression firstNumber(QStringLiteral("\\d+"));
    for (const LookupRow& row : regionRows) {
        // Only the first run of digits counts, and the first row in order that matches wins.
        // "Region 2 (Europe)" gives 2, and a name with no digits never matches.
        const QRegularExpressionMatch match = firstNumber.match(row.name);
        if (match.hasMatch() && match.captured().toInt() == region)
            return row.id;
    }
    return 0;
}

QString readableLabel(const QString& label) {
    // Underscores become spaces and runs of blanks collapse before each word is recased: "STAR
    // wars_II" gives "Star Wars Ii".
    QStringList words = QString(label).replace(QLatin1Char('_'), QLatin1Char(' ')).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}
