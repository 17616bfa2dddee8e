/*
 * Converts an older Access collection into a new collection file. convertOldCollection writes it
 * under a temporary name through writeConvertedCollection, where fillCollection creates the file
 * and copies the lookup tables and then the DVDs in one transaction, turning any thrown
 * std::exception into a message. Only after a complete write does the original take its kept name
 * and the new file the collection's; a failing step removes what it wrote and returns a translated
 * message.
 */
#include "OldCollectionConversion.h"

#include "Connection.h"
#include "DiscColumns.h"
#include "DiscColumns.h"
#include "OlePicture.h"
#include "RowReader.h"
#include "RowWriter.h"
#include "Schema.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
struct OldCollectionConversionText {
    Q_DECLARE_TR_FUNCTIONS(OldCollectionConversion)
};

// A NOT NULL column with a default takes its default for a NULL of the old file.
QString placeholderOf(Connection& connection, const QString& column, int position) {
    RowReader info(connection, QStringLiteral("PRAGMA table_info(Discs)"));
    QString placeholder = QStringLiteral("?%1").arg(position);
    while (info.next()) {
        const QVariant fallback = info.value(4);
        if (info.textValue(1) == column && info.integerValue(3) && !fallback.isNull())
            placeholder = QStringLiteral("IFNULL(%1, %2)").arg(placeholder, fallback.toString());
    }
    return placeholder;
}

// The Discs columns of the old file that the collection has, by position in its rows.
QVector<QPair<int, const DiscField*>> keptColumns(const QStringList& columns) {
    QVector<QPair<int, const DiscField*>> kept;
    for (int i = 0; i < columns.size(); ++i)
        if (const DiscField* field = discField(columns.at(i)))
            kept.append({i, field});
    return kept;
}

QVariant storedValue(const DiscField& field, const QVariant& value) {
    // Only non-null pictures are unwrapped; an OLE value in which no picture is found is stored as
    // NULL rather than as its wrapper.
    if (field.kind != FieldKind::Picture || value.isNull())
        return value;
    const QByteArray picture = pictureFromOle(value.toByteArray());
    return picture.isEmpty() ? QVariant() : QVariant(picture);
}

void writeLookups(Connection& connection, OldCollectionReader& reader) {
    for (const ReelboxLookupTable& table : reelboxLookupTables()) {
        const QString name = Connection::quotedName(table.table);
        // Clears whatever rows the new file holds in each lookup table, so the old file's ids go
        // in as they are.
        connection.execute(QStringLiteral("DELETE FROM %1").arg(name));
        RowWriter insert(connection, QStringLiteral("INSERT INTO %1 VALUES (?1, ?2)").arg(name));
        for (const LookupEntry& entry : reader.lookupRows(table)) {
            insert.bind(1, entry.id);
            insert.bind(2, entry.name);
            if (!insert.run())
                connection.fail(table.table);
        }
    }
}

// False with message set when the reader failed.
bool writeDiscs(Connection& connection, OldCollectionReader& reader, QString& message) {
    const auto kept = keptColumns(reader.discColumns());
    QStringList names, placeholders;
    for (int i = 0; i < kept.size(); ++i) {
        names.append(kept.at(i).second->column);
        placeholders.append(placeholderOf(connection, names.last(), i + 1));
    }
    RowWriter insert(connection, QStringLiteral("INSERT INTO Discs (%1) VALUES (%2)")
                                     .arg(names.join(','), placeholders.join(',')));
    QVariantList values;
    // values.value() gives a null QVariant for an index past the end of a short row, so a missing
    // value is bound as NULL.
    while (reader.nextDisc(values)) {
        for (int i = 0; i < kept.size(); ++i)
            insert.bind(i + 1, storedForm(kept.at(i).second->column,
                                          storedValue(*kept.at(i).second,
                                                      values.value(kept.at(i).first))));
        if (!insert.run()) {
            message = connection.lastError();
            return false;
        }
    }
    // nextDisc returns false both at the end and on an error, so an empty errorString is what
    // tells a finished read from a failed one.
    message = reader.errorString();
    return message.isEmpty();
}

QString fillCollection(OldCollectionReader& reader, const QString& target) {
    try {
        createCollectionFile(target);
        Connection connection;
        connection.open(target);
        Transaction writing(connection);
        writeLookups(connection, reader);
        QString message;
        // Returning here skips commit. The connection then goes out of scope before
        // writeConvertedCollection removes the file.
        if (!writeDiscs(connection, reader, message))
            return message;
        writing.commit();
        return QString();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}
} // namespace

QString keptAccessFileName(const QString& collectionFile) {
    const QFileInfo info(collectionFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(" (Access).") +
                               info.suffix());
}

QString writeConvertedCollection(OldCollectionReader& reader, const QString& target) {
    const QString problem = fillCollection(reader, target);
    if (problem.isEmpty())
        return QString();
    QFile::remove(target);
    QFile::remove(target + QStringLiteral("-journal"));
    return OldCollectionConversionText::tr("The collection could not be converted: %1").arg(problem);
}

QString convertOldCollection(OldCollectionReader& reader, const QString& collectionFile) {
    const QString temporary = collectionFile + QStringLiteral(".converting");
    const QString kept = keptAccessFileName(collectionFile);
    // QFile::rename does not overwrite, so an existing kept name would make the first rename below
    // fail after all the writing; it is refused up front.
    if (QFileInfo::exists(kept))
        return OldCollectionConversionText::tr("The collection could not be converted: '%1' already exists.").arg(kept);
    // A temporary file left from an earlier attempt is removed, since the new collection must be
    // written to a path that does not exist.
    QFile::remove(temporary);
    const QString problem = writeConvertedCollection(reader, temporary);
    if (!problem.isEmpty())
        return problem;
    if (!QFile::rename(collectionFile, kept)) {
        QFile::remove(temporary);
        return OldCollectionConversionText::tr("The collection could not be converted: '%1' could not be renamed.")
            .arg(collectionFile);
    }
    if (!QFile::rename(temporary, collectionFile)) {
        QFile::remove(temporary);
        // The original gets its name back, so this failure leaves it where it was.
        QFile::rename(kept, collectionFile);
        return OldCollectionConversionText::tr("The collection could not be converted: '%1' could not be renamed.")
            .arg(temporary);
    }
    return QString();
}
