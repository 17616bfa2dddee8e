#include "OldCollectionConversion.h"

#include "Connection.h"
#include "DiscColumns.h"
#include "DiscColumns.h"
#include "OlePicture.h"
#include "Schema.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
struct OldCollectionConversionText {
    Q_DECLARE_TR_FUNCTIONS(OldCollectionConversion)
};

// A NOT NULL column with a default takes its default for a NULL of the old file.
QString placeholderOf(Connection& connection, const QString& column, int position) {
    sqlite3_stmt* info = connection.prepare(QStringLiteral("PRAGMA table_info(Discs)"));
    QString placeholder = QStringLiteral("?%1").arg(position);
    while (sqlite3_step(info) == SQLITE_ROW) {
        const QString name = Connection::columnValue(info, 1).toString();
        const QVariant fallback = Connection::columnValue(info, 4);
        if (name == column && Connection::columnValue(info, 3).toInt() && !fallback.isNull())
            placeholder = QStringLiteral("IFNULL(%1, %2)").arg(placeholder, fallback.toString());
    }
    sqlite3_finalize(info);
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
    if (field.kind != FieldKind::Picture || value.isNull())
        return value;
    const QByteArray picture = pictureFromOle(value.toByteArray());
    return picture.isEmpty() ? QVariant() : QVariant(picture);
}

void writeLookups(Connection& connection, OldCollectionReader& reader) {
    for (const ReelboxLookupTable& table : reelboxLookupTables()) {
        const QString name = Connection::quotedName(table.table);
        connection.execute(QStringLiteral("DELETE FROM %1").arg(name));
        sqlite3_stmt* insert =
            connection.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2)").arg(name));
        for (const LookupEntry& entry : reader.lookupRows(table)) {
            Connection::bind(insert, 1, entry.id);
            Connection::bind(insert, 2, entry.name);
            const int rc = sqlite3_step(insert);
            sqlite3_reset(insert);
            if (rc != SQLITE_DONE) {
                sqlite3_finalize(insert);
                connection.fail(table.table);
            }
        }
        sqlite3_finalize(insert);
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
    sqlite3_stmt* insert = connection.prepare(QStringLiteral("INSERT INTO Discs (%1) VALUES (%2)")
                                                  .arg(names.join(','), placeholders.join(',')));
    QVariantList values;
    while (reader.nextDisc(values)) {
        for (int i = 0; i < kept.size(); ++i)
            Connection::bind(insert, i + 1,
                             storedForm(kept.at(i).second->column,
                                        storedValue(*kept.at(i).second,
                                                    values.value(kept.at(i).first))));
        const int rc = sqlite3_step(insert);
        sqlite3_reset(insert);
        if (rc != SQLITE_DONE) {
            message = QString::fromUtf8(sqlite3_errmsg(connection.handle()));
            sqlite3_finalize(insert);
            return false;
        }
    }
    sqlite3_finalize(insert);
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
    if (QFileInfo::exists(kept))
        return OldCollectionConversionText::tr("The collection could not be converted: '%1' already exists.").arg(kept);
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
        QFile::rename(kept, collectionFile);
        return OldCollectionConversionText::tr("The collection could not be converted: '%1' could not be renamed.")
            .arg(temporary);
    }
    return QString();
}
