#pragma once

#include <QString>

class Connection;

// The lookup rows the collection is supplied with.
void addSuppliedLookups(Connection& connection);
