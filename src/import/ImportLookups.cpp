/*
 * Reads the collection's lookup lists, holding the id and name of each table that
 * reelboxLookupTables names, and resolves an import's names against them. LookupNames keeps the
 * lists keyed by the Discs id column. findOrAdd inserts a missing name into its table and appends
 * it to the list held here. Later rows of the same import then find that name without another
 * read.
 */
#include "ImportLookups.h"

#include "Connection.h"
#include "ReelboxLayout.h"
#include "RowReader.h"
#include "RowWriter.h"

namespace {
// Null for a column that no lookup table fills.
const ReelboxLookupTable* tableFor(const QString& column) {
    for (const ReelboxLookupTable& table : reelboxLookupTables())
        if (table.idColumn == column)
            return &table;
    return nullptr;
}

QVector<LookupEntry> readList(Connection& connection, const ReelboxLookupTable& table) {
    RowReader rows(connection, QStringLiteral("SELECT %1, %2 FROM %3")
                                   .arg(Connection::quotedName(table.idColumn),
                                        Connection::quotedName(table.nameColumn),
                                        Connection::quotedName(table.table)));
    QVector<LookupEntry> entries;
    // Reads every row of the table, in the order the database returns them.
    while (rows.next())
        entries.append({qint32(rows.integerValue(0)), rows.value(1).toString()});
    return entries;
}
} // namespace

QHash<QString, QVector<LookupEntry>> collectionLookups(Connection& connection) {
    QHash<QString, QVector<LookupEntry>> lists;
    for (const ReelboxLookupTable& table : reelboxLookupTables())
        lists.insert(table.idColumn, readList(connection, table));
    return lists;
}

LookupNames::LookupNames(Connection& connection) : m_connection(connection) {
    const auto lists = collectionLookups(connection);
    for (auto list = lists.cbegin(); list != lists.cend(); ++list)
        m_lists.insert(list.key(), LookupList(list.value()));
}

qint32 LookupNames::find(const QString& column, const QString& name) const {
    const auto list = m_lists.constFind(column);
    // Gives 0 both for a column without a list and for a name not in it.
    return list == m_lists.cend() ? 0 : list->idOf(name).value_or(0);
}

qint32 LookupNames::findOrAdd(const QString& column, const QString& name) {
    if (const qint32 id = find(column, name))
        return id;
    const ReelboxLookupTable* table = tableFor(column);
    // A column with no lookup table cannot take a new name, so it stays 0.
    if (!table)
        return 0;
    RowWriter insert(m_connection, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                                       .arg(Connection::quotedName(table->table),
                                            Connection::quotedName(table->nameColumn)));
    // The name is stored trimmed, the same text that is appended to the list here.
    insert.bind(1, name.trimmed());
    // A failed insert is handed to the connection's fail() before the id is read.
    if (!insert.run())
        m_connection.fail();
    const auto id = qint32(insert.insertedId());
    m_lists[column].append({id, name.trimmed()});
    return id;
}
