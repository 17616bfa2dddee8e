/*
 * Reads a DVD-Video disc's navigation files with libdvdread into DvdFacts. Reading::run opens the
 * source and reads the video manager for the label, regions, title set count and disc ID. It then
 * reads every title set's attributes and title lengths, picks the longest title as the main one,
 * and takes the video, audio and subtitle facts from its set. Errors go through failure, which
 * puts cancellation, a cut-short image or a removed disc ahead of the step's own message.
 */
#include "DvdReader.h"

#include "DvdAttributes.h"
#include "DvdContents.h"
#include "DvdSource.h"

#include <QDir>
#include <dvdread/dvd_reader.h>
#include <dvdread/dvd_udf.h>
#include <dvdread/ifo_read.h>

#include <memory>

namespace {

// A single-layer DVD holds 2,295,104 sectors of 2,048 bytes.
constexpr qint64 singleLayerBytes = 2295104LL * 2048;
// The DVD-Video standard allows 99 title sets and 99 titles.
constexpr int mostTitleSets = 99;

struct IfoClose {
    void operator()(ifo_handle_t* ifo) const { ifoClose(ifo); }
};
using Ifo = std::unique_ptr<ifo_handle_t, IfoClose>;

// What one title set holds: its attributes and the length of each of its titles.
struct TitleSet {
    video_attr_t video{};
    QList<DvdAudioStream> audio;
    QStringList subtitles;
    QList<int> titleSeconds; // by the title's number within the set, from 1
};

// A title's length is the sum of the playback times of the distinct program chains its parts point
// to. Parts on chains 1, 1 and 2 add chain 1 and chain 2 once each. Missing tables or an
// out-of-range title give 0.
int titleSeconds(const ifo_handle_t& ifo, int titleInSet) {
    const vts_ptt_srpt_t* parts = ifo.vts_ptt_srpt;
    const pgcit_t* chains = ifo.vts_pgcit;
    if (!parts || !chains || titleInSet < 1 || titleInSet > parts->nr_of_srpts)
        return 0;
    const ttu_t& title = parts->title[titleInSet - 1];
    QList<int> counted;
    int total = 0;
    for (int part = 0; part < title.nr_of_ptts; ++part) {
        const int chain = title.ptt[part].pgcn;
        if (chain < 1 || chain > chains->nr_of_pgci_srp || counted.contains(chain))
            continue;
        counted << chain;
        if (const pgc_t* pgc = chains->pgci_srp[chain - 1].pgc)
            total += DvdAttributes::seconds(pgc->playback_time);
    }
    return total;
}

TitleSet titleSet(const ifo_handle_t& ifo) {
    TitleSet set;
    const vtsi_mat_t& mat = *ifo.vtsi_mat;
    set.video = mat.vts_video_attr;
    // At most 8 audio streams and 32 subtitle streams are read, whatever count the set declares.
    for (int i = 0; i < std::min<int>(mat.nr_of_vts_audio_streams, 8); ++i)
        set.audio << DvdAttributes::audioStream(mat.vts_audio_attr[i]);
    for (int i = 0; i < std::min<int>(mat.nr_of_vts_subp_streams, 32); ++i)
        set.subtitles << DvdAttributes::language(mat.vts_subp_attr[i].lang_code);
    const int titles = ifo.vts_ptt_srpt ? ifo.vts_ptt_srpt->nr_of_srpts : 0;
    for (int title = 1; title <= titles; ++title)
        set.titleSeconds << titleSeconds(ifo, title);
    return set;
}

QString label(dvd_reader_t* dvd) {
    char name[33] = {};
    // The UDF label is tried first, and the ISO one only if that fails. The buffer starts zeroed,
    // and when both fail the label is empty.
    if (DVDUDFVolumeInfo(dvd, name, sizeof name, nullptr, 0) != 0 && DVDISOVolumeInfo(dvd, name, sizeof name, nullptr, 0) != 0)
        return {};
    return QString::fromLatin1(name).trimmed();
}

class Reading {
public:
    Reading(DvdSource& source, const DvdReader::Progress& progress) : m_source(source), m_progress(progress) {}

