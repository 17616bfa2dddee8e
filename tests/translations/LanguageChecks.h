#pragma once

// The texts the window shows in one language, checked through the real
// window with the translations installed as the program installs them.
#include "AccessKeys.h"
#include "DialogSeam.h"
#include "DiscTree.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "RestoreDialog.h"
#include "StartUp.h"
#include "Translations.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <functional>

struct ShownTexts {
    QString caption, fileMenu, newDVD, deleteDisc, about;        // window title and menus
    QString newButton, titleLabel, reviewLabel, purchasedLabel; // buttons and labels
    QStringList tabs;
    QString firstTabTip, genreSortTip, runningTimeTip;
    QString deleteQuestion, deleteCaption, refusedCost, cancel;
};

class LanguageChecks {
public:
    // Opens a program folder with one DVD, "Heat", shown in the window, and
    // the DVDs that addMore adds.
    explicit LanguageChecks(qint32& id,
                            const std::function<void(ProgramFolder&)>& addMore = {}) {
        id = m_folder.addDisc("Heat", {});
        if (addMore)
            addMore(m_folder);
        window = startProgram(m_folder.path());
        if (!window)
            return;
        window->show();
        if (QTest::qWaitForWindowExposed(window.get()))
            WindowDriver::clickDisc(*window, id);
    }

    static void compareCaptions(MainWindow& w, const ShownTexts& expected) {
        using WindowDriver::control;
        QCOMPARE(w.windowTitle().section(QStringLiteral(" : "), 0, 0), expected.caption);
        QCOMPARE(w.menuBar()->actions().first()->text(), expected.fileMenu);
        QCOMPARE(control<QAction>(&w, "mnuNewDVD")->text(), expected.newDVD);
        QCOMPARE(control<QAction>(&w, "mnuDeleteDVD")->text(), expected.deleteDisc);
        QCOMPARE(control<QAction>(&w, "mnuAbout")->text(), expected.about);
        QCOMPARE(control<QAbstractButton>(&w, "btnNew")->text(), expected.newButton);
        QCOMPARE(control<QLabel>(&w, "lblTitle")->text(), expected.titleLabel);
        QCOMPARE(control<QLabel>(&w, "Label3")->text(), expected.reviewLabel);
        QCOMPARE(control<QLabel>(&w, "Label7")->text(), expected.purchasedLabel);
        auto* tabs = control<QTabBar>(&w, "tabMain");
        QStringList shownTabs;
        for (int i = 0; i < tabs->count(); ++i)
            shownTabs << tabs->tabText(i);
        QCOMPARE(shownTabs, expected.tabs);
        QCOMPARE(tabs->tabToolTip(0), expected.firstTabTip);
        QCOMPARE(control<QWidget>(&w, "optGenreSort")->toolTip(), expected.genreSortTip);
        QCOMPARE(control<QWidget>(&w, "txtRunningTime")->toolTip(), expected.runningTimeTip);
    }

    // The delete confirmation (answered No) and the message for a cost that
    // is not a number.
    static void compareMessages(MainWindow& w, Prompts& prompts, const ShownTexts& expected) {
        using namespace WindowDriver;
        prompts.answer(MsgBoxAnswer::No);
        click(control<QWidget>(&w, "btnDelete"));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, expected.deleteQuestion);
        QCOMPARE(prompts.messages.first().caption, expected.deleteCaption);
        prompts.clear();
        typeInto(control<QLineEdit>(&w, "txtCost"), QStringLiteral("abc"));
        click(control<QWidget>(&w, "txtStudio"));
        QCOMPARE(prompts.texts(), QStringList{expected.refusedCost});
    }

    // The access keys that clash anywhere a user meets them: the menu bar and
    // every menu, the window with each of its pages shown in turn, the About
    // box, File > Import... of a text file and of an Access database (the
    // mapping and report dialogs of each) and the restore dialog.
    // Opens the window and fails on any access key used twice in one menu or window.
    static void verifyAccessKeysUnique() {
        qint32 id = 0;
        Prompts prompts;
        LanguageChecks open(id);
        QVERIFY(open.window);
        const QStringList clashes = open.accessKeyClashes(prompts);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

    QStringList accessKeyClashes(Prompts& prompts) {
        using namespace AccessKeys;
        using namespace WindowDriver;
        MainWindow& w = *window;
        QStringList found = menuBarClashes(w.menuBar());
        for (int i = 0; i < control<QTabBar>(&w, "tabMain")->count(); ++i) {
            clickTab(w, i);
            found << windowClashes(&w);
        }
        control<QAction>(&w, "mnuAbout")->trigger();
        auto* about = control<QWidget>(&w, "frmAbout");
        found << windowClashes(about);
        about->close();
        control<QAction>(&w, "mnuStatistics")->trigger();
        auto* statistics = control<QWidget>(&w, "frmStatistics");
        found << windowClashes(statistics);
        statistics->close();
        found << importDialogClashes(prompts);
        RestoreDialog restore(
            {BackupInfo{m_folder.databasePath(), QDateTime::currentDateTime(), 1, 4096}}, &w);
        found << windowClashes(&restore);
        return found;
    }

    std::unique_ptr<MainWindow> window;

private:
    QStringList importDialogClashes(Prompts& prompts) {
        QStringList found, dialogs;
        DialogSeam::setHandler([&](QDialog& dialog) {
            dialogs << dialog.objectName();
            found << AccessKeys::windowClashes(&dialog);
            if (auto* import = dialog.findChild<QPushButton*>(QStringLiteral("btnImport")))
                import->click();
            return dialog.result();
        });
        QFile csv(m_folder.filePath(QStringLiteral("catalogue.csv")));
        if (csv.open(QIODevice::WriteOnly))
            csv.write("Title;Year\r\nRonin;1998\r\n");
        csv.close();
        for (const QString& path :
             {csv.fileName(),
              QStringLiteral(REELBOX_TEST_DATA "/access/mdbreader_test_V2010_ace14.accdb")}) {
            prompts.choose(path);
            WindowDriver::control<QAction>(window.get(), "mnuImport")->trigger();
        }
        DialogSeam::setHandler({});
        // The Access table has no column a DVD's title can come from: nothing to import.
        if (dialogs.count(QStringLiteral("dlgImportMapping")) != 2 ||
            !dialogs.contains(QStringLiteral("dlgImportReport")))
            found << QStringLiteral("the import showed %1").arg(dialogs.join(QStringLiteral(", ")));
        return found;
    }

    ProgramFolder m_folder;
};

// Runs the test class with the translations installed as main.cpp does.
#define REELBOX_LANGUAGE_TEST_MAIN(TestClass)                                                      \
    int main(int argc, char** argv) {                                                              \
        const QTemporaryDir settingsFolder;                                                        \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));                      \
        ReelboxApplication app(argc, argv);                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        FatalError::setEndHandler([](int status) { endedWithStatus() = status; });                 \
        installedLanguage() = installTranslations(app);                                            \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

inline QString& installedLanguage() {
    static QString language;
    return language;
}
