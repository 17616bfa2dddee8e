#pragma once

#include "Loan.h"
#include "UndoCommands.h"

// DVD > Lend...: the loan as the first write stored it is taken away by
// undo() and stored again, with its own id, by redo().
class LendCommand : public UndoCommand {
public:
    using UndoCommand::UndoCommand;

protected:
    void keepAfter() override;
    bool holdsExpected(Direction direction) override;
    void write(Direction direction) override;

private:
    Loan m_loan;
};

// DVD > Return: the loan out before and as returned after.
class ReturnCommand : public UndoCommand {
public:
    using UndoCommand::UndoCommand;

protected:
    void keepBefore() override;
    void keepAfter() override;
    bool holdsExpected(Direction direction) override;
    void write(Direction direction) override;

private:
    Loan m_out, m_returned;
};

// The wish flag's change, with the purchase date that DVD > Mark as Owned
// sets beside it.
class WishCommand : public UndoCommand {
public:
    using UndoCommand::UndoCommand;

protected:
    void keepBefore() override;
    void keepAfter() override;
    bool holdsExpected(Direction direction) override;
    void write(Direction direction) override;

private:
    struct State {
        bool wanted = false;
        QVariant purchased;
        bool operator==(const State& other) const {
            return wanted == other.wanted && purchased == other.purchased;
        }
    };
    State read();
    State m_before, m_after;
};
