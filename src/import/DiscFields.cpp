/*
 * Holds the one table of the columns of Discs, each with its kind of value, the names an imported
 * column may carry for it and, for lookups, the table of names. discFields builds the table on
 * first use and hands out the same vector after that. discField finds a field by its exact column
 * name, and shownCaption turns a column into the caption the window shows. The first of a field's
 * names is always taken as that caption.
 */
#include "DiscFields.h"

#include <QCoreApplication>

namespace {
using K = FieldKind;

// Which names go where: the window's caption first, then the usual exported
// names. "Rating" is the age rating, as in the window; a user's own score
// comes as "User Review", "My Rating", "Stars" or "Score". "Notes" and
// "Comments" go to the summary, the one free text of a DVD. "Location" is
// where the DVD is now; where it was bought is "Location Purchased",
// "Store" or "Shop". "Release Date" is the DVD's; the film's is "Year".
// "Format" is the disc format (layers and sides). "Cover" and "Image" are
// the front cover.
QVector<DiscField> makeFields() {
    // Builds a yes/no field, which has no lookup table, from its column name and its other names.
    const auto flag = [](const char* column, QStringList names) {
        return DiscField{QString::fromLatin1(column), K::Flag, names, QString()};
    };
    // The fields come in the table's column order. lngID has no names, so shownCaption shows its
    // column name unchanged. datDVDRelease is of the Year kind like datMovieYear, so the DVD's
    // release date is read the same way as the film's year.
    return {
        {"lngID", K::Id, {}, {}},
        {"strTitle", K::Title, {"Title", "Name", "Movie", "Movie Title", "Film", "Film Title"}, {}},
        {"lngGenre", K::Lookup, {"Genre", "Genres", "Category"}, "Genres"},
        {"bytUserReview",
         K::Review,
         {"User Review", "Review", "User Rating", "My Rating", "Personal Rating", "Stars", "Score"},
         {}},
        {"datMovieYear",
         K::Year,
         {"Movie Year", "Year", "Release Year", "Production Year", "Film Year"},
         {}},
        {"datDVDRelease", K::Year, {"DVD Release", "DVD Release Date", "Release Date"}, {}},
        {"lngRegion", K::Lookup, {"Region", "Region Code", "DVD Region"}, "Regions"},
        {"lngRating",
         K::Lookup,
         {"Rating", "Age Rating", "MPAA Rating", "MPAA", "Certificate", "Certification",
          "Parental Rating"},
         "Ratings"},
        {"lngCaseType", K::Lookup, {"Case Type", "Case", "Packaging"}, "Case Types"},
        {"lngCurrentLocation",
         K::Lookup,
         {"Current Location", "Location", "Shelf", "Storage"},
         "Current Locations"},
        {"strLocationPurchased",
         K::Text,
         {"Location Purchased", "Purchase Location", "Purchased At", "Where Purchased", "Bought At",
          "Store", "Shop"},
         {}},
        {"datDatePurchased",
         K::Date,
         {"Date Purchased", "Purchase Date", "Purchased", "Date Bought", "Bought"},
         {}},
        {"curCost", K::Money, {"Cost", "Price", "Purchase Price", "Price Paid", "Paid"}, {}},
        {"strStudio", K::Text, {"Studio", "Publisher", "Distributor", "Label"}, {}},
        {"strDirector", K::Text, {"Director", "Directors", "Directed By"}, {}},
        flag("blnWidescreen", {"Widescreen"}),
        flag("blnFullFrame", {"Full Frame", "Fullscreen"}),
        flag("blnPanScan", {"Pan & Scan", "Pan and Scan"}),
        flag("bln169", {"16 x 9 Enhanced", "16:9 Enhanced", "16x9", "Anamorphic"}),
        {"dblRatio", K::Ratio, {"Ratio", "Aspect Ratio", "Aspect"}, {}},
        {"intRunningTime",
         K::RunningTime,
         {"Running Time", "Runtime", "Length", "Duration", "Minutes"},
         {}},
        {"blnNTSCPAL",
         K::VideoSystem,
         {"NTSC/PAL", "NTSC", "Video Standard", "Video System", "TV System", "System"},
         {}},
        flag("blnEnglish", {"English", "English Subtitles", "Subtitles: English"}),
        flag("blnFrench", {"French", "French Subtitles", "Subtitles: French"}),
        flag("blnGerman", {"German", "German Subtitles", "Subtitles: German"}),
        flag("blnSpanish", {"Spanish", "Spanish Subtitles", "Subtitles: Spanish"}),
        flag("blnPortugese", {"Portugese", "Portuguese", "Portuguese Subtitles"}),
        flag("blnJapanese", {"Japanese", "Japanese Subtitles", "Subtitles: Japanese"}),
        flag("blnChinese", {"Chinese", "Chinese Subtitles", "Subtitles: Chinese"}),
        flag("blnSubtitleOther", {"Subtitles: Other", "Other Subtitles", "Subtitle Other"}),
        flag("blnStereo", {"Stereo"}),
        flag("blnDolbySurround", {"Dolby Surround"}),
        flag("blnDolbyProLogic", {"Dolby Pro-Logic", "Pro Logic"}),
        flag("blnDD51", {"Dolby Digital 5.1 (AC-3)", "Dolby Digital 5.1", "DD 5.1", "AC-3"}),
        flag("blnDDEx", {"Dolby Digital Surround EX", "Dolby Digital EX", "DD EX"}),
        flag("blnDTS", {"DTS"}),
        flag("blnSDDS", {"Sony SDDS", "SDDS"}),
        flag("blnAudioOther", {"Audio: Other", "Other Audio", "Audio Other"}),
        flag("blnSceneAccess", {"Scene Access", "Chapters"}),
        flag("blnAnimatedMenus", {"Animated Menus"}),
        flag("blnMakingOf", {"\"Making Of\" Documentary", "Making Of", "Documentary"}),
        flag("blnCommentary", {"Commentary", "Audio Commentary"}),
        flag("blnDeletedScenes", {"Deleted Scenes"}),
        flag("blnTheatricalTrailer", {"Theatrical Trailer", "Trailer", "Trailers"}),
        flag("blnStarBios", {"Star Bios", "Bios", "Biographies"}),
        flag("blnDVDRom", {"DVD-ROM Content", "DVD-ROM"}),
        {"bytDiscFormat", K::DiscFormat, {"Disc Format", "Format", "Disc Type"}, {}},
        {"binFrontImage",
         K::Picture,
         {"Front Cover", "Cover", "Front", "Front Image", "Cover Image", "Image", "Picture",
          "Poster"},
         {}},
        {"binBackImage", K::Picture, {"Back Cover", "Back", "Back Image"}, {}},
        {"memSummary",
         K::Text,
         {"Summary", "DVD Summary", "Plot", "Overview", "Description", "Synopsis", "Notes",
          "Comments", "Comment"},
         {}},
    };
}
} // namespace

const QVector<DiscField>& discFields() {
    // A function-local static: it is built once, on the first call, and the references and
    // pointers handed out stay valid for the rest of the program.
    static const QVector<DiscField> fields = makeFields();
    return fields;
}

const DiscField* discField(const QString& column) {
    // A linear search, comparing only the column names exactly and with case; the other names are
    // not looked at.
    for (const DiscField& field : discFields())
        if (field.column == column)
            return &field;
    return nullptr;
}

QString shownCaption(const QString& column) {
    const DiscField* field = discField(column);
    // The first name is the caption, translated in the context "MainWindow"; without a translation
    // Qt returns the English text itself.
    if (!field || field->names.isEmpty())
        return column;
    // The captions are the window's own, translated there.
    return QCoreApplication::translate("MainWindow", field->names.first().toUtf8().constData());
}
