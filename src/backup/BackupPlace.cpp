/*
 * Chooses where a collection's backups go. A collection in the portable folder or in the user data
 * folder, or any collection when no user data folder is given, keeps the default "Backups" folder
 * beside it. Any other collection gets a folder of its own under the user data folder's "Backups",
 * named from the file's name and a digest of its path.
 */
#include "BackupPlace.h"

#include "CollectionLocation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kNameChars = 40;
constexpr int kDigestChars = 12;

bool sameFolder(const QString& a, const QString& b) {
    // Two empty or unset folders never count as the same.
    return !a.isEmpty() && !b.isEmpty() &&
           QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
               QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// Letters, digits, blanks, '-' and '_' of the file's name, the rest '_';
// a digest of the resolved path tells two files of one name apart.
QString folderNameFor(const QString& collectionPath) {
    const QFileInfo file(collectionPath);
    QString name = file.completeBaseName().left(kNameChars);
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-' && c != u'_')
            c = u'_';
    }
    // An existing file is resolved through links, so two paths to one file share one backup
    // folder.
    const QString resolved =
        file.exists() ? file.canonicalFilePath() : QDir::cleanPath(file.absoluteFilePath());
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(resolved), QCryptographicHash::Sha256).toHex();
    // For example, "My DVDs!" becomes "My DVDs_", then a dash and the first 12 hex digits of the
    // digest.
    return name.trimmed() + u'-' + QString::fromLatin1(digest.left(kDigestChars));
}
} // namespace

BackupNames backupNamesFor(const CollectionLocation& location, const QString& userDataFolder) {
    const QString folder = QFileInfo(location.databaseFile).absolutePath();
    if (sameFolder(folder, location.portableFolder) || sameFolder(folder, userDataFolder) ||
        userDataFolder.isEmpty())
        return BackupNames(location.databaseFile);
    return BackupNames(location.databaseFile, QDir(userDataFolder)
                                                  .filePath(QStringLiteral("Backups/") +
                                                            folderNameFor(location.databaseFile)));
}
