// The About box: its texts, one box at a time, closing, and System Info.
#include "ProgramFolder.h"
#include "ProgramLauncher.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "SystemInfoPlaces.h"
#include "WindowDriver.h"
#include "AboutDialog.h"
#include "MainWindow.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace WindowDriver;

namespace {
// The message the System Info button is expected to show when no program could be started.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Triggers the menu action and then looks the box up by object name, so a test gets null, and can
// check for it, when no box was made.
AboutDialog* openAbout(MainWindow& window) {
    window.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    return window.findChild<AboutDialog*>(QStringLiteral("frmAbout"));
}

QString labelText(QWidget* box, const char* name) {
    return control<QLabel>(box, QString::fromLatin1(name))->text();
}

// A failing QVERIFY here records the failure and returns only from this helper. The owner execute
// bit makes the file count as executable for QFileInfo::isExecutable, which the launcher handler
// in systemInfo uses.
void writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}
} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTitleVersionAndTexts();
    void secondOpeningShowsTheSameBox();
    void closingKeys_data();
    void closingKeys();
    void systemInfo_data();
    void systemInfo();
    void programThatCannotStartIsNotStarted();

private:
    ProgramFolder* m_folder = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

// Runs before every test, so each test sees a newly started program with a window of its own that
// is already exposed on screen.
void AboutBoxTest::init() {
    m_folder = new ProgramFolder;
    m_window = startProgram(m_folder->path());
    QVERIFY(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void AboutBoxTest::cleanup() {
    // The window goes before its folder. Then the launcher handler and the System Info places that
    // systemInfo replaces are put back, so later tests see the standard ones.
    m_window.reset();
    delete m_folder;
    ProgramLauncher::setHandler({});
    SystemInfoPlaces::setCurrent(SystemInfoPlaces::standard());
}

void AboutBoxTest::showsTitleVersionAndTexts() {
    AboutDialog* box = openAbout(*m_window);
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("About Reelbox"));
    QCOMPARE(labelText(box, "lblTitle"), QStringLiteral("Reelbox"));
    QCOMPARE(labelText(box, "lblVersion"), QStringLiteral("Version 1.0.2"));
    QCOMPARE(
        labelText(box, "lblDisclaimer"),
        QStringLiteral(
            "Warning: You can only use this program if you agree not to hold me (or anyone I know "
            "or anyone they know) responsible if it crashes your computer (or affects it in some "
            "other way), steals your dog, shaves your cat, or takes all of your blue smarties."));
    for (const char* name : {"lblDescription", "Label1", "Label2"})
        QVERIFY2(!labelText(box, name).isEmpty(), name);
    QVERIFY(!control<QLabel>(box, "picIcon")->pixmap().isNull());
    QCOMPARE(box->findChildren<QFrame*>(QStringLiteral("Line1")).size(), 4);
    QCOMPARE(control<QPushButton>(box, "cmdOK")->text(), QStringLiteral("OK"));
    QVERIFY(control<QPushButton>(box, "cmdOK")->isDefault());
    QCOMPARE(control<QPushButton>(box, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    // The box is modeless: no modal widget is active, and the main window stays usable while the
    // box is open.
    QVERIFY(!box->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(m_window->isEnabled());
    // The box must sit centred over the main window, give or take four pixels along both axes
    // together.
    QVERIFY(
        (box->frameGeometry().center() - m_window->frameGeometry().center()).manhattanLength() <=
        4);
}

void AboutBoxTest::secondOpeningShowsTheSameBox() {
    AboutDialog* first = openAbout(*m_window);
    // The marked text shows whether a second opening reuses the box or builds and loads a new one.
    control<QLabel>(first, "lblVersion")->setText("marked");
    AboutDialog* second = openAbout(*m_window);
    QCOMPARE(second, first);
    QCOMPARE(m_window->findChildren<AboutDialog*>().size(), 1);
    QCOMPARE(labelText(second, "lblVersion"), QStringLiteral("marked")); // not loaded again
}

void AboutBoxTest::closingKeys_data() {
    QTest::addColumn<int>("key");
    // 0 stands for clicking OK with the mouse rather than pressing a key.
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void AboutBoxTest::closingKeys() {
    QFETCH(int, key);
    // QPointer turns null once the box is destroyed, so QTRY_VERIFY below waits until closing has
    // deleted the box, which hiding alone would not satisfy.
    QPointer<AboutDialog> box = openAbout(*m_window);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    if (key == 0)
        QTest::mouseClick(control<QPushButton>(box, "cmdOK"), Qt::LeftButton);
    else
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key(key));
    QTRY_VERIFY(box.isNull());
    // After a close, the next opening must build a new box with its texts loaded again.
    AboutDialog* again = openAbout(*m_window);
    QVERIFY(again && again->isVisible());
    QCOMPARE(labelText(again, "lblVersion"), QStringLiteral("Version 1.0.2"));
}

void AboutBoxTest::systemInfo_data() {
    // "-" writes an entry that has no Type line and whose Exec sits under another group. Any other
    // non-empty value becomes the Exec of a normal entry, as a path in the temporary folder.
    QTest::addColumn<QString>("exec"); // the entry's Exec key; "" = no entry
    QTest::addColumn<bool>("fileInFolder");
    QTest::addColumn<QString>("started"); // "first", "second" or "" with the message
    QTest::newRow("first place found") << "info-center --page=%U" << true << "first";
    QTest::newRow("only the second, file there") << "" << true << "second";
    QTest::newRow("only the second, no file") << "" << false << "";
    QTest::newRow("first names a missing program") << "missing-center" << true << "";
    QTest::newRow("entry without a program") << "-" << true << "second";
    QTest::newRow("nothing found") << "" << false << "";
}

void AboutBoxTest::systemInfo() {
    QFETCH(QString, exec);
    QFETCH(bool, fileInFolder);
    QFETCH(QString, started);
    QTemporaryDir places;
    const QString first = places.filePath("info-center");
    // The first program always exists and is executable, so the rows decide only whether an entry
    // points at it.
    writeFile(first, "#!/bin/sh\n", true);
    QVERIFY(QDir(places.path()).mkdir("bin"));
    if (fileInFolder)
        writeFile(places.filePath("bin/hardinfo"), "#!/bin/sh\n", true);
    if (exec == "-")
        writeFile(places.filePath("info.desktop"),
                  "[Desktop Entry]\nName=Info\n[Other]\nExec=info-center\n");
    else if (!exec.isEmpty())
        writeFile(places.filePath("info.desktop"), "[Desktop Entry]\nType=Application\nExec=" +
                                                       places.filePath(exec).toUtf8() + "\n");
    // Replaces the standard places with the temporary entry file, the bin folder and the name
    // hardinfo. cleanup puts the standard places back.
    SystemInfoPlaces::setCurrent(
        {places.filePath("info.desktop"), places.filePath("bin"), "hardinfo"});
    QStringList launched;
    // No real program runs: the handler records each path it is asked to start and reports success
    // only for an executable file.
    ProgramLauncher::setHandler([&](const QString& program) {
        launched << program;
        return QFileInfo(program).isExecutable();
    });
    // prompts gathers the messages shown while it exists, read below through texts() and messages.
    Prompts prompts;

    AboutDialog* box = openAbout(*m_window);
    QTest::mouseClick(control<QPushButton>(box, "cmdSysInfo"), Qt::LeftButton);

    if (started == "first")
        QCOMPARE(launched, QStringList{first});
    else if (started == "second")
        QCOMPARE(launched, QStringList{places.filePath("bin/hardinfo")});
    else
        QVERIFY(!launched.contains(places.filePath("bin/hardinfo")));
    QCOMPARE(prompts.texts(), started.isEmpty() ? QStringList{kUnavailable} : QStringList{});
    if (started.isEmpty())
        QCOMPARE(prompts.messages.first().caption, QStringLiteral("Reelbox"));
    // The box stays open whether or not a program started.
    QVERIFY(box->isVisible());
}

void AboutBoxTest::programThatCannotStartIsNotStarted() {
    QTemporaryDir places;
    // Calls the real start with no test handler set: a path that does not exist, and a file
    // without execute permission, must both report failure.
    QVERIFY(!ProgramLauncher::start(places.filePath("no-such-program")));
    writeFile(places.filePath("not-executable"), "plain text");
    QVERIFY(!ProgramLauncher::start(places.filePath("not-executable")));
}

REELBOX_TEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
