#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine or of the database layer. Nothing in the
// program catches it on the way up: it ends the program at the top of the
// event loop with its description.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description) {}
    QString description() const { return m_description; }

private:
    QString m_description;
};

// Why the file refused a write that the user can mend.
enum class WriteRefusal {
    DiskFull,  // no room left for the journal or the file
    ReadOnly,  // the file or its folder was made read-only, or the journal cannot be made
    InUse,     // another program held its lock past the wait
    DiskError, // the disk failed a write: often a full or removed medium
    Replaced,  // another program put another file in the collection's place since it was opened
    Title,     // a title the collection does not hold (isAllowedTitle)
    Changed,   // another program changed what the write would change (a loan, a wish flag)
};

// A write that SQLite or the store refused and rolled back, for a reason the user can mend.
// The record layer turns it into a WriteResult where it reaches a command;
// anywhere else it ends the program as any DbError does.
class WriteRefused : public DbError {
public:
    WriteRefused(WriteRefusal reason, const QString& description)
        : DbError(description), m_reason(reason) {}
    WriteRefusal reason() const { return m_reason; }

private:
    WriteRefusal m_reason;
};
