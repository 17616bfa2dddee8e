/*
 * Generates sample collection values with the class's random engine m_random. between and chance
 * draw uniform integers and yes/no outcomes. title, studio, director, shop and summary build their
 * text from values picked out of fixed word lists, so values repeat across a collection. Titles
 * take one of several shapes, sometimes a subtitle and sometimes a single case, and are cut to 149
 * characters. Dates come back as day numbers counted from 30 December 1899, with a fraction for
 * the time of day.
 */
#include "SampleValues.h"

#include <QDate>
#include <QStringList>

namespace {
const char* const kWords[] = {
    "Alien",     "amour",    "Zorro",   "Émilie", "été",     "Über",    "naïve",      "Ça",
    "Noël",      "Mañana",   "São",     "Paulo",  "Fjörd",   "Øresund", "Ångström",   "Kraków",
    "Dream",     "Night",    "City",    "Blood",  "River",   "Shadow",  "Storm",      "Garden",
    "Return",    "Last",     "First",   "Secret", "Golden",  "Silent",  "Wild",       "Lost",
    "Cœur",      "Château",  "Forêt",   "Père",   "Mère",    "Fête",    "Déjà",       "Vu",
    "Straße",    "Mädchen",  "König",   "Bär",    "Niño",    "Corazón", "Señor",      "Café",
    "Kyōto",     "Tōkyō",    "Łódź",    "Dvořák", "Čapek",   "Ørsted",  "Íslendinga", "Ñandú",
    "Machine",   "Mountain", "Ocean",   "Empire", "Kingdom", "Winter",  "Summer",     "Sun",
    "Moon",      "Star",     "Heart",   "Ghost",  "Train",   "Station", "Island",     "Desert",
    "Detective", "Stranger", "Brother", "Sister", "Captain", "Doctor",  "Queen",      "Thief",
};
const char* const kJoins[] = {"of the",  "and the", "in", "de la", "du",
                              "und die", "y el",    "at", "from",  "à"};
const char* const kSequels[] = {"II",      "III",      "2",     "Part Two",
                                "Returns", "Reloaded", "Redux", "Épisode IV"};
const char* const kStudios[] = {
    "Pathé",
    "Gaumont",
    "Studio Ghibli",
    "Universal Pictures",
    "Warner Bros.",
    "Paramount",
    "Columbia",
    "Toho",
    "UFA",
    "Constantin Film",
    "StudioCanal",
    "Les Films du Losange",
    "Cinecittà",
    "Nordisk Film",
    "Svensk Filmindustri",
    "Lionsgate",
    "A24",
    "Miramax",
    "New Line Cinema",
    "Estudios Churubusco",
};
const char* const kFirstNames[] = {"Agnès",  "François",  "Jean-Luc", "Pedro",  "Akira",
                                   "Ingmar", "Krzysztof", "Wim",      "Céline", "Lucía",
                                   "Søren",  "Michael",   "Sofia",    "Werner", "Hayao",
                                   "Věra",   "Jane",      "Bong",     "Éric",   "Zoë"};
const char* const kLastNames[] = {
    "Varda",    "Truffaut",  "Godard",  "Almodóvar",      "Kurosawa", "Bergman", "Kieślowski",
    "Wenders",  "Sciamma",   "Martel",  "Kragh-Jacobsen", "Haneke",   "Coppola", "Herzog",
    "Miyazaki", "Chytilová", "Campion", "Joon-ho",        "Rohmer",   "O'Brien"};
const char* const kShops[] = {"FNAC Montparnasse",
                              "HMV Oxford Street",
                              "Amazon",
                              "Media Markt Köln",
                              "Virgin Megastore",
                              "eBay",
                              "Flea market",
                              "Gift",
                              "Saturn München",
                              "Tower Records",
                              "Boulanger",
                              "El Corte Inglés",
                              "Car boot sale",
                              "Library sale",
                              "Zavvi"};
const char* const kSentences[] = {
    "A quiet story about a family that moves to the coast.",
    "Deux amis traversent la France à vélo pendant l'été.",
    "Eine Detektivin ermittelt in einer verschneiten Kleinstadt.",
    "The director's cut adds twenty minutes of scenes never shown in cinemas.",
    "Restored from the original negative; the colours are remarkable.",
    "Un niño encuentra un mapa antiguo en el desván de su abuela.",
    "Based on the novel; the ending differs from the book.",
    "Bought for the commentary track alone.",
    "The second disc holds a documentary about the making of the film.",
    "Subtitles are burnt in on this edition.",
};
} // namespace

