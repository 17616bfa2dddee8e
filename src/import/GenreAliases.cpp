/*
 * Maps genre names used by other catalogues and in other languages to the supplied genre names,
 * through a table built once on first use.
 */
#include "GenreAliases.h"

#include "ColumnMatching.h"

#include <QHash>

namespace {
// Other catalogues' and other languages' names of the supplied genres.
QHash<QString, QString> makeAliases() {
    const std::pair<const char*, QStringList> table[] = {
        {"Science Fiction", {"Sci-Fi", "SciFi", "SF", "Science-Fiction"}},
        {"Animation", {"Animated", "Cartoon", "Anime", "Zeichentrick", "Animationsfilm"}},
        {"Comedy", {"Comedies", "Komödie", "Komoedie", "Comédie"}},
        {"Documentary", {"Documentaries", "Docu", "Doku", "Dokumentation", "Dokumentarfilm"}},
        {"Family", {"Kids", "Children", "Children's", "Kinderfilm", "Familie", "Familienfilm"}},
        {"Adventure", {"Abenteuer"}},
        {"Crime", {"Krimi", "Kriminalfilm", "Gangster"}},
        {"Thriller", {"Suspense"}},
        {"Romance", {"Romantic", "Romanze", "Liebesfilm"}},
        {"Music", {"Musical", "Musik", "Musikfilm", "Concert", "Konzert"}},
        {"War", {"Kriegsfilm", "Krieg"}},
        {"Western", {"Westerns", "Spätwestern"}},
        {"Horror", {"Gruselfilm"}},
        {"Mystery", {"Mysterium"}},
        {"Fantasy", {"Märchen"}},
    };
    QHash<QString, QString> aliases;
    for (const auto& [genre, names] : table)
        for (const QString& name : names)
            aliases.insert(matchKey(name), QString::fromUtf8(genre));
    return aliases;
}
} // namespace

QString genreAlias(const QString& key) {
    // Built on the first call only, because a function-local static is initialised once, even
    // across threads.
    static const QHash<QString, QString> aliases = makeAliases();
    // A key not in the table gives an empty string.
    return aliases.value(key);
}
