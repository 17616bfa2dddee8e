// Which collection file and covers folder the program uses, and the user's
// collection made from the supplied one on first start.
#include "CollectionLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The supplied collection's contents. After a first start the user's file must hold exactly these
// bytes, which proves it is a copy of the supplied file.
const QByteArray kSupplied("supplied collection bytes");

// QVERIFY and QCOMPARE return only from this helper when they fail. The test still records the
// failure, but the caller keeps running.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns an empty array when the file cannot be opened, so a missing file fails the byte
// comparison rather than stopping the test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder, an installed data folder holding the supplied collection,
// and a user data folder that does not exist yet.
struct Places {
    // The other members are built from root in their initializers. They depend on root being
    // declared first, because members are initialized in declaration order.
    QTemporaryDir root;
    QString program = root.filePath("bin");
    QString installed = root.filePath("share/reelbox");
    // Left uncreated: locateCollection is expected to make this folder only when a first start
    // needs it.
    QString user = root.filePath("data/Reelbox");

    Places() {
        QDir().mkpath(program);
        QDir().mkpath(installed);
        writeFile(QDir(installed).filePath("Reelbox.mdb"), kSupplied);
    }
    // An empty requested name means no file was named on the command line.
    CollectionPlaces places(const QString& requested = {}) const {
        return {program, installed, user, requested};
    }
    QString userFile() const { return QDir(user).filePath("Reelbox.mdb"); }
};
} // namespace

class CollectionLocationTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheCollection_data();
    void choosesTheCollection();
    void keepsTheUsersCollection();
    void readOnlyProgramFolderIsReported();
    void failedFirstStartLeavesNothing_data();
    void failedFirstStartLeavesNothing();
    void installedDataIsFoundBesideTheBinFolder();
};

// Each row gives where a collection lies and whether one is named, and what should follow. The
// collection beside the program wins over the user copy, a named file wins over both, and covers
// come from the program folder only in the portable case.
void CollectionLocationTest::choosesTheCollection_data() {
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<QString>("database"); // program, user or requested
    QTest::addColumn<QString>("covers");   // program or installed
    QTest::addColumn<bool>("userCopyMade");
    QTest::newRow("portable") << true << false << "program"
                              << "program" << false;
    QTest::newRow("installed, first start") << false << false << "user"
                                            << "installed" << true;
    QTest::newRow("installed, file named") << false << true << "requested"
                                           << "installed" << false;
    QTest::newRow("portable, file named") << true << true << "requested"
                                          << "program" << false;
}

