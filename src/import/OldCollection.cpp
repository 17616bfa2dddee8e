/*
 * Reads an older Access collection. openOldCollection checks the file, then opens the database,
 * confirms its layout and opens Discs for reading. Lookup tables are read whole, and DVDs one row
 * at a time.
 */
#include "OldCollection.h"

#include "AccessFileCheck.h"

namespace {
class AccessOldCollection : public OldCollectionReader {
public:
    bool open(const QString& path) {
        // A database lacking any part of the layout is refused before Discs is opened.
        if (!m_database.open(path) || !hasReelboxLayout(m_database))
            return false;
        return m_discs.open(m_database, QStringLiteral("Discs"));
    }
    QVector<LookupEntry> lookupRows(const ReelboxLookupTable& table) override {
        return readReelboxLookup(m_database, table);
    }
    QStringList discColumns() const override {
        QStringList names;
        for (const AccessColumn& column : m_discs.columns())
            names.append(column.name);
        return names;
    }
    bool nextDisc(QVariantList& values) override { return m_discs.next(values); }
    QString errorString() const override { return m_discs.errorString(); }

private:
    AccessDatabase m_database;
    AccessTableReader m_discs;
};
} // namespace

std::unique_ptr<OldCollectionReader> openOldCollection(const QString& path) {
    // A file problem gives null without any attempt to open the file.
    if (!accessFileProblem(path).isEmpty())
        return nullptr;
    auto reader = std::make_unique<AccessOldCollection>();
    if (!reader->open(path))
        return nullptr;
    return reader;
}
