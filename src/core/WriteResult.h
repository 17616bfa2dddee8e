#pragma once

#include "DbError.h"

#include <QString>
#include <optional>

// The outcome of a write to the collection: stored, or refused for a reason
// the user can mend, with the file and the held values as they were.
class WriteResult {
public:
    WriteResult() = default;
    static WriteResult refused(WriteRefusal reason) { return WriteResult(reason); }

    bool ok() const { return !m_refusal; }
    std::optional<WriteRefusal> refusal() const { return m_refusal; }
    // What happened and what to do, ending in how to retry ("leave the box
    // again to retry.").
    QString message(const QString& retry) const;

private:
    explicit WriteResult(WriteRefusal reason) : m_refusal(reason) {}
    std::optional<WriteRefusal> m_refusal;
};

// Runs a write; a refusal the user can mend comes back as a result, any other
// failure goes on up.
template <typename Write> WriteResult attemptWrite(Write&& write) {
    try {
        write();
        return WriteResult();
    } catch (const WriteRefused& refused) {
        return WriteResult::refused(refused.reason());
    }
}

// The refusal an SQLite (extended) result code stands for, or none when the
// failure is not one the user can mend (a damaged file, a program fault...).
std::optional<WriteRefusal> writeRefusalOf(int resultCode);
