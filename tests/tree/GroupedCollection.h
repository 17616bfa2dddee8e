#pragma once

// A window on a small collection grouped by genre: Action holds three DVDs,
// Drama one, "Horror (Classic)" one, Comedy none, and one DVD has no genre.
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

struct GroupedCollection {
    ProgramFolder folder;
    Prompts prompts;
    std::unique_ptr<frmMain> window;
    qint32 lngHeat = 0, lngRonin = 0, lngAlien = 0, lngPlatoon = 0, lngPsycho = 0, lngUntitled = 0;

    bool open(const char* strSortOption = "optGenreSort") {
        lngHeat = folder.addDisc("Heat", {{"lngGenre", 1}});
        lngRonin = folder.addDisc("Ronin", {{"lngGenre", 1}});
        lngAlien = folder.addDisc("Alien", {{"lngGenre", 1}, {"lngRating", 3}});
        lngPlatoon = folder.addDisc("Platoon", {{"lngGenre", 3}});
        lngPsycho = folder.addDisc("Psycho", {{"lngGenre", 7}});
        lngUntitled = folder.addDisc("Untitled");
        window = startProgram(folder.path());
        if (!window)
            return false;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        WindowDriver::click(find(strSortOption), QPoint(8, find(strSortOption)->height() / 2));
        return window->sortWord().isEmpty() == (QByteArray(strSortOption) == "optNoSort");
    }
    template <typename T = QWidget> T* find(const QString& strName) {
        return WindowDriver::control<T>(window.get(), strName);
    }
    DiscTree* tree() { return window->controls().treDiscs; }
    TreeNode* node(const QString& strKey) { return tree()->nodes().Find(strKey); }
    TreeNode* disc(qint32 lngID) { return node("Node_" + QString::number(lngID)); }
    void clickDisc(qint32 lngID) { WindowDriver::clickTreeNode(tree(), disc(lngID)); }
    QPoint pointOf(const TreeNode* target) {
        const QModelIndex index = tree()->discModel().indexOf(target);
        tree()->scrollTo(index);
        return tree()->visualRect(index).center();
    }
    QStringList categoryTexts() {
        QStringList texts;
        for (const TreeNode* category : tree()->nodes().Root()->children)
            texts << category->Text;
        return texts;
    }
    // Opens the list with a click and picks the item with the keys.
    void choose(const QString& strList, const QString& strItem) {
        auto* list = find<QComboBox>(strList);
        WindowDriver::click(list);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QAbstractItemView* view = list->view();
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < list->findText(strItem); ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};
