// File > the exports: an item for each export format, reached by the mouse,
// by its access key and by its shortcut.
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace WindowDriver;

namespace {
// File in the menu bar, clicked; null when no menu opened.
QMenu* openFileMenu(MainWindow& window) {
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(bar->actions().first()).center());
    QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
} // namespace

// Drives each export item of the File menu in a window started over a folder holding one disc,
// checking the save dialog that each way of reaching the item opens.
class ExportMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemsStandBetweenImportAndPrint();
    void everyWayStartsTheExport_data();
    void everyWayStartsTheExport();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

// The window must be active before the test runs, or the clicks and keys below would not reach its
// menu bar or shortcuts.
void ExportMenuTest::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_folder->addDisc("Alien");
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void ExportMenuTest::cleanup() {
    m_window.reset();
    m_folder.reset();
}

// Import is followed by the two exports and a separator, then Print DVD List; if fewer than four
// names follow Import, mid returns a shorter list and the compare fails.
void ExportMenuTest::itemsStandBetweenImportAndPrint() {
    QMenu* file = m_window->findChild<QAction*>("mnuFile")->menu();
    QStringList names;
    for (const QAction* item : file->actions())
        names << item->objectName();
    const qsizetype import = names.indexOf("mnuImport");
    QVERIFY(import >= 0);
    QCOMPARE(names.mid(import, 4), (QStringList{"mnuImport", "mnuExporttoExcel",
                                                "mnuExportToFile", "mnuSeparator2"}));
    QCOMPARE(names.value(import + 4), QStringLiteral("mnuPrintDVDList"));
}

// Four ways times two formats give eight rows, named like "Excel, click" or "file, shortcut in a
// text box".
void ExportMenuTest::everyWayStartsTheExport_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("firstFilter");
    const QKeySequence excel(Qt::CTRL | Qt::SHIFT | Qt::Key_X);
    const QKeySequence text(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
    for (const char* way : {"click", "access key", "shortcut", "shortcut in a text box"}) {
        QTest::addRow("Excel, %s", way)
            << "mnuExporttoExcel" << "&Export to Excel" << excel << way << "Export to Excel"
            << "Excel Workbook (*.xlsx)";
        QTest::addRow("file, %s", way) << "mnuExportToFile" << "Export to &File" << text << way
                                       << "Save As" << "Text Only (*.txt)";
    }
}

// Cancelled in its save dialog, each export writes nothing.
void ExportMenuTest::everyWayStartsTheExport() {
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, way);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, firstFilter);
    auto* action = m_window->findChild<QAction*>(item);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);

    Prompts prompts;
    // Every save dialog gets an empty choice, which is the cancel, so nothing is written.
    prompts.choose(QString());
    if (way == "click") {
        QMenu* file = openFileMenu(*m_window);
        QVERIFY(file);
        QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier,
                          file->actionGeometry(action).center());
    } else if (way == "access key") {
        QMenu* file = openFileMenu(*m_window);
        QVERIFY(file);
        // The mnemonic of "&Export to Excel" is Alt+E, so E is clicked on the open menu, without
        // Alt; for "Export to &File" it is F.
        const Qt::Key key = Qt::Key(QKeySequence::mnemonic(text)[0].key());
        QTest::keyClick(file, key);
    } else {
        QWidget* target = m_window.get();
        // Focus is put in the Studio box of the open disc, so the shortcut must reach the action
        // even while a line edit holds the keyboard.
        if (way == "shortcut in a text box") {
            clickDisc(*m_window, m_folder->scalar("SELECT lngID FROM Discs").toInt());
            target = control<QLineEdit>(m_window.get(), "txtStudio");
            target->setFocus();
        }
        // Only the first chord of the sequence is sent, which is the whole of both shortcuts here.
        QTest::keyClick(target, shortcut[0].key(), shortcut[0].keyboardModifiers());
    }
    // Waits, since the dialog may open only after events are processed, and needs exactly one
    // dialog.
    QTRY_COMPARE(prompts.dialogs.size(), 1);
    QCOMPARE(prompts.dialogs.first().title, dialogTitle);
    // The text before the first ";;" is the first filter offered, e.g. "Text Only (*.txt)".
    QCOMPARE(prompts.dialogs.first().filter.section(";;", 0, 0), firstFilter);
    QVERIFY(prompts.messages.isEmpty());
    // The File menu must be closed once the export has started.
    QVERIFY(!QApplication::activePopupWidget());
}

REELBOX_TEST_MAIN(ExportMenuTest)
#include "tst_exportmenu.moc"
