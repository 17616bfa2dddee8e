#pragma once

class Connection;

// Holds a transaction around what must be read or written as one: many
// writes then reach the file with one commit. Inside a transaction that is
// already open it does nothing, and the outer one decides. Leaving without
// commit() (by a failure) rolls it back.
class Transaction {
public:
    enum class Kind { Read, Write };

    explicit Transaction(Connection& connection, Kind kind = Kind::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_own;
};
