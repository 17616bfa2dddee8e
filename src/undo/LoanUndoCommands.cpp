/*
 * Undo steps for lending, returning and the wish flag. Around the first write, each keeps the
 * state it needs. On undo or redo, it checks that the file still holds what the other direction
 * left before it writes. Every read and write goes through LoanStore, WishList or the undo store,
 * over the store's connection.
 */
#include "LoanUndoCommands.h"

#include "LoanStore.h"
#include "UndoStore.h"
#include "WishList.h"

namespace {
const QString kPurchasedColumn = QStringLiteral("datDatePurchased");
}

// The new loan is read back as the DVD's loan out after the first write. If there is none, the
// lend stored nothing, and the command drops itself.
void LendCommand::keepAfter() {
    const std::optional<Loan> loan = LoanStore(store().connection()).loanOut(id());
    if (!loan) {
        setObsolete(true);
        return;
    }
    m_loan = *loan;
}

bool LendCommand::holdsExpected(Direction direction) {
    LoanStore loans(store().connection());
    if (direction == Direction::Back) {
        const std::optional<Loan> stored = loans.loan(m_loan.id);
        return stored && stored->sameAs(m_loan);
    }
    // Before a redo, the DVD row must exist once, have no loan out, and the old loan id must be
    // free, so lend() can store the loan again under its own id.
    return store().rowsPresent(id(), id()) == 1 && !loans.loanOut(id()) && !loans.loan(m_loan.id);
}

void LendCommand::write(Direction direction) {
    LoanStore loans(store().connection());
    if (direction == Direction::Back)
        loans.unlend(m_loan);
    else
        loans.lend(m_loan);
}

void ReturnCommand::keepBefore() {
    if (const std::optional<Loan> loan = LoanStore(store().connection()).loanOut(id()))
        m_out = *loan;
}

void ReturnCommand::keepAfter() {
    const std::optional<Loan> loan = LoanStore(store().connection()).loan(m_out.id);
    // The step is no step when no loan was out before (m_out.id stayed 0), when the loan is gone,
    // or when it is still out.
    if (m_out.id == 0 || !loan || loan->isOut()) {
        setObsolete(true);
        return;
    }
    m_returned = *loan;
}

bool ReturnCommand::holdsExpected(Direction direction) {
    // Undo expects the loan as returned; redo expects it as it was out.
    const Loan& expected = direction == Direction::Back ? m_returned : m_out;
    const std::optional<Loan> stored = LoanStore(store().connection()).loan(expected.id);
    return stored && stored->sameAs(expected);
}

// Redo returns m_out with the return date that the first write stored, so the loan ends as it did
// then.
void ReturnCommand::write(Direction direction) {
    LoanStore loans(store().connection());
    if (direction == Direction::Back)
        loans.markOut(m_returned);
    else
        loans.markReturned(m_out, m_returned.returned);
}

WishCommand::State WishCommand::read() {
    return {WishList(store().connection()).isWanted(id()), store().value(id(), kPurchasedColumn)};
}

void WishCommand::keepBefore() {
    m_before = read();
}

// A write that left both as they were is no step.
void WishCommand::keepAfter() {
    m_after = read();
    if (m_after == m_before)
        setObsolete(true);
}

bool WishCommand::holdsExpected(Direction direction) {
    // Undo expects the state after, redo the state before, and the DVD row must still be there.
    const State& expected = direction == Direction::Back ? m_after : m_before;
    return store().rowsPresent(id(), id()) == 1 && read() == expected;
}

void WishCommand::write(Direction direction) {
    const bool back = direction == Direction::Back;
    const State& from = back ? m_after : m_before;
    const State& to = back ? m_before : m_after;
    WishList(store().connection()).setWanted(id(), from.wanted, to.wanted);
    // The purchase date is written only when it differs, so a plain wish toggle leaves that column
    // alone.
    if (from.purchased != to.purchased)
        store().replaceValue(id(), kPurchasedColumn, from.purchased, to.purchased);
}
