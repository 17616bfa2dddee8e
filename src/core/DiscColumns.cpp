/*
 * Describes every column of the Discs table once, as a list of fields built by chained setters,
 * and derives from it the lookups the rest of the program uses. discFields builds that list on
 * first use. discColumns keeps, for each field bound to a DiscValues member, the column name, the
 * member pointer and a pointer back into the field list, so the list must be built first and must
 * never change. Captions are stored untranslated and are translated when asked for. columnValue,
 * setColumnValue and storedForm move values between DiscValues and their stored form.
 */
#include "DiscColumns.h"

#include "DbError.h"

#include <QCoreApplication>
#include <QSet>

namespace {
using V = DiscValues;
using K = FieldKind;
using P = FieldPage;

// A row of the table, described a part at a time.
struct Row : DiscField {
    // Sets only the column name, its kind and the DiscValues member; every other part keeps
    // DiscField's default until a chained setter gives it a value. A picture column passes
    // std::nullopt, which keeps it out of discColumns.
    Row(const char* name, FieldKind fieldKind, std::optional<DiscMember> held) {
        column = QString::fromLatin1(name);
        kind = fieldKind;
        member = held;
    }
    // Page, frame and control are kept as given, possibly null. The caption stays untranslated
    // here, and only fieldCaption translates it, in the MainWindow context.
    Row& shown(FieldPage on, const char* inFrame, const char* editor, const char* words) {
        page = on;
        frame = inFrame;
        control = editor;
        caption = words;
        return *this;
    }
    Row& keptWhenEmptied() {
        keptWhenCleared = true;
        return *this;
    }
    // The limit that isAllowedTitle reads back for strTitle, counted after trimming.
    Row& most(int characters) {
        maxLength = characters;
        return *this;
    }
    // A spoken name may hold %1, which fieldSpokenName fills with the caption.
    Row& spoken(const char* words) {
        spokenAs = words;
        return *this;
    }
    // Positions count from 0 across all the field lists together, not per list: running time, in
    // videoFields, takes 4, between director and rating.
    Row& details(int position, const char* words) {
        detailsPosition = position;
        detailsCaption = words;
        return *this;
    }
    // QString::fromLatin1 of a null pointer gives an empty string, so a field without a grouping
    // word has an empty category, which categoryField never matches.
    Row& lookup(const char* table, const char* groupedBy = nullptr) {
        lookupTable = QString::fromLatin1(table);
        category = QString::fromLatin1(groupedBy);
        return *this;
    }
    // English and German names are kept apart; the first English name is also what shownCaption
    // shows for the column.
    Row& imported(QStringList english, QStringList german = {}) {
        names = std::move(english);
        germanNames = std::move(german);
        return *this;
    }
};

// A yes/no column with a box on a page. Every flag in the lists is built through here, the
// subtitles by way of subtitle().
Row flag(const char* name, bool V::*held, FieldPage page, const char* frame, const char* control,
         const char* caption) {
    return Row(name, K::Flag, held).shown(page, frame, control, caption);
}

// Which import names go where: the window's caption first, then the usual
// exported names. "Rating" is the age rating, as in the window; a user's
// own score comes as "User Review", "My Rating", "Stars" or "Score".
// "Notes" and "Comments" go to the summary, the one free text of a DVD.
// "Location" is where the DVD is now; where it was bought is "Location
// Purchased", "Store" or "Shop". "Release Date" is the DVD's; the film's is
// "Year". "Format" is the disc format (layers and sides). "Cover" and
// "Image" are the front cover. In German, "FSK" and "Freigabe" are the age
// rating; "Bewertung", like "Rating", is decided by the values
// (ColumnAliases), "Sterne", "Punkte" and "Wertung" are always a score.
QVector<DiscField> generalFields() {
    // Every field given a details position, here or in videoFields, is a column of
    // kDetailsIndexSql, so the details list can be read from that index alone. A new details
    // column must be added to that statement as well for this to stay true.
    const P g = P::General;
    // lngID has no page, caption or import names, so fieldCaption and shownCaption both give back
    // "lngID".
    return {
        Row("lngID", K::Id, &V::id),
        Row("strTitle", K::Title, &V::title)
            .shown(g, "fraGeneral", "txtTitle", QT_TRANSLATE_NOOP("MainWindow", "Title"))
            .most(149)
            .details(0, QT_TRANSLATE_NOOP("DetailsColumns", "Title"))
            .imported({"Title", "Name", "Movie", "Movie Title", "Film", "Film Title"},
                      {"Titel", "Filmtitel", "Originaltitel"}),
        Row("lngGenre", K::Lookup, &V::genre)
            .shown(g, "fraGeneral", "cboGenre", QT_TRANSLATE_NOOP("MainWindow", "Genre"))
            .details(2, QT_TRANSLATE_NOOP("DetailsColumns", "Genre"))
            .lookup("Genres", "Genre")
            .imported({"Genre", "Genres", "Category"}, {"Kategorie", "Filmgenre"}),
        Row("bytUserReview", K::Review, &V::userReview)
            .shown(g, "fraGeneral", "cboUserReview", QT_TRANSLATE_NOOP("MainWindow", "User Review"))
            .keptWhenEmptied()
            .details(7, QT_TRANSLATE_NOOP("DetailsColumns", "Review"))
            .imported({"User Review", "Review", "User Rating", "My Rating", "Personal Rating",
                       "Stars", "Score"},
                      {"Benutzerbewertung", "Eigene Bewertung", "Meine Bewertung",
                       "Persönliche Bewertung", "Sterne", "Punkte", "Wertung", "Note"}),
        Row("datMovieYear", K::Year, &V::movieYear)
            .shown(g, "fraGeneral", "txtMovieYear", QT_TRANSLATE_NOOP("MainWindow", "Movie Year"))
            .details(1, QT_TRANSLATE_NOOP("DetailsColumns", "Year"))
            .imported({"Movie Year", "Year", "Release Year", "Production Year", "Film Year"},
                      {"Jahr", "Erscheinungsjahr", "Produktionsjahr", "Filmjahr"}),
        Row("datDVDRelease", K::Year, &V::dvdRelease)
            .shown(g, "fraGeneral", "txtDVDRelease", QT_TRANSLATE_NOOP("MainWindow", "DVD Release"))
            .imported({"DVD Release", "DVD Release Date", "Release Date"},
                      {"DVD-Erscheinung", "Erscheinungsdatum", "Veröffentlichung"}),
        Row("lngRegion", K::Lookup, &V::region)
            .shown(g, "fraGeneral", "cboRegion", QT_TRANSLATE_NOOP("MainWindow", "Region"))
            .details(6, QT_TRANSLATE_NOOP("DetailsColumns", "Region"))
            .lookup("Regions", "Region")
            .imported({"Region", "Region Code", "DVD Region"},
                      {"Regionalcode", "Ländercode", "DVD-Region"}),
        Row("lngRating", K::Lookup, &V::rating)
            .shown(g, "fraGeneral", "cboRating", QT_TRANSLATE_NOOP("MainWindow", "Rating"))
            .details(5, QT_TRANSLATE_NOOP("DetailsColumns", "Rating"))
            .lookup("Ratings", "Rating")
            .imported(
                {"Rating", "Age Rating", "MPAA Rating", "MPAA", "Certificate", "Certification",
                 "Parental Rating"},
                {"Altersfreigabe", "Freigabe", "FSK", "Altersfreigabe (FSK)", "Jugendschutz"}),
        Row("lngCaseType", K::Lookup, &V::caseType)
            .shown(g, "fraGeneral", "cboCaseType", QT_TRANSLATE_NOOP("MainWindow", "Case Type"))
            .lookup("Case Types")
            .imported({"Case Type", "Case", "Packaging"}, {"Hülle", "Verpackung", "Hüllenart"}),
        Row("lngCurrentLocation", K::Lookup, &V::currentLocation)
            .shown(g, "fraGeneral", "cboCurrentLocation",
                   QT_TRANSLATE_NOOP("MainWindow", "Current Location"))
            .details(10, QT_TRANSLATE_NOOP("DetailsColumns", "Current Location"))
            .lookup("Current Locations")
            .imported({"Current Location", "Location", "Shelf", "Storage"},
                      {"Standort", "Aufbewahrungsort", "Ort", "Regal", "Lagerort"}),
        Row("strLocationPurchased", K::Text, &V::locationPurchased)
            .shown(g, "fraGeneral", "txtLocationPurchased",
                   QT_TRANSLATE_NOOP("MainWindow", "Location Purchased"))
            .imported({"Location Purchased", "Purchase Location", "Purchased At", "Where Purchased",
                       "Bought At", "Store", "Shop"},
                      {"Gekauft bei", "Kaufort", "Händler", "Geschäft", "Laden"}),
        Row("datDatePurchased", K::Date, &V::datePurchased)
            .shown(g, "fraGeneral", "txtDatePurchased",
                   QT_TRANSLATE_NOOP("MainWindow", "Date Purchased"))
            .details(9, QT_TRANSLATE_NOOP("DetailsColumns", "Date Purchased"))
            .imported({"Date Purchased", "Purchase Date", "Purchased", "Date Bought", "Bought"},
                      {"Kaufdatum", "Gekauft am", "Erworben am", "Datum"}),
        Row("curCost", K::Money, &V::cost)
            .shown(g, "fraGeneral", "txtCost", QT_TRANSLATE_NOOP("MainWindow", "Cost"))
            .details(8, QT_TRANSLATE_NOOP("DetailsColumns", "Cost"))
            .imported({"Cost", "Price", "Purchase Price", "Price Paid", "Paid"},
                      {"Preis", "Kaufpreis", "Kosten", "Betrag"}),
        Row("strStudio", K::Text, &V::studio)
            .shown(g, "fraGeneral", "txtStudio", QT_TRANSLATE_NOOP("MainWindow", "Studio"))
            .imported({"Studio", "Publisher", "Distributor", "Label"},
                      {"Verleih", "Filmstudio", "Vertrieb", "Anbieter"}),
        Row("strDirector", K::Text, &V::director)
            .shown(g, "fraGeneral", "txtDirector", QT_TRANSLATE_NOOP("MainWindow", "Director"))
            .details(3, QT_TRANSLATE_NOOP("DetailsColumns", "Director"))
            .imported({"Director", "Directors", "Directed By"},
                      {"Regie", "Regisseur", "Regisseurin", "Regie von"}),
    };
}

// Running time sits in this list but is shown on the General page, in fraGeneral, like the fields
// of generalFields.
QVector<DiscField> videoFields() {
    const P av = P::AudioVideo;
    return {
        flag("blnWidescreen", &V::widescreen, av, "Frame1", "chkWidescreen",
             QT_TRANSLATE_NOOP("MainWindow", "Widescreen"))
            .imported({"Widescreen"}, {"Breitbild"}),
        flag("blnFullFrame", &V::fullFrame, av, "Frame1", "chkFullFrame",
             QT_TRANSLATE_NOOP("MainWindow", "Full Frame"))
            .imported({"Full Frame", "Fullscreen"}, {"Vollbild"}),
        flag("blnPanScan", &V::panScan, av, "Frame1", "chkPanScan",
             QT_TRANSLATE_NOOP("MainWindow", "Pan & Scan"))
            .imported({"Pan & Scan", "Pan and Scan"}),
        flag("bln169", &V::sixteenByNine, av, "Frame1", "chk169",
             QT_TRANSLATE_NOOP("MainWindow", "16 x 9 Enhanced"))
            .imported({"16 x 9 Enhanced", "16:9 Enhanced", "16x9", "Anamorphic"},
                      {"16:9 Anamorph", "Anamorph"}),
        Row("dblRatio", K::Ratio, &V::ratio)
            .shown(av, "Frame1", "txtRatio", QT_TRANSLATE_NOOP("MainWindow", "Ratio"))
            .imported({"Ratio", "Aspect Ratio", "Aspect"}, {"Seitenverhältnis", "Bildformat"}),
        Row("intRunningTime", K::RunningTime, &V::runningTime)
            .shown(P::General, "fraGeneral", "txtRunningTime",
                   QT_TRANSLATE_NOOP("MainWindow", "Running Time"))
            .details(4, QT_TRANSLATE_NOOP("DetailsColumns", "Running Time"))
            .imported({"Running Time", "Runtime", "Length", "Duration", "Minutes"},
                      {"Laufzeit", "Spieldauer", "Dauer", "Länge", "Minuten"}),
        // The frame's caption is the field's: the two options are named NTSC and PAL.
        Row("blnNTSCPAL", K::VideoSystem, &V::ntscPal)
            .shown(av, "Frame6", nullptr, "NTSC/PAL")
            .imported({"NTSC/PAL", "NTSC", "Video Standard", "Video System", "TV System", "System"},
                      {"Fernsehnorm", "Videonorm", "Norm"}),
    };
}

// Each subtitle box sits in Frame2 of the audio/video page and is spoken with its caption put into
// the pattern. That way the two boxes captioned "Other" are spoken as "Subtitles: Other" and
// "Audio: Other".
Row subtitle(const char* name, bool V::*held, const char* control, const char* caption) {
    return flag(name, held, P::AudioVideo, "Frame2", control, caption)
        .spoken(QT_TRANSLATE_NOOP("MainWindow", "Subtitles: %1"));
}

// The eight subtitle flags, all made through subtitle(); a language added here gets the Frame2
// placement and the "Subtitles: %1" name without further setters.
QVector<DiscField> subtitleFields() {
    return {
        subtitle("blnEnglish", &V::english, "chkEnglish",
                 QT_TRANSLATE_NOOP("MainWindow", "English"))
            .imported({"English", "English Subtitles", "Subtitles: English"},
                      {"Englisch", "Untertitel Englisch"}),
        subtitle("blnFrench", &V::french, "chkFrench", QT_TRANSLATE_NOOP("MainWindow", "French"))
            .imported({"French", "French Subtitles", "Subtitles: French"},
                      {"Französisch", "Untertitel Französisch"}),
        subtitle("blnGerman", &V::german, "chkGerman", QT_TRANSLATE_NOOP("MainWindow", "German"))
            .imported({"German", "German Subtitles", "Subtitles: German"},
                      {"Deutsch", "Untertitel Deutsch"}),
        subtitle("blnSpanish", &V::spanish, "chkSpanish",
                 QT_TRANSLATE_NOOP("MainWindow", "Spanish"))
            .imported({"Spanish", "Spanish Subtitles", "Subtitles: Spanish"},
                      {"Spanisch", "Untertitel Spanisch"}),
        subtitle("blnPortugese", &V::portuguese, "chkPortugese",
                 QT_TRANSLATE_NOOP("MainWindow", "Portuguese"))
            .imported({"Portugese", "Portuguese", "Portuguese Subtitles"},
                      {"Portugiesisch", "Untertitel Portugiesisch"}),
        subtitle("blnJapanese", &V::japanese, "chkJapanese",
                 QT_TRANSLATE_NOOP("MainWindow", "Japanese"))
            .imported({"Japanese", "Japanese Subtitles", "Subtitles: Japanese"},
                      {"Japanisch", "Untertitel Japanisch"}),
        subtitle("blnChinese", &V::chinese, "chkChinese",
                 QT_TRANSLATE_NOOP("MainWindow", "Chinese"))
            .imported({"Chinese", "Chinese Subtitles", "Subtitles: Chinese"},
                      {"Chinesisch", "Untertitel Chinesisch"}),
        subtitle("blnSubtitleOther", &V::subtitleOther, "chkSubTitleOther",
                 QT_TRANSLATE_NOOP("MainWindow", "Other"))
            .imported({"Subtitles: Other", "Other Subtitles", "Subtitle Other"},
                      {"Andere Untertitel", "Untertitel Andere"}),
    };
}

// Only blnAudioOther has its own spoken name, and it holds no %1, so it is spoken exactly as its
// translated "Audio: Other". DTS is passed as a plain string, and mainWindowText still looks it
// up, giving it back as it is when no translation has it.
QVector<DiscField> audioFields() {
    const P av = P::AudioVideo;
    return {
        flag("blnStereo", &V::stereo, av, "Frame3", "chkStereo",
             QT_TRANSLATE_NOOP("MainWindow", "Stereo"))
            .imported({"Stereo"}),
        flag("blnDolbySurround", &V::dolbySurround, av, "Frame3", "chkDolbySurround",
             QT_TRANSLATE_NOOP("MainWindow", "Dolby Surround"))
            .imported({"Dolby Surround"}),
        flag("blnDolbyProLogic", &V::dolbyProLogic, av, "Frame3", "chkDolbyProLogic",
             QT_TRANSLATE_NOOP("MainWindow", "Dolby Pro-Logic"))
            .imported({"Dolby Pro-Logic", "Pro Logic"}),
        flag("blnDD51", &V::dolbyDigital51, av, "Frame3", "chkdd51",
             QT_TRANSLATE_NOOP("MainWindow", "Dolby Digital 5.1 (AC-3)"))
            .imported({"Dolby Digital 5.1 (AC-3)", "Dolby Digital 5.1", "DD 5.1", "AC-3"}),
        flag("blnDDEx", &V::dolbyDigitalEx, av, "Frame3", "chkDDEx",
             QT_TRANSLATE_NOOP("MainWindow", "Dolby Digital Surround EX"))
            .imported({"Dolby Digital Surround EX", "Dolby Digital EX", "DD EX"}),
        flag("blnDTS", &V::dts, av, "Frame3", "chkDTS", "DTS").imported({"DTS"}),
        flag("blnSDDS", &V::sdds, av, "Frame3", "chkSDDS",
             QT_TRANSLATE_NOOP("MainWindow", "Sony SDDS"))
            .imported({"Sony SDDS", "SDDS"}),
        flag("blnAudioOther", &V::audioOther, av, "Frame3", "chkAudioOther",
             QT_TRANSLATE_NOOP("MainWindow", "Other"))
            .spoken(QT_TRANSLATE_NOOP("MainWindow", "Audio: Other"))
            .imported({"Audio: Other", "Other Audio", "Audio Other"}),
    };
}

// The two picture fields have no member and no caption. They stay out of discColumns, and
// fieldCaption names them by their columns, which are the same names coverColumn gives.
QVector<DiscField> featureFields() {
    const P f = P::Features;
    return {
        flag("blnSceneAccess", &V::sceneAccess, f, "Frame4", "chkSceneAccess",
             QT_TRANSLATE_NOOP("MainWindow", "Scene Access"))
            .imported({"Scene Access", "Chapters"}, {"Szenenauswahl", "Kapitel"}),
        flag("blnAnimatedMenus", &V::animatedMenus, f, "Frame4", "chkAnimatedMenus",
             QT_TRANSLATE_NOOP("MainWindow", "Animated Menus"))
            .imported({"Animated Menus"}, {"Animierte Menüs"}),
        flag("blnMakingOf", &V::makingOf, f, "Frame4", "chkMakingOf",
             QT_TRANSLATE_NOOP("MainWindow", "\"Making Of\" Documentary"))
            .imported({"\"Making Of\" Documentary", "Making Of", "Documentary"},
                      {"Making-of", "Dokumentation"}),
        flag("blnCommentary", &V::commentary, f, "Frame4", "chkCommentary",
             QT_TRANSLATE_NOOP("MainWindow", "Commentary"))
            .imported({"Commentary", "Audio Commentary"}, {"Kommentar", "Audiokommentar"}),
        flag("blnDeletedScenes", &V::deletedScenes, f, "Frame4", "chkDeletedScenes",
             QT_TRANSLATE_NOOP("MainWindow", "Deleted Scenes"))
            .imported({"Deleted Scenes"}, {"Entfernte Szenen", "Geschnittene Szenen"}),
        flag("blnTheatricalTrailer", &V::theatricalTrailer, f, "Frame4", "chkTheatricalTrailer",
             QT_TRANSLATE_NOOP("MainWindow", "Theatrical Trailer"))
            .imported({"Theatrical Trailer", "Trailer", "Trailers"}, {"Kinotrailer", "Trailer"}),
        flag("blnStarBios", &V::starBios, f, "Frame4", "chkBios",
             QT_TRANSLATE_NOOP("MainWindow", "Star Bios"))
            .imported({"Star Bios", "Bios", "Biographies"}, {"Biografien", "Filmografien"}),
        flag("blnDVDRom", &V::dvdRom, f, "Frame4", "chkDVDROM",
             QT_TRANSLATE_NOOP("MainWindow", "DVD-ROM Content"))
            .keptWhenEmptied()
            .imported({"DVD-ROM Content", "DVD-ROM"}),
        Row("bytDiscFormat", K::DiscFormat, &V::discFormat)
            .shown(f, "Frame5", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Disc Format"))
            .imported({"Disc Format", "Format", "Disc Type"}, {"Discformat", "Disc-Typ"}),
        Row("binFrontImage", K::Picture, std::nullopt)
            .shown(P::Cover, "fraCoversSummary", nullptr, nullptr)
            .imported({"Front Cover", "Cover", "Front", "Front Image", "Cover Image", "Image",
                       "Picture", "Poster"},
                      {"Titelbild", "Cover vorne", "Vorderseite", "Bild"}),
        Row("binBackImage", K::Picture, std::nullopt)
            .shown(P::Cover, "fraCoversSummary", nullptr, nullptr)
            .imported({"Back Cover", "Back", "Back Image"},
                      {"Rückseite", "Cover hinten", "Rückcover"}),
        Row("memSummary", K::Text, &V::summary)
            .shown(P::Cover, "fraCoversSummary", "txtSummary",
                   QT_TRANSLATE_NOOP("MainWindow", "DVD Summary"))
            .spoken(QT_TRANSLATE_NOOP("MainWindow", "Summary"))
            .keptWhenEmptied()
            .imported({"Summary", "DVD Summary", "Plot", "Overview", "Description", "Synopsis",
                       "Notes", "Comments", "Comment"},
                      {"Inhalt", "Inhaltsangabe", "Handlung", "Beschreibung", "Zusammenfassung",
                       "Notizen", "Bemerkungen", "Kommentare"}),
    };
}

// These appends fix the order; discField and categoryField scan the list in this order and return
// the first field that matches.
QVector<DiscField> makeFields() {
    QVector<DiscField> fields = generalFields();
    fields += videoFields();
    fields += subtitleFields();
    fields += audioFields();
    fields += featureFields();
    return fields;
}

// Only fields bound to a member become columns, so both picture columns are left out. The field
// pointer points into the static vector of discFields, which stays in place for the program's
// life.
std::vector<DiscColumn> makeColumns() {
    std::vector<DiscColumn> result;
    for (const DiscField& field : discFields())
        if (field.member)
            result.push_back({field.column, *field.member, &field});
    return result;
}

// The context in which every caption and spoken name is translated; a text without a translation
// comes back as given.
QString mainWindowText(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// Turns a stored value into the member's type. A bool is any nonzero integer, so a stored -1 reads
// as true just as 1 does. Any type other than QString, double and bool is built from the stored
// value taken as an integer.
template <typename T> T fromStored(const QVariant& stored) {
    if constexpr (std::is_same_v<T, QString>)
        return stored.toString();
    else if constexpr (std::is_same_v<T, double>)
        return stored.toDouble();
    else if constexpr (std::is_same_v<T, bool>)
        return stored.toLongLong() != 0;
    else
        return T(stored.toLongLong());
}
} // namespace

const QString& discsTable() {
    static const QString name = QStringLiteral("Discs");
    return name;
}

// A function-local static, built once on the first call even when several callers arrive at the
// same time, and never changed after, so the addresses of its fields can be kept.
const QVector<DiscField>& discFields() {
    static const QVector<DiscField> fields = makeFields();
    return fields;
}

// A linear scan over the field list; the comparison is case-sensitive, and a name the list does
// not hold gives nullptr.
const DiscField* discField(const QString& column) {
    for (const DiscField& field : discFields())
        if (field.column == column)
            return &field;
    return nullptr;
}

// An empty word is refused first, because every field without a grouping has an empty category.
// "Genre" gives lngGenre, "Region" gives lngRegion and "Rating" gives lngRating, the only three
// fields that have one.
const DiscField* categoryField(const QString& categoryWord) {
    if (categoryWord.isEmpty())
        return nullptr;
    for (const DiscField& field : discFields())
        if (field.category == categoryWord)
            return &field;
    return nullptr;
}

// Without a caption, the column name is shown as it is.
QString fieldCaption(const DiscField& field) {
    return field.caption ? mainWindowText(field.caption) : field.column;
}

// Three cases. With no spoken name, the caption is used. A spoken name with %1 has the caption put
// in, so blnFrench is spoken "Subtitles: French". A spoken name without %1, such as memSummary's
// "Summary", replaces the caption "DVD Summary" entirely.
QString fieldSpokenName(const DiscField& field) {
    if (!field.spokenAs)
        return fieldCaption(field);
    const QString spoken = mainWindowText(field.spokenAs);
    return spoken.contains(QLatin1String("%1")) ? spoken.arg(fieldCaption(field)) : spoken;
}

// Translates the first English import name, not the caption, in the MainWindow context; for
// curCost that is "Cost". A column not in the list, or one without import names such as lngID,
// comes back as its own name.
QString shownCaption(const QString& column) {
    const DiscField* field = discField(column);
    if (!field || field->names.isEmpty())
        return column;
    return mainWindowText(field->names.first().toUtf8().constData());
}

// Relies on strTitle being in the field list; its most(149) gives 149.
int mostTitleCharacters() {
    return discField(QStringLiteral("strTitle"))->maxLength;
}

// Counts UTF-16 code units after trimming both ends. "  Alien  " counts 5 and passes, an all-space
// title counts 0 and fails, and 150 units fail.
bool isAllowedTitle(const QString& title) {
    const qsizetype n = title.trimmed().size();
    return n >= 1 && n <= mostTitleCharacters();
}

// Built on the first call from discFields, which is built first if needed, so its field pointers
// always point into a finished list.
const std::vector<DiscColumn>& discColumns() {
    static const std::vector<DiscColumn> columns = makeColumns();
    return columns;
}

// Two members match only when they hold the same alternative and the same member pointer. A member
// with no column throws DbError rather than giving back a missing value.
const DiscColumn& discColumn(const DiscColumn::Member& member) {
    for (const DiscColumn& column : discColumns())
        if (column.member == member)
            return column;
    throw DbError(QStringLiteral("A field of DiscValues has no column in Discs."));
}

// Only columns bound to a member are searched, so a picture column's name throws as well.
const DiscColumn& discColumn(const QString& name) {
    for (const DiscColumn& column : discColumns())
        if (column.name == name)
            return column;
    throw DbError(QStringLiteral("Discs has no column %1 of DiscValues.").arg(name));
}

// std::visit calls the lambda with whichever member pointer the column holds, so the QVariant
// carries that member's own type.
QVariant columnValue(const DiscValues& values, const DiscColumn& column) {
    return std::visit([&values](auto member) { return QVariant::fromValue(values.*member); },
                      column.member);
}

// The member's type, with the reference removed, is taken from the pointer and picks the branch of
// fromStored at compile time.
void setColumnValue(DiscValues& values, const DiscColumn& column, const QVariant& stored) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(values.*member)>;
            values.*member = fromStored<T>(stored);
        },
        column.member);
}

