/*
 * Reads delimited text files for the import through CsvReader: canRead decides by the file's
 * suffix or by sniffing its first bytes, open hands the path and CSV options to the reader, and
 * nextRow turns each record's fields into variants together with the line the record starts on.
 * Every column is typed as text, since a delimited file carries no types.
 */
#include "CsvFormat.h"

#include "AccessFormat.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 kLookedAtBytes = 4096;

// No NUL byte: a text in an 8-bit encoding or UTF-8. A UTF-16 text starts
// with its byte order mark.
bool startsAsText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kLookedAtBytes);
    // A UTF-16 text has NUL bytes in every ASCII character, so its byte order mark is checked
    // before the NUL test.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return true;
    return !head.isEmpty() && !head.contains('\0');
}
} // namespace

bool CsvFormat::canRead(const QString& path) const {
    static const QStringList endings = {"csv", "tsv", "txt"};
    if (endings.contains(QFileInfo(path).suffix().toLower()))
        return true;
    // A file with an Access ending is never taken as text, whatever its first bytes hold.
    return !AccessFormat::hasAccessEnding(path) && startsAsText(path);
}

bool CsvFormat::open(const ImportSourceSettings& settings) {
    return m_reader.open(settings.path, settings.csv);
}

QVector<ImportValueType> CsvFormat::types() const {
    return QVector<ImportValueType>(columns().size(), ImportValueType::Text);
}

bool CsvFormat::nextRow(int& line, QVariantList& values) {
    CsvRecord record;
    if (!m_reader.next(record))
        return false;
    line = record.line;
    values = QVariantList(record.fields.cbegin(), record.fields.cend());
    return true;
}
