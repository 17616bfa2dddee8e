#pragma once

#include <QString>
#include <optional>

class Connection;

// Before Add DVD: when a DVD with the same title (ignoring case, accents and
// surrounding blanks) is already in the collection, asks whether to add
// another one. None when there is no such DVD; else the answer (true: add).
std::optional<bool> askToAddDuplicate(Connection& connection, const QString& title);