// One-line text is every QString member except the summary, which is the free multi-line text;
// only such values are trimmed by storedForm.
bool isOneLineText(const DiscColumn& column) {
    return std::holds_alternative<QString DiscValues::*>(column.member) &&
           column.member != DiscColumn::Member(&DiscValues::summary);
}

bool isOneLineText(const QString& columnName) {
    // The set is built once, on the first call, from discColumns.
    static const QSet<QString> names = [] {
        QSet<QString> found;
        for (const DiscColumn& column : discColumns())
            if (isOneLineText(column))
                found.insert(column.name);
        return found;
    }();
    return names.contains(columnName);
}

// Only a QString for a one-line column is changed: " Alien " becomes "Alien". A null QVariant, a
// number or the summary's text passes through as it is, with spaces and line ends kept.
QVariant storedForm(const DiscColumn& column, const QVariant& value) {
    if (!isOneLineText(column) || value.typeId() != QMetaType::QString)
        return value;
    return value.toString().trimmed();
}

// The same rule looked up by column name; a name that is not a one-line text column, a picture
// column included, leaves the value unchanged.
QVariant storedForm(const QString& columnName, const QVariant& value) {
    if (value.typeId() != QMetaType::QString || !isOneLineText(columnName))
        return value;
    return value.toString().trimmed();
}

// Any value other than Cover::Front names the back picture column.
QString coverColumn(Cover cover) {
    return cover == Cover::Front ? QStringLiteral("binFrontImage") : QStringLiteral("binBackImage");
}