int SampleValues::between(int low, int high) {
    // Both bounds are included, so between(0, 99) gives one of 100 values, each equally likely.
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool SampleValues::chance(double probability) {
    // The result is true with the given probability, so chance(0.25) is true about one draw in
    // four.
    return std::bernoulli_distribution(probability)(m_random);
}

// Most titles have a few words, some a subtitle; some are one word, a few
// are very long. Equal titles happen, as in real collections.
QString SampleValues::title() {
    QStringList words;
    // shape selects the form by share. 0–7 gives one word (8%). 8–34 gives "The" plus one or two
    // words (27%). 35–84 gives word, join, word (50%). 85–96 gives two words and a sequel (12%).
    // 97–99 gives a long title (3%).
    const int shape = between(0, 99);
    if (shape < 8) {
        words << word();
    } else if (shape < 35) {
        words << QStringLiteral("The") << word();
        if (chance(0.5))
            words << word();
    } else if (shape < 85) {
        words << word() << QString::fromUtf8(pick(kJoins)) << word();
    } else if (shape < 97) {
        words << word() << word() << QString::fromUtf8(pick(kSequels));
    } else {
        // The length limit is drawn afresh on every check, anywhere from 80 to 140. Word-and-join
        // pairs are added until the joined text reaches the latest draw, then a final word ends
        // the title without a trailing join.
        while (words.join(u' ').size() < between(80, 140))
            words << word() << QString::fromUtf8(pick(kJoins));
        words << word();
    }
    // Only the middle three shapes can gain a subtitle. One in four of them turns the last word
    // into "word:" and adds "A" and two more words.
    if (shape >= 8 && shape < 97 && chance(0.25)) {
        words.last() += u':';
        words << QStringLiteral("A") << word() << word();
    }
    // left(149) caps the text at 149 UTF-16 units, cutting mid-word if needed. Only the long shape
    // can get near this limit.
    return withCase(words.join(u' ').left(149));
}

QString SampleValues::word() {
    return QString::fromUtf8(pick(kWords));
}

// Some titles are typed in lower or upper case only, as people do.
QString SampleValues::withCase(QString title) {
    // One title in twenty becomes all lower case, one in twenty all upper case, and the other
    // eighteen are kept as they are.
    const int caseNumber = between(0, 19);
    if (caseNumber == 0)
        return title.toLower();
    if (caseNumber == 1)
        return title.toUpper();
    return title;
}

QString SampleValues::studio() {
    return QString::fromUtf8(pick(kStudios));
}

QString SampleValues::director() {
    return QString::fromUtf8(pick(kFirstNames)) + u' ' + QString::fromUtf8(pick(kLastNames));
}

QString SampleValues::shop() {
    return QString::fromUtf8(pick(kShops));
}

QString SampleValues::summary() {
    QStringList sentences;
    // From zero to six sentences are drawn, and zero gives an empty summary.
    for (int i = between(0, 6); i > 0; --i)
        sentences << QString::fromUtf8(pick(kSentences));
    return sentences.join(u' ');
}

double SampleValues::firstOfJanuary(int year) const {
    // Gives the day number of 1 January of the year, counted from 30 December 1899. For example,
    // 1900 gives 2.
    return double(QDate(1899, 12, 30).daysTo(QDate(year, 1, 1)));
}

double SampleValues::dayBetween(int fromYear, int toYear) {
    // to is the last day of toYear, one day before the next year begins, so both end years can be
    // drawn.
    const double from = firstOfJanuary(fromYear), to = firstOfJanuary(toYear + 1) - 1;
    // The fraction adds a time between 09:00 and 20:00 in whole minutes, from 540/1440 = 0.375 to
    // 1200/1440 ≈ 0.833. For example, day 36526 at noon gives 36526.5.
    return double(between(int(from), int(to))) + between(9 * 60, 20 * 60) / 1440.0;
}
