/*
 * Checks whether a title is already in the collection by comparing normalised title keys.
 * collectionHasTitle first narrows the stored titles with ranges by first character, then computes
 * each candidate's titleKey in code and compares it with the new title's key. askToAddDuplicate
 * asks the user only when such a match exists.
 */
#include "DuplicateTitle.h"

#include "Connection.h"
#include "DuplicateTitles.h"
#include "MsgBox.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace {
// The stored titles whose key could equal one starting with this letter:
// those starting with it in either case, with a blank, or with a letter
// outside ASCII (which may lose its accent). Read through the title index.
struct TitleRanges {
    QByteArray lower[2];
    QByteArray upper[2];
};

TitleRanges rangesFor(QChar first) {
    TitleRanges ranges;
    if (first.unicode() >= 0x80)
        return ranges; // only the titles starting outside ASCII can match
    // Example: a key starting with 'b' gives the letters 'b' and 'B'.
    const char letters[2] = {char(QChar::toLower(first.unicode())),
                             char(QChar::toUpper(first.unicode()))};
    for (int i = 0; i < 2; ++i) {
        ranges.lower[i] = QByteArray(1, letters[i]);
        // Adding 1 gives the upper end of a half-open range: for 'b', titles from "b" up to but
        // not including "c".
        ranges.upper[i] = QByteArray(1, char(letters[i] + 1));
    }
    return ranges;
}

bool collectionHasTitle(Connection& connection, const QString& title) {
    const QString key = titleKey(title);
    if (key.isEmpty())
        return false;
    // The four selects cover the two letter ranges, titles sorting below '!' (blanks and control
    // characters) and titles from char(127) up, which includes those starting outside ASCII.
    sqlite3_stmt* stmt = connection.cachedStatement(QStringLiteral(
        "SELECT strTitle FROM Discs WHERE strTitle >= ?1 AND strTitle < ?2 "
        "UNION ALL SELECT strTitle FROM Discs WHERE strTitle >= ?3 AND strTitle < ?4 "
        "UNION ALL SELECT strTitle FROM Discs WHERE strTitle < '!' "
        "UNION ALL SELECT strTitle FROM Discs WHERE strTitle >= char(127)"));
    // The statement is reset on every return, including the early return on a match.
    const StatementReset reset(stmt);
    const TitleRanges ranges = rangesFor(key.front());
    for (int i = 0; i < 2; ++i) {
        sqlite3_bind_text(stmt, 2 * i + 1, ranges.lower[i].constData(), int(ranges.lower[i].size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2 * i + 2, ranges.upper[i].constData(), int(ranges.upper[i].size()),
                          SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Keys are compared in code, because the ranges only narrow the candidates; the first
        // match ends the search.
        if (titleKey(QString::fromUtf8(text, sqlite3_column_bytes(stmt, 0))) == key)
            return true;
    }
    // A step error other than SQLITE_DONE goes to connection.fail, and the title then counts as
    // absent.
    if (rc != SQLITE_DONE)
        connection.fail();
    return false;
}
} // namespace

std::optional<bool> askToAddDuplicate(Connection& connection, const QString& title) {
    // When there is no match the caller asks its own confirmation question.
    if (!collectionHasTitle(connection, title))
        return std::nullopt;
    const QString question =
        QCoreApplication::translate(
            "DuplicateTitle", "A DVD titled \"%1\" is already in the collection. Add another one?")
            .arg(title.trimmed());
    // No is the default answer, so pressing Enter does not add a duplicate.
    return MsgBox::show(question, QCoreApplication::translate("DuplicateTitle", "Add DVD"),
                        MsgBoxButtons::YesNo, MsgBoxAnswer::No) == MsgBoxAnswer::Yes;
}
