#include "AccessFileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kVersionOffset = 0x14;
constexpr qint64 kJet3PageSize = 2048;
constexpr qint64 kJet4PageSize = 4096;

// The context of this file's texts in the translations.
struct AccessFileCheckText {
    Q_DECLARE_TR_FUNCTIONS(AccessFileCheck)
};

bool hasSignature(const QByteArray& head) {
    static const QByteArray magic("\x00\x01\x00\x00", 4);
    if (head.size() <= kVersionOffset || !head.startsWith(magic))
        return false;
    const QByteArray kind = head.mid(4, 15);
    return kind == "Standard Jet DB" || kind == "Standard ACE DB";
}
} // namespace

QString accessFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return AccessFileCheckText::tr("The file '%1' does not exist.").arg(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return AccessFileCheckText::tr("The file '%1' cannot be read: %2")
            .arg(path, file.errorString());
    if (file.size() == 0)
        return AccessFileCheckText::tr("The file '%1' is empty.").arg(path);
    const QByteArray head = file.read(kVersionOffset + 1);
    if (!hasSignature(head))
        return AccessFileCheckText::tr("The file '%1' is not an Access database.").arg(path);
    // Jet 3 writes pages of 2 KB, Jet 4 and ACE pages of 4 KB; a whole file
    // holds whole pages, the header page and the catalogue at least.
    const qint64 pageSize = head.at(kVersionOffset) == 0 ? kJet3PageSize : kJet4PageSize;
    if (file.size() < 2 * pageSize || file.size() % pageSize != 0)
        return AccessFileCheckText::tr(
                   "The Access database '%1' is cut short (damaged or not copied whole).")
            .arg(path);
    return QString();
}
