#include "ColumnAliases.h"

const QString kRatingOrReview = QStringLiteral("lngRating|bytUserReview");

namespace {
// German names, as German catalogues and spreadsheets write them. "FSK" and
// "Freigabe" are the age rating; "Bewertung", like "Rating", is decided by
// the values ("Sterne", "Punkte" and "Wertung" are always a score).
QVector<ColumnAliases> germanAliases() {
    return {
        {"strTitle", {"Titel", "Filmtitel", "Originaltitel"}},
        {"lngGenre", {"Kategorie", "Filmgenre"}},
        {kRatingOrReview, {"Bewertung", "Bewertungen"}},
        {"bytUserReview",
         {"Benutzerbewertung", "Eigene Bewertung", "Meine Bewertung", "Persönliche Bewertung",
          "Sterne", "Punkte", "Wertung", "Note"}},
        {"datMovieYear", {"Jahr", "Erscheinungsjahr", "Produktionsjahr", "Filmjahr"}},
        {"datDVDRelease", {"DVD-Erscheinung", "Erscheinungsdatum", "Veröffentlichung"}},
        {"lngRegion", {"Regionalcode", "Ländercode", "DVD-Region"}},
        {"lngRating",
         {"Altersfreigabe", "Freigabe", "FSK", "Altersfreigabe (FSK)", "Jugendschutz"}},
        {"lngCaseType", {"Hülle", "Verpackung", "Hüllenart"}},
        {"lngCurrentLocation", {"Standort", "Aufbewahrungsort", "Ort", "Regal", "Lagerort"}},
        {"strLocationPurchased", {"Gekauft bei", "Kaufort", "Händler", "Geschäft", "Laden"}},
        {"datDatePurchased", {"Kaufdatum", "Gekauft am", "Erworben am", "Datum"}},
        {"curCost", {"Preis", "Kaufpreis", "Kosten", "Betrag"}},
        {"strStudio", {"Verleih", "Filmstudio", "Vertrieb", "Anbieter"}},
        {"strDirector", {"Regie", "Regisseur", "Regisseurin", "Regie von"}},
        {"blnWidescreen", {"Breitbild"}},
        {"blnFullFrame", {"Vollbild"}},
        {"bln169", {"16:9 Anamorph", "Anamorph"}},
        {"dblRatio", {"Seitenverhältnis", "Bildformat"}},
        {"intRunningTime", {"Laufzeit", "Spieldauer", "Dauer", "Länge", "Minuten"}},
        {"blnNTSCPAL", {"Fernsehnorm", "Videonorm", "Norm"}},
        {"blnEnglish", {"Englisch", "Untertitel Englisch"}},
        {"blnFrench", {"Französisch", "Untertitel Französisch"}},
        {"blnGerman", {"Deutsch", "Untertitel Deutsch"}},
        {"blnSpanish", {"Spanisch", "Untertitel Spanisch"}},
        {"blnPortugese", {"Portugiesisch", "Untertitel Portugiesisch"}},
        {"blnJapanese", {"Japanisch", "Untertitel Japanisch"}},
        {"blnChinese", {"Chinesisch", "Untertitel Chinesisch"}},
        {"blnSubtitleOther", {"Andere Untertitel", "Untertitel Andere"}},
        {"blnSceneAccess", {"Szenenauswahl", "Kapitel"}},
        {"blnAnimatedMenus", {"Animierte Menüs"}},
        {"blnMakingOf", {"Making-of", "Dokumentation"}},
        {"blnCommentary", {"Kommentar", "Audiokommentar"}},
        {"blnDeletedScenes", {"Entfernte Szenen", "Geschnittene Szenen"}},
        {"blnTheatricalTrailer", {"Kinotrailer", "Trailer"}},
        {"blnStarBios", {"Biografien", "Filmografien"}},
        {"bytDiscFormat", {"Discformat", "Disc-Typ"}},
        {"binFrontImage", {"Titelbild", "Cover vorne", "Vorderseite", "Bild"}},
        {"binBackImage", {"Rückseite", "Cover hinten", "Rückcover"}},
        {"memSummary",
         {"Inhalt", "Inhaltsangabe", "Handlung", "Beschreibung", "Zusammenfassung", "Notizen",
          "Bemerkungen", "Kommentare"}},
    };
}
} // namespace

const QVector<ColumnAliases>& columnAliases() {
    static const QVector<ColumnAliases> aliases = germanAliases();
    return aliases;
}
