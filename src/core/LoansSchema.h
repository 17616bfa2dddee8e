#pragma once

// The loans and the wish list, kept beside the DVDs' table. Dates are ISO
// texts ("2026-12-18", empty for none), so the sqlite3 shell shows them as
// they are meant. A DVD has at most one loan not yet returned; a row of
// Wishes marks a DVD as wanted rather than owned.
inline constexpr char kLoansSchemaSql[] = R"sql(
CREATE TABLE IF NOT EXISTS Loans (
  lngLoanID INTEGER PRIMARY KEY AUTOINCREMENT,
  lngID INTEGER NOT NULL,
  strBorrower TEXT NOT NULL,
  datLent TEXT NOT NULL,
  datDue TEXT NOT NULL DEFAULT '',
  datReturned TEXT NOT NULL DEFAULT '',
  memNote TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS idxLoansDisc ON Loans (lngID);
CREATE UNIQUE INDEX IF NOT EXISTS idxLoansOut ON Loans (lngID) WHERE datReturned = '';
CREATE TABLE IF NOT EXISTS Wishes (lngID INTEGER PRIMARY KEY);
)sql";

inline constexpr char kLoansTable[] = "Loans";
inline constexpr char kWishesTable[] = "Wishes";

// The names under which a change of a DVD's loans or wish flag is announced
// among its changed columns.
inline constexpr char kLoansChange[] = "Loans";
inline constexpr char kWantedChange[] = "Wanted";
