#pragma once

#include <QString>

// The usual genre name that another name of a genre stands for ("Sci-Fi",
// "SF": "Science Fiction"; "Komödie": "Comedy"), by the name's match key
// (see matchKey); empty for a name without an alias.
QString genreAlias(const QString& key);
