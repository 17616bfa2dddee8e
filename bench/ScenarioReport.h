#pragma once

#include <QString>

// A scenario process tells the bench what it measured as "key=value" lines
// on its standard output; the bench reads them back (ChildProcess).
namespace ScenarioReport {
void value(const char* keyText, double number);
void milliseconds(const char* keyText, qint64 fromNs, qint64 toNs);
// The moment the scenario's main figure ends, for figures counted from the
// start of the process.
void readyAt(qint64 ns);
// What went wrong; the scenario then ends with a non-zero status.
void error(const QString& messageText);
} // namespace ScenarioReport