// One data row per run. A fresh Places gives every row its own empty temporary tree.
void CollectionLocationTest::choosesTheCollection() {
    QFETCH(bool, besideProgram);
    QFETCH(bool, requested);
    QFETCH(QString, database);
    QFETCH(QString, covers);
    QFETCH(bool, userCopyMade);
    Places places;
    const QString programFile = QDir(places.program).filePath("Reelbox.mdb");
    if (besideProgram)
        writeFile(programFile, "portable");
    const QString requestedFile = places.root.filePath("elsewhere/My DVDs.mdb");

    // A relative name is taken from the current folder.
    QDir::setCurrent(places.root.path());
    const LocationResult result =
        locateCollection(places.places(requested ? "elsewhere/My DVDs.mdb" : ""));

    QVERIFY2(result.ok(), qPrintable(result.errorMessage));
    const QMap<QString, QString> files{
        {"program", programFile}, {"user", places.userFile()}, {"requested", requestedFile}};
    QCOMPARE(result.location.databaseFile, files.value(database));
    QCOMPARE(result.location.coversFolder, covers == "program" ? places.program : places.installed);
    QCOMPARE(result.location.portableFolder, besideProgram ? places.program : QString());
    // Only the "installed, first start" row may leave a user collection behind.
    QCOMPARE(QFile::exists(places.userFile()), userCopyMade);
    if (userCopyMade) {
        QCOMPARE(readFile(places.userFile()), kSupplied);
        // Hidden files are listed too. A leftover temporary file from the copy would show up here
        // next to the collection.
        QCOMPARE(QDir(places.user).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Reelbox.mdb"});
    }
    // A named file that does not exist is not created.
    QVERIFY(!QFile::exists(requestedFile));
    // The program folder is never written: it holds the portable file or nothing.
    QCOMPARE(QDir(places.program).entryList(QDir::Files),
             besideProgram ? QStringList{"Reelbox.mdb"} : QStringList());
}

// A user collection that already exists is opened as it is and not replaced by the supplied one.
void CollectionLocationTest::keepsTheUsersCollection() {
    Places places;
    QDir().mkpath(places.user);
    writeFile(places.userFile(), "the user's DVDs");
    const LocationResult result = locateCollection(places.places());
    QVERIFY(result.ok());
    QCOMPARE(result.location.databaseFile, places.userFile());
    QCOMPARE(readFile(places.userFile()), QByteArray("the user's DVDs"));
}

// The collection beside the program in a folder the user cannot write (its
// permission bits say so, which root is held to here too) is reported, not
// passed over for a new one in the data folder.
void CollectionLocationTest::readOnlyProgramFolderIsReported() {
    Places places;
    const QString programFile = QDir(places.program).filePath("Reelbox.mdb");
    writeFile(programFile, "the user's DVDs");
    // Leaves the owner only read and search rights on the program folder.
    QVERIFY(QFile::setPermissions(places.program, QFile::ReadOwner | QFile::ExeOwner));
    const LocationResult result = locateCollection(places.places());
    // A second lookup names a file under root. That file does not exist, yet the lookup should
    // still succeed.
    const LocationResult requested = locateCollection(places.places(places.root.filePath("x.mdb")));
    // Write permission is restored before any assertion. A failing QVERIFY returns at once, and
    // that early return would otherwise leave a folder that the temporary directory could not
    // clean up.
    QFile::setPermissions(places.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!result.ok());
    // The message must name the file with native separators and say it cannot be written.
    QVERIFY2(result.errorMessage.contains(QDir::toNativeSeparators(programFile)) &&
                 result.errorMessage.contains("cannot write"),
             qPrintable(result.errorMessage));
    QVERIFY(!QFile::exists(places.userFile()));
    QCOMPARE(readFile(programFile), QByteArray("the user's DVDs"));
    // A file named on the command line is opened as ever.
    QVERIFY(requested.ok());
}

// Each row causes one way for a first start to fail, together with the start of the message that
// this failure should produce.
void CollectionLocationTest::failedFirstStartLeavesNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("data folder blocked by a file") << "blocked"
                                                   << "Could not create the folder";
    QTest::newRow("supplied collection missing") << "missing"
                                                 << "Could not read the supplied collection";
    QTest::newRow("supplied collection unreadable") << "unreadable"
                                                    << "Could not create your collection";
    QTest::newRow("no data folder known") << "unknown"
                                          << "Could not find a data folder";
}

void CollectionLocationTest::failedFirstStartLeavesNothing() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Places places;
    CollectionPlaces asked = places.places();
    if (fault == "blocked") {
        QDir().mkpath(places.root.filePath("data"));
        // A plain file occupies the user folder's path, so the folder cannot be created there.
        writeFile(places.user, "a file where the folder belongs");
    } else if (fault == "missing") {
        QFile::remove(QDir(places.installed).filePath("Reelbox.mdb"));
    } else if (fault == "unreadable") {
        // Opens, but every read fails: the copy breaks off after its temporary file exists.
        QFile::remove(QDir(places.installed).filePath("Reelbox.mdb"));
        QVERIFY(QFile::link("/proc/self/mem", QDir(places.installed).filePath("Reelbox.mdb")));
    } else {
        // With no user data folder at all, there is nowhere to put a copy.
        asked.userDataFolder.clear();
    }

    const LocationResult result = locateCollection(asked);

    QVERIFY(!result.ok());
    QVERIFY2(result.errorMessage.startsWith(message), qPrintable(result.errorMessage));
    // Whatever failed, no user collection may exist afterwards.
    QVERIFY(!QFile::exists(places.userFile()));
    // A folder that was never made also lists as empty, so this accepts that case. It is skipped
    // for "blocked", where places.user is a file.
    if (fault != "blocked")
        QCOMPARE(QDir(places.user).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The application name is set before the call; the user data folder checked below must end with
// it.
void CollectionLocationTest::installedDataIsFoundBesideTheBinFolder() {
    QCoreApplication::setApplicationName("Reelbox");
    const CollectionPlaces places = CollectionPlaces::forExecutable("/opt/reelbox/bin", "film.mdb");
    // For a program in /opt/reelbox/bin, the installed data is expected in
    // /opt/reelbox/share/reelbox.
    QCOMPARE(places.installedDataFolder, QStringLiteral("/opt/reelbox/share/reelbox"));
    QVERIFY2(places.userDataFolder.endsWith("/Reelbox"), qPrintable(places.userDataFolder));
    QCOMPARE(places.requestedFile, QStringLiteral("film.mdb"));
}

QTEST_GUILESS_MAIN(CollectionLocationTest)
#include "tst_collectionlocation.moc"
