#pragma once

#include <QStringList>

// The collection files opened most recently, newest first, kept per user
// with the window's other settings.
namespace RecentCollections {

constexpr int kMaximum = 5;

// The remembered files that still exist, newest first, at most kMaximum.
QStringList files();
// Puts the file first; files that are gone and the oldest beyond the maximum drop out.
void add(const QString& file);
// Takes the file off the list.
void remove(const QString& file);

} // namespace RecentCollections
