/*
 * Stores the recent collection files as one string list under a single QSettings key. Every read
 * and write passes through existing(), which keeps only files that exist, drops repeats after
 * their first place and cuts the list to kMaximum.
 */
#include "RecentCollections.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kKey = QStringLiteral("RecentCollections");

QSettings settings() {
    return QSettings(QStringLiteral("Reelbox"), QStringLiteral("Reelbox"));
}

QStringList existing(const QStringList& files) {
    QStringList found;
    for (const QString& file : files)
        if (QFileInfo(file).isFile() && !found.contains(file))
            found << file;
    return found.mid(0, RecentCollections::kMaximum);
}
} // namespace

QStringList RecentCollections::files() {
    return existing(settings().value(kKey).toStringList());
}

void RecentCollections::add(const QString& file) {
    QSettings stored = settings();
    // The new absolute path goes first, so the repeat filter drops its older place. For example,
    // [b, a] with a added gives [a, b, a], then [a, b].
    stored.setValue(kKey, existing(QStringList{QFileInfo(file).absoluteFilePath()} +
                                   stored.value(kKey).toStringList()));
}

void RecentCollections::remove(const QString& file) {
    QSettings stored = settings();
    QStringList files = stored.value(kKey).toStringList();
    // removeAll matches strings exactly, so the file must be given in the form it was stored.
    files.removeAll(file);
    stored.setValue(kKey, existing(files));
}