    DvdReadResult run() {
        // A failed open reports cancellation or the source's own error, without the checks in
        // failure.
        if (!m_source.open())
            return m_source.cancelled() ? DvdReadResult::cancelled() : DvdReadResult::failed(m_source.error());
        // Set 0 is the video manager; without its main table and title table, nothing else is
        // read.
        Ifo manager(ifoOpen(m_source.reader(), 0));
        if (!manager || !manager->vmgi_mat || !manager->tt_srpt)
            return failure(noManager());
        DvdFacts& facts = m_result.facts;
        facts.label = label(m_source.reader());
        facts.regions = DvdAttributes::regions(manager->vmgi_mat->vmg_category);
        facts.titleSetCount = std::min<int>(manager->vmgi_mat->vmg_nr_of_title_sets, mostTitleSets);
        unsigned char id[16];
        // The disc ID is kept only when DVDDiscID returns 0; otherwise discId stays empty.
        if (DVDDiscID(m_source.reader(), id) == 0)
            facts.discId = QByteArray(reinterpret_cast<const char*>(id), sizeof id);
        if (!readTitleSets())
            return m_result;
        if (!chooseMainTitle(*manager->tt_srpt))
            return failure(DvdReader::tr("The disc holds no title to play."));
        facts.otherFiles = hasOtherFiles(m_source);
        facts.dualLayer = m_source.size() > singleLayerBytes;
        m_result.status = DvdReadResult::Status::Read;
        return m_result;
    }

private:
    DvdReadResult& failure(const QString& error) {
        // Checks run in this order: cancellation, then an image smaller than the size its ISO
        // volume declares, then a source that went away, then the given error. A folder, or an
        // image whose declared size is 0, never reads as cut short.
        if (m_source.cancelled())
            m_result = DvdReadResult::cancelled();
        else if (!m_source.isFolder() && m_source.size() < declaredVolumeBytes(m_source.path()))
            m_result = DvdReadResult::failed(DvdReader::tr("The image \"%1\" is cut short: it holds %2 of the %3 bytes it should.")
                                                 .arg(QDir::toNativeSeparators(m_source.path()))
                                                 .arg(m_source.size())
                                                 .arg(declaredVolumeBytes(m_source.path())));
        else if (m_source.gone())
            m_result = DvdReadResult::failed(DvdReader::tr("The disc could not be read to the end: it was taken out."));
        else
            m_result = DvdReadResult::failed(error);
        return m_result;
    }

    QString noManager() const {
        const QString where = QDir::toNativeSeparators(m_source.path());
        uint32_t size = 0;
        // On an image or a drive, a UDF lookup of VIDEO_TS.IFO that gives 0 reports a disc that is
        // not DVD-Video. Otherwise, and for folders, the file is called missing or damaged.
        if (!m_source.isFolder() && UDFFindFile(m_source.reader(), "/VIDEO_TS/VIDEO_TS.IFO", &size) == 0)
            return DvdReader::tr("\"%1\" is not a DVD-Video disc: it holds no VIDEO_TS folder.").arg(where);
        return DvdReader::tr("The disc's VIDEO_TS.IFO in \"%1\" is missing or damaged.").arg(where);
    }

    bool readTitleSets() {
        const int count = m_result.facts.titleSetCount;
        for (int number = 1; number <= count; ++number) {
            // Progress is reported before each set as sets done out of the total, then once more
            // as total of total, so a caller sees 0/n through n/n.
            if (m_progress)
                m_progress(number - 1, count);
            // Cancellation is checked once per set, before that set is opened.
            if (m_source.cancelled()) {
                m_result = DvdReadResult::cancelled();
                return false;
            }
            Ifo ifo(ifoOpen(m_source.reader(), number));
            if (!ifo || !ifo->vtsi_mat) {
                failure(DvdReader::tr("Title set %1 (VTS_%2_0.IFO) is missing or damaged.")
                            .arg(number)
                            .arg(number, 2, 10, QLatin1Char('0')));
                return false;
            }
            m_sets.push_back(titleSet(*ifo));
        }
        if (m_progress)
            m_progress(count, count);
        return true;
    }

    bool chooseMainTitle(const tt_srpt_t& titles) {
        DvdFacts& facts = m_result.facts;
        const title_info_t* main = nullptr;
        int longest = -1;
        for (int i = 0; i < std::min<int>(titles.nr_of_srpts, mostTitleSets); ++i) {
            const title_info_t& title = titles.title[i];
            // Titles pointing to a set that was not read are skipped and not counted in
            // titleCount.
            if (title.title_set_nr < 1 || title.title_set_nr > int(m_sets.size()))
                continue;
            const QList<int>& lengths = m_sets[title.title_set_nr - 1].titleSeconds;
            const int seconds = title.vts_ttn >= 1 && title.vts_ttn <= lengths.size() ? lengths[title.vts_ttn - 1] : 0;
            ++facts.titleCount;
            // Only a strictly longer title wins, so among equal lengths the first stays. longest
            // starts at -1, so a title of 0 seconds can still be chosen. Lengths 120, 7200 and
            // 7200 pick the second title.
            if (seconds > longest) {
                longest = seconds;
                main = &title;
            }
        }
        if (!main)
            return false;
        const TitleSet& set = m_sets[main->title_set_nr - 1];
        facts.longestTitleSeconds = longest;
        facts.mainTitleChapters = main->nr_of_ptts;
        facts.ntsc = set.video.video_format == 0;
        facts.wide = set.video.display_aspect_ratio == 3;
        facts.panScanPermitted = facts.wide && (set.video.permitted_df == 0 || set.video.permitted_df == 1);
        facts.letterboxed = !facts.wide && set.video.letterboxed;
        facts.audio = set.audio;
        facts.subtitleLanguages = set.subtitles;
        return true;
    }

    DvdSource& m_source;
    const DvdReader::Progress& m_progress;
    DvdReadResult m_result;
    std::vector<TitleSet> m_sets;
};

} // namespace

DvdReadResult DvdReader::read(const QString& path, const std::atomic_bool* cancel, const Progress& progress) {
    DvdSource source(path, cancel);
    return read(source, progress);
}

DvdReadResult DvdReader::read(DvdSource& source, const Progress& progress) {
    return Reading(source, progress).run();
}
