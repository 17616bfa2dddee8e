/*
 * Derives each file name around a collection's backups from its absolute path: backup names built
 * from the base name, a time and an optional sequence, the matching parser, the temporary-file
 * prefixes and the state file. The base name and suffix are taken once in the constructor, and
 * every other name is built from them on demand.
 */
#include "BackupNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH.mm.ss");
}

BackupNames::BackupNames(const QString& collectionPath)
    : m_collectionPath(QFileInfo(collectionPath).absoluteFilePath()) {
    const QFileInfo info(m_collectionPath);
    // completeBaseName keeps inner dots, so "my.dvds.mdb" gives "my.dvds" with suffix "mdb".
    m_baseName = info.completeBaseName();
    m_suffix = info.suffix();
}

BackupNames::BackupNames(const QString& collectionPath, const QString& folder)
    : BackupNames(collectionPath) {
    if (!folder.isEmpty())
        m_folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString BackupNames::folder() const {
    if (!m_folder.isEmpty())
        return m_folder;
    return QFileInfo(m_collectionPath).absolutePath() + QStringLiteral("/Backups");
}

QString BackupNames::fileName(const QDateTime& taken, int sequence) const {
    QString name = m_baseName + u' ' + taken.toString(kTimeFormat);
    // Sequence 1 adds nothing; 2 adds " (2)".
    if (sequence > 1)
        name += QStringLiteral(" (%1)").arg(sequence);
    return m_suffix.isEmpty() ? name : name + u'.' + m_suffix;
}

std::optional<BackupNames::Stamp> BackupNames::parse(const QString& fileName) const {
    const QString suffix = m_suffix.isEmpty() ? QString() : u'.' + m_suffix;
    // The base name and suffix are escaped, so regex characters in a collection's name match
    // literally.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(m_baseName) +
        QStringLiteral(" (\\d{4}-\\d{2}-\\d{2} \\d{2}\\.\\d{2}\\.\\d{2})(?: \\((\\d+)\\))?") +
        QRegularExpression::escape(suffix)));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    Stamp stamp;
    stamp.taken = QDateTime::fromString(match.captured(1), kTimeFormat);
    // Digits that fit the pattern but not the calendar, such as month 13, give an invalid time and
    // no stamp.
    if (!stamp.taken.isValid())
        return std::nullopt;
    if (match.hasCaptured(2))
        stamp.sequence = match.captured(2).toInt();
    // " (0)" is rejected; when the sequence is absent it stays 1.
    if (stamp.sequence < 1)
        return std::nullopt;
    return stamp;
}

QString BackupNames::partialPrefix() const {
    return u'.' + m_baseName + QStringLiteral(" backup in progress ");
}

QString BackupNames::restorePrefix() const {
    return u'.' + QFileInfo(linkTarget()).fileName() + QStringLiteral(" restoring ");
}

QString BackupNames::restoreFolder() const {
    return QFileInfo(linkTarget()).absolutePath();
}

QString BackupNames::linkTarget() const {
    constexpr int kMaxLinks = 40; // as the system allows before it gives up (ELOOP)
    QString path = m_collectionPath;
    // Each pass follows the link to its target; after 40 passes the last path reached is returned.
    for (int i = 0; i < kMaxLinks; ++i) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return path;
        path = info.symLinkTarget();
    }
    return path;
}

QString BackupNames::stateFile() const {
    // The state file sits in the backup folder, hidden by its leading dot.
    return folder() + QStringLiteral("/.") + m_baseName + QStringLiteral(" newest backup.json");
}
