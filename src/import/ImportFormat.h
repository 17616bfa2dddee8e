#pragma once

#include "AccessDatabase.h"
#include "CsvReader.h"
#include "ImportValueType.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>

// The settings that say how to read a catalogue: its format (by name, see
// importFormats(); empty: the one that recognises the file), the file, the
// reading options of a text file, the table of a database.
struct ImportSourceSettings {
    QString format;
    QString path;
    CsvOptions csv;
    QString table;
};

// One kind of catalogue the import reads: it recognises its files, opens
// one as the settings say and gives its records one at a time as values
// with their types.
class ImportFormat {
public:
    virtual ~ImportFormat() = default;

    // The name the settings keep.
    virtual QString name() const = 0;
    // Whether the file is one of this kind, by its ending or its first bytes.
    virtual bool canRead(const QString& path) const = 0;
    // False with errorString() naming the file when it cannot be read as the
    // settings say.
    virtual bool open(const ImportSourceSettings& settings) = 0;
    virtual QStringList columns() const = 0;
    virtual QVector<ImportValueType> types() const = 0;
    // The next record and its line or row number; false at the end and on
    // an error.
    virtual bool nextRow(int& line, QVariantList& values) = 0;
    virtual QString errorString() const = 0;

    // Whether the user picks one of its tables, listed with their row counts.
    virtual bool hasTables() const { return false; }
    virtual QVector<AccessTableInfo> tables() const { return {}; }
    // The encoding and separator a text file is read with.
    virtual QString encoding() const { return QString(); }
    virtual QChar separator() const { return QChar(); }
    // Imported whole, each column into the column of its name, without the
    // mapping dialog.
    virtual bool importsWhole() const { return false; }
};
