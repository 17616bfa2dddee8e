/*
 * Writes the import scenario's CSV catalogue for a given row count and returns its path. The
 * header line holds the column names from discFields(), in that order. Each later line holds
 * sampleValue for every field of that row, so the values cycle predictably with the row number. A
 * small JPEG cover is saved beside the CSV, and every Picture field names that cover. An existing
 * file for the same row count is returned without being rewritten. A new file is written through
 * QSaveFile, so it appears under its name only once it has been committed in full.
 */
#include "ImportCsvFile.h"

#include "DiscColumns.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

namespace {
const char* const kCoverName = "import-cover.jpg";

QString sampleValue(const DiscField& field, int row) {
    switch (field.kind) {
    case FieldKind::Id:
        return QString::number(row + 1);
    case FieldKind::Title:
        return QStringLiteral("Imported Film %1").arg(row + 1);
    case FieldKind::Text:
        // mid(3) drops the column name's first three characters. row % 997 makes the number repeat
        // every 997 rows, so row 1000 gives the suffix 3.
        return QStringLiteral("%1 %2").arg(field.column.mid(3), QString::number(row % 997));
    case FieldKind::Lookup:
        // Lookup values cycle through twelve per table, so row 13 gives "<lookupTable> 1" and many
        // rows share each value.
        return QStringLiteral("%1 %2").arg(field.lookupTable, QString::number(row % 12));
    case FieldKind::Review:
        return QString::number(row % 6);
    case FieldKind::Year:
        return QString::number(1950 + row % 70);
    case FieldKind::Date:
        // The day is 1 + row % 28, padded to two digits, so row 30 gives "2004-05-03".
        return QStringLiteral("2004-05-%1").arg(1 + row % 28, 2, 10, QLatin1Char('0'));
    case FieldKind::Money:
        return QStringLiteral("%1.99").arg(5 + row % 30);
    case FieldKind::Ratio:
        return QStringLiteral("1.85");
    case FieldKind::RunningTime:
        // The minutes run from 40 to 59, so row 25 gives "1:45".
        return QStringLiteral("1:%1").arg(40 + row % 20);
    case FieldKind::Flag:
        return row % 2 ? QStringLiteral("yes") : QStringLiteral("no");
    case FieldKind::VideoSystem:
        return row % 2 ? QStringLiteral("NTSC") : QStringLiteral("PAL");
    case FieldKind::DiscFormat:
        return QStringLiteral("Dual Layer");
    case FieldKind::Picture:
        return QString::fromLatin1(kCoverName);
    }
    return QString();
}

bool writeCover(const QString& path) {
    QImage image(40, 56, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image.save(path, "JPEG");
}
} // namespace

QString importCsvFile(const QString& dataFolder, int rowCount) {
    const QDir folder(dataFolder);
    const QString path = folder.filePath(QStringLiteral("import-%1.csv").arg(rowCount));
    // A file written by an earlier run for this row count is returned as it stands, and the cover
    // is not saved again.
    if (QFileInfo::exists(path))
        return path;
    // The cover is saved before the CSV. If the save fails, no CSV is written and the empty path
    // is returned.
    if (!writeCover(folder.filePath(QString::fromLatin1(kCoverName))))
        return QString();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    QStringList names;
    for (const DiscField& field : discFields())
        names.append(field.column);
    out << names.join(',') << '\n';
    for (int row = 0; row < rowCount; ++row) {
        QStringList values;
        for (const DiscField& field : discFields())
            values.append(sampleValue(field, row));
        out << values.join(',') << '\n';
    }
    out.flush();
    // commit publishes the file under its name only when every write succeeded. Otherwise the
    // empty path is returned, which runImportCsv reports as an error.
    return file.commit() ? path : QString();
}
