#pragma once

#include <QCoreApplication>

class MainWindow;
class QMenu;
class ReadDiscDialog;

// DVD > Read from Disc... fills the open DVD from a disc, and DVD > Add from
// Disc... makes a new DVD of one; each writes the fields the user ticked and
// the disc's identity as one step of the undo history.
class ReadDiscCommand {
    Q_DECLARE_TR_FUNCTIONS(ReadDiscCommand)
public:
    // Adds Read from Disc... (mnuReadFromDisc, Ctrl+R) and Add from Disc...
    // (mnuAddFromDisc) to the DVD menu.
    static void addMenuItems(MainWindow& window, QMenu* discMenu);
    static void readIntoOpenDisc(MainWindow& window);
    static void addFromDisc(MainWindow& window);

private:
    // Whether the dialog ended in writing; it may have asked to open the
    // DVD that already holds the disc, which is then opened.
    static bool runDialog(MainWindow& window, ReadDiscDialog& dialog);
    static void showAdded(MainWindow& window);
};
