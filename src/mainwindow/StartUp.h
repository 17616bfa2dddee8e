#pragma once

#include <QString>
#include <memory>

class MainWindow;
struct CollectionLocation;
struct CollectionPlaces;

// Opens the main window on the collection at the location. A failure is
// reported as every uncaught failure is, and gives no window.
std::unique_ptr<MainWindow> startProgram(const CollectionLocation& location);

// Opens the main window on the collection and covers beside the executable.
std::unique_ptr<MainWindow> startProgram(const QString& programFolder);

// Finds the collection among the places (making the user's on first start)
// and opens it; a collection that cannot be found or made is reported in a
// message and gives no window.
std::unique_ptr<MainWindow> startProgram(const CollectionPlaces& places);

// Shows the window where it was last and, once start-up is over, checks the
// collection for damage and backs it up when it changed.
void showProgram(MainWindow& window);
