/*
 * Builds a program folder of six DVDs, starts the program on it, and switches the tree to a chosen
 * sort. It then offers lookups of controls and tree nodes, plus mouse and keyboard drivers. open
 * must run first and return true, since every other helper dereferences window. Node keys are
 * category names or "Node_" followed by a DVD's id. The ids that addDisc returns are kept in the
 * fields so tests can name each DVD.
 */
#pragma once

// A window on a small collection grouped by genre: Action holds three DVDs,
// Drama one, "Horror (Classic)" one, Comedy none, and one DVD has no genre.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

struct GroupedCollection {
    ProgramFolder folder;
    Prompts prompts;
    std::unique_ptr<MainWindow> window;
    qint32 heatID = 0, roninID = 0, alienID = 0, platoonID = 0, psychoID = 0, untitledID = 0;

    bool open(const char* sortOption = "optGenreSort") {
        // Genre 1 is Action, 3 is Drama and 7 is Horror (Classic), as the tests read them back.
        heatID = folder.addDisc("Heat", {{"lngGenre", 1}});
        roninID = folder.addDisc("Ronin", {{"lngGenre", 1}});
        alienID = folder.addDisc("Alien", {{"lngGenre", 1}, {"lngRating", 3}});
        platoonID = folder.addDisc("Platoon", {{"lngGenre", 3}});
        psychoID = folder.addDisc("Psycho", {{"lngGenre", 7}});
        // Added without a genre, so the DVD falls under No Genre.
        untitledID = folder.addDisc("Untitled");
        // Returns early when the program or its window fails to come up. The caller sees false and
        // must not touch the window.
        window = startProgram(folder.path());
        if (!window)
            return false;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        // Clicks the sort option near its left edge at half its height.
        WindowDriver::click(find(sortOption), QPoint(8, find(sortOption)->height() / 2));
        // Succeeds when the sort word is empty exactly for optNoSort. optGenreSort, for instance,
        // must leave a non-empty sort word.
        return window->sortWord().isEmpty() == (QByteArray(sortOption) == "optNoSort");
    }
    template <typename T = QWidget> T* find(const QString& name) {
        return WindowDriver::control<T>(window.get(), name);
    }
    DiscTree* tree() { return window->controls().tree; }
    TreeNode* node(const QString& key) { return tree()->nodes().find(key); }
    // DVD nodes are keyed "Node_" plus the id; id 5 gives "Node_5".
    TreeNode* disc(qint32 id) { return node("Node_" + QString::number(id)); }
    void clickDisc(qint32 id) { WindowDriver::clickTreeNode(tree(), disc(id)); }
    // Scrolls the node into view first, so the centre of its rectangle lies on screen, in viewport
    // coordinates.
    QPoint pointOf(const TreeNode* target) {
        const QModelIndex index = tree()->discModel().indexOf(target);
        tree()->scrollTo(index);
        return tree()->visualRect(index).center();
    }
    QStringList categoryTexts() {
        QStringList texts;
        // Only the root's direct children, which are the categories, in tree order; their DVDs are
        // left out.
        for (const TreeNode* category : tree()->nodes().root()->children)
            texts << category->text;
        return texts;
    }
    // Opens the list with a click and picks the item with the keys.
    void choose(const QString& listName, const QString& item) {
        auto* list = find<QComboBox>(listName);
        WindowDriver::click(list);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QAbstractItemView* view = list->view();
        QTest::keyClick(view, Qt::Key_Home);
        // Home goes to the first item, then one Down per index step. An item at index 3 takes
        // three Downs. An item that is not found gives -1, so no Down is pressed and the first
        // item is picked.
        for (int i = 0; i < list->findText(item); ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // Return closes the popup; waiting for that keeps the next step from reaching the list.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};
