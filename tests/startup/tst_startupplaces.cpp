// Start-up of an installed program: the user's copy of the supplied
// collection is opened with the installed covers, nothing is written beside
// the executable, and a collection that cannot be found or made ends the start.
#include "CollectionLocation.h"
#include "Connection.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "WindowDriver.h"
#include "CurrentDisc.h"
#include "MainWindow.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {
// Returns the front image of the row with the highest lngID, or empty bytes when Discs has no row.
// The statement is finalized before the bytes are returned.
QByteArray newestFrontCover(const QString& databaseFile) {
    Connection connection;
    connection.open(databaseFile);
    sqlite3_stmt* stmt =
        connection.prepare("SELECT binFrontImage FROM Discs ORDER BY lngID DESC LIMIT 1");
    const QByteArray bytes = sqlite3_step(stmt) == SQLITE_ROW
                                 ? Connection::columnValue(stmt, 0).toByteArray()
                                 : QByteArray();
    sqlite3_finalize(stmt);
    return bytes;
}

// Creates or empties a file. A failing QVERIFY here returns only from touch, so the failure is
// recorded and the caller carries on.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class StartUpPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartOpensTheUsersCopyWithTheInstalledCovers();
    void unusableCollectionEndsTheStart_data();
    void unusableCollectionEndsTheStart();
};

void StartUpPlacesTest::firstStartOpensTheUsersCopyWithTheInstalledCovers() {
    ProgramFolder installed; // stands for /usr/share/reelbox
    const qint32 id = installed.addDisc("Alien");
    QTemporaryDir program, home;
    // A TempPic.jpg is placed beside the executable before start, and it must be the only file
    // there afterwards.
    touch(QDir(program.path()).filePath("TempPic.jpg"));
    const QString user = home.filePath("Reelbox");
    Prompts prompts;

    // The fields are the program folder, the installed folder, the user's data folder, and an
    // empty named file.
    auto window = startProgram(CollectionPlaces{program.path(), installed.path(), user, {}});

    QVERIFY(window);
    QCOMPARE(prompts.texts(), QStringList());
    const QString userFile = QDir(user).filePath("Reelbox.mdb");
    // The connection is on Reelbox.mdb in the user folder, not on the installed file.
    QCOMPARE(window->global().database.dbConnection.path(), userFile);
    window->show();
    WindowDriver::clickDisc(*window, id);
    WindowDriver::clickTab(*window, 1);
    // Adding a DVD writes a row whose default front cover must match the installed folder's cover.
    window->global().currentDisc->addDisc("Brazil");
    QCOMPARE(newestFrontCover(userFile), installed.frontCover());
    // Showing the cover page made no file beside the executable, and the old TempPic.jpg is still
    // there.
    QCOMPARE(QDir(program.path()).entryList(QDir::Files), QStringList{"TempPic.jpg"});
    // The installed file still holds only its one DVD.
    QCOMPARE(installed.discCount(), 1);
}

void StartUpPlacesTest::unusableCollectionEndsTheStart_data() {
    QTest::addColumn<bool>("namedFile");
    QTest::addColumn<QString>("accessFile");
    QTest::addColumn<QString>("message");
    QTest::newRow("named file is not a collection") << true << ""
                                                    << "file is not a database";
    // reelbox notes.mdb, where notes.mdb is an Access database: File > Import... reads it.
    QTest::newRow("named file is an Access database")
        << true << "mdbreader_test_V1997_jet3.mdb"
        << "notes.mdb' is an Access database, not a Reelbox collection, so it cannot be opened. "
           "To bring its DVDs into a collection, open the collection and use File > Import... on "
           "this file.";
    // With namedFile false, the data folder path is the existing file notes.mdb, so the folder
    // cannot be made there.
    QTest::newRow("data folder cannot be made") << false << ""
                                                << "Could not create the folder";
}

void StartUpPlacesTest::unusableCollectionEndsTheStart() {
    QFETCH(bool, namedFile);
    QFETCH(QString, accessFile);
    QFETCH(QString, message);
    ProgramFolder installed;
    QTemporaryDir program, home;
    const QString named = home.filePath("notes.mdb");
    QFile file(named);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Without an Access file, the named file is 4096 bytes of 'x'.
    if (accessFile.isEmpty()) {
        file.write(QByteArray(4096, 'x'));
    } else {
        QFile access(REELBOX_TEST_DATA "/access/" + accessFile);
        QVERIFY(access.open(QIODevice::ReadOnly));
        file.write(access.readAll());
    }
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's bytes before start, compared at the end to show that start-up left the file
    // unchanged.
    const QByteArray before = file.readAll();
    file.close();
    // A file where the user's data folder belongs.
    const QString user = namedFile ? home.filePath("Reelbox") : named;
    Prompts prompts;

    auto window = startProgram(
        CollectionPlaces{program.path(), installed.path(), user, namedFile ? named : QString()});

    // No window, and exactly one prompt, which must contain the row's message. The whole prompt is
    // printed when it does not.
    QVERIFY(!window);
    QCOMPARE(prompts.texts().size(), 1);
    QVERIFY2(prompts.texts().constFirst().contains(message),
             qPrintable(prompts.texts().constFirst()));
    // Nothing was made in home besides notes.mdb, and nothing at all in the program folder.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"notes.mdb"});
    QCOMPARE(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

REELBOX_TEST_MAIN(StartUpPlacesTest)
#include "tst_startupplaces.moc"
