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
    m_baseName = info.completeBaseName();
    m_suffix = info.suffix();
}

QString BackupNames::folder() const {
    return QFileInfo(m_collectionPath).absolutePath() + QStringLiteral("/Backups");
}

QString BackupNames::fileName(const QDateTime& taken, int sequence) const {
    QString name = m_baseName + u' ' + taken.toString(kTimeFormat);
    if (sequence > 1)
        name += QStringLiteral(" (%1)").arg(sequence);
    return m_suffix.isEmpty() ? name : name + u'.' + m_suffix;
}

std::optional<BackupNames::Stamp> BackupNames::parse(const QString& fileName) const {
    const QString suffix = m_suffix.isEmpty() ? QString() : u'.' + m_suffix;
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(m_baseName) +
        QStringLiteral(" (\\d{4}-\\d{2}-\\d{2} \\d{2}\\.\\d{2}\\.\\d{2})(?: \\((\\d+)\\))?") +
        QRegularExpression::escape(suffix)));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    Stamp stamp;
    stamp.taken = QDateTime::fromString(match.captured(1), kTimeFormat);
    if (!stamp.taken.isValid())
        return std::nullopt;
    if (match.hasCaptured(2))
        stamp.sequence = match.captured(2).toInt();
    if (stamp.sequence < 1)
        return std::nullopt;
    return stamp;
}

QString BackupNames::partialPrefix() const {
    return u'.' + m_baseName + QStringLiteral(" backup in progress ");
}

QString BackupNames::restorePrefix() const {
    return u'.' + QFileInfo(m_collectionPath).fileName() + QStringLiteral(" restoring ");
}

QString BackupNames::stateFile() const {
    return folder() + QStringLiteral("/.") + m_baseName + QStringLiteral(" newest backup.json");
}
