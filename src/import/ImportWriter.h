#pragma once

#include "CellLayout.h"
#include "DuplicateTitles.h"
#include "ImportLookups.h"
#include "ImportRows.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <optional>
#include <functional>
#include <memory>

class Connection;
class RowWriter;

struct ImportOptions {
    enum class Duplicates { Skip, Add };
    // Lookup names not in their list are added to it; else left unset.
    bool addUnknownLookups = true;
    Duplicates duplicates = Duplicates::Skip;
};

struct SkippedRow {
    int line = 0;
    QString reason;
};

// A value of an imported row that was not stored as it was: one that could
// not be read (its field left empty), or a note on one that was (the
// genres left out of a cell).
struct ValueRemark {
    int line = 0;
    QString column; // the Discs column
    QString text;   // the source's text
    QString reason;
};

struct ImportResult {
    enum class Outcome { Imported, Cancelled, Failed };
    Outcome outcome = Outcome::Imported;
    int imported = 0;
    QVector<SkippedRow> skipped;
    QVector<ValueRemark> leftEmpty; // values that could not be read
    QVector<ValueRemark> notes;     // values stored with a remark
    QString error; // why the import failed; nothing was written then
    bool ok() const { return outcome == Outcome::Imported; }
};

// Writes converted rows into the collection as new DVDs, all in one
// transaction on the given connection: either every row that is not skipped
// is there afterwards, or (cancelled, failed) the collection is as before.
// The rows are written a slice at a time, so the caller can keep a window
// responsive between slices.
class ImportWriter {
    Q_DECLARE_TR_FUNCTIONS(ImportWriter)
public:
    enum class Step {
        More,       // rows remain
        AllWritten, // every row is written; the transaction waits for commit()
        Done,       // committed, cancelled or failed
    };

    ImportWriter(Connection& connection, ImportRowSource& source, const ImportOptions& options);
    ~ImportWriter(); // rolls back an import neither finished nor cancelled
    ImportWriter(const ImportWriter&) = delete;
    ImportWriter& operator=(const ImportWriter&) = delete;

    // Begins the transaction; false (see result()) when the file cannot be locked.
    bool start();
    // Writes up to rowCount more rows.
    Step writeSlice(int rowCount);
    // Makes the rows written part of the collection; Done. It may run on
    // another thread while the caller's own thread stays out of the
    // connection, as committing waits for the disk.
    Step commit();
    void cancel();
    int rowsDone() const { return m_rowsDone; }
    const ImportResult& result() const { return m_result; }

private:
    void writeRow(ImportRow& row);
    QString problemOf(ImportRow& row);
    void settleValues(ImportRow& row);
    QString duplicateOf(const ImportRow& row);
    void bindRow(const ImportRow& row);
    QString titleOf(const ImportRow& row) const;
    double yearOf(const ImportRow& row) const;
    Step fail(const QString& message);
    void rollBack();

    Connection& m_connection;
    ImportRowSource& m_source;
    ImportOptions m_options;
    std::unique_ptr<LookupNames> m_lookups;
    DuplicateTitles m_titles;
    CellLayout m_layout;
    const int m_titleField;
    const int m_yearField;
    QVector<QVariant> m_defaults; // bound for the columns a row lacks, by field
    std::unique_ptr<RowWriter> m_insert;
    std::optional<Transaction> m_transaction;
    int m_rowsDone = 0;
    ImportResult m_result;
};

// The whole import at once; progress is told the rows done after each slice
// and returns false to cancel.
ImportResult writeImport(Connection& connection, ImportRowSource& source,
                         const ImportOptions& options,
                         const std::function<bool(int)>& progress = {});
