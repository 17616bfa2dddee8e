/*
 * Holds the values of the open disc row and writes each edit straight to the database, keeping the
 * held values in step with what was stored. Single-field writes pass through guardOf, which drops
 * edits needing an open record or changing nothing; multi-field writes skip it. Every write takes
 * along any waiting column and cover changes and clears them only on success, and a failed write
 * puts the held values back.
 */
#include "CurrentDisc.h"

#include "CollectionDatabase.h"
#include "DbError.h"

#include <QCoreApplication>
#include <algorithm>
#include <type_traits>
#include <variant>

CurrentDisc::CurrentDisc(CollectionDatabase& database, const QString& coversFolder)
    : m_database(database), m_coversFolder(coversFolder) {}

// The disc format and NTSC/PAL write nothing with no DVD open; the lookup
// lists and the DVD release write nothing when the value is the held one.
CurrentDisc::Guard CurrentDisc::guardOf(const DiscColumn::Member& field) {
    using M = DiscColumn::Member;
    for (const M& openOnly : {M(&DiscValues::discFormat), M(&DiscValues::ntscPal)})
        if (field == openOnly)
            return Guard::RecordMustBeOpen;
    for (const M& changedOnly : {M(&DiscValues::genre), M(&DiscValues::region),
                                 M(&DiscValues::rating), M(&DiscValues::caseType),
                                 M(&DiscValues::currentLocation), M(&DiscValues::dvdRelease)})
        if (field == changedOnly)
            return Guard::SkipWhenUnchanged;
    return Guard::None;
}

template <typename T> void CurrentDisc::writeThrough(T DiscValues::*field, const T& given) {
    // Reset first so a write skipped by its guard does not report the previous write's outcome.
    m_lastWrite = WriteResult();
    // The given value is put into its stored form first, so the unchanged check compares stored
    // forms.
    const T value = storedForm(discColumn(field), QVariant::fromValue(given)).template value<T>();
    const Guard guard = guardOf(field);
    // Only the open-only fields return quietly with no record; any other field reaches write,
    // which throws DbError.
    if (guard == Guard::RecordMustBeOpen && !m_record)
        return;
    T& held = m_values.*field;
    if (guard == Guard::SkipWhenUnchanged && held == value)
        return;
    const T previous = held;
    held = value;
    const DiscColumn& column = discColumn(field);
    DiscWrite changes;
    changes.columns.append({&column, QVariant::fromValue(value)});
    m_lastWrite = write(std::move(changes));
    if (!m_lastWrite.ok())
        held = previous;
}

// What waits from showing an old row goes with the write, unless the write
// itself sets the same column.
WriteResult CurrentDisc::write(DiscWrite changes) {
    // A closed record throws rather than returning a failed result.
    if (!m_record)
        throw DbError(QCoreApplication::translate(
            "CurrentDisc", "Operation is not allowed when the object is closed."));
    // A waiting column is added only when this write does not set it, so the new value wins.
    for (const auto& waiting : std::as_const(m_waiting.columns))
        if (std::none_of(changes.columns.cbegin(), changes.columns.cend(),
                         [&](const auto& change) { return change.first == waiting.first; }))
            changes.columns.append(waiting);
    for (const CoverWrite& waiting : std::as_const(m_waiting.covers))
        if (std::none_of(changes.covers.cbegin(), changes.covers.cend(),
                         [&](const CoverWrite& cover) { return cover.cover == waiting.cover; }))
            changes.covers.append(waiting);
    const WriteResult result =
        attemptWrite([&] { m_database.discStore.update(*m_record, changes); });
    // On failure the waiting changes stay to go with the next write.
    if (result.ok())
        m_waiting = DiscWrite();
    return result;
}


void CurrentDisc::setField(const DiscColumn& column, const QVariant& value) {
    // The visitor gets the member pointer held by the column; T is that member's type, and the
    // variant value is converted to it.
    std::visit(
        [&](auto field) {
            using T = std::remove_reference_t<decltype(m_values.*field)>;
            writeThrough(field, value.value<T>());
        },
        column.member);
}

WriteResult CurrentDisc::setFields(const QVector<QPair<const DiscColumn*, QVariant>>& fields) {
    // No record or no fields returns an empty result, leaves m_lastWrite as it was, and throws
    // nothing.
    if (!m_record || fields.isEmpty())
        return WriteResult();
    // A whole copy, so a failed write undoes every field together.
    const DiscValues previous = m_values;
    DiscWrite changes;
    for (const auto& [column, given] : fields) {
        const QVariant value = storedForm(*column, given);
        // The held values change before the write, and each goes in its stored form.
        setColumnValue(m_values, *column, value);
        changes.columns.append({column, value});
    }
    m_lastWrite = write(std::move(changes));
    if (!m_lastWrite.ok())
        m_values = previous;
    return m_lastWrite;
}
