#pragma once

#include <QString>
#include <optional>

class Connection;

// The identity of a DVD-Video disc read into a DVD (a digest of the disc's
// navigation files, as hexadecimal text), kept so that the same disc read
// again is known. It lives in a column of the DVDs' table that new
// collections have from the start; an older collection gets it with the
// first identity kept. It stands beside the schema versions: it changes no
// stored value, and older copies of the program, which name the columns they
// read and write, open the file as before.
extern const char* const kDiscIdentityColumn;
extern const char* const kDiscIdentityIndexSql;

bool hasDiscIdentityColumn(Connection& connection);

struct KnownDisc {
    qint32 id = 0;
    QString title;
};

// The DVD the disc was read into; none for an empty identity, an unknown one,
// or a collection without the column.
std::optional<KnownDisc> findDiscByIdentity(Connection& connection, const QString& identity);
// Adds the column to a collection that has none yet; true when it did.
bool addDiscIdentityColumn(Connection& connection);
// Keeps the identity with the DVD, adding the column when the collection has
// none yet; inside the caller's transaction, which a failure (thrown) undoes.
void setDiscIdentity(Connection& connection, qint32 id, const QString& identity);
