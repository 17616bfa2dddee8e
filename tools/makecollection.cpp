// Prepares a program folder: the supplied collection "Reelbox.mdb" with its
// lookup rows, and the default covers "front.jpg" and "back.jpg". Anything
// already there is the user's and is left as it is.
#include "CollectionDatabase.h"
#include "CollectionSeed.h"
#include "DbError.h"
#include "DefaultCovers.h"
#include "Schema.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: reelbox-makecollection PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    try {
        const QString database = folder.filePath(CollectionDatabase::databaseFileName);
        if (!QFileInfo::exists(database)) {
            createCollectionFile(database);
            Connection connection;
            connection.open(database);
            addSuppliedLookups(connection);
        }
    } catch (const DbError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    const struct {
        const char* file;
        const char* caption;
    } covers[] = {{"front.jpg", "No Front Cover"}, {"back.jpg", "No Back Cover"}};
    for (const auto& cover : covers) {
        const QString pathText = folder.filePath(QString::fromLatin1(cover.file));
        if (!QFileInfo::exists(pathText) &&
            !writeDefaultCover(pathText, QString::fromLatin1(cover.caption))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(pathText));
            return 1;
        }
    }
    return 0;
}
