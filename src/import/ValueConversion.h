#pragma once

#include "DiscColumns.h"
#include "ImportValueType.h"
#include "LookupMatching.h"
#include "ValueFormats.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QVariant>
#include <memory>

class CoverFileCache;

struct ConversionContext {
    QLocale locale; // the default: the system's unless set otherwise
    // How the file writes its dates and numbers.
    ValueFormats formats = regionalFormats(locale);
    // The top of the scale of the review column's plain numbers (5, 10, 100; see ReviewScale.h).
    int reviewScale = 5;
    // Picture file paths are relative to this folder.
    QString pictureFolder;
    // The collection's lookup lists, by the Discs column they fill ("lngGenre"...).
    QHash<QString, QVector<LookupEntry>> lookups;
    // A source whose lookup columns hold ids of its own lookup tables (an
    // older Reelbox collection): those tables' names by id, by Discs column.
    QHash<QString, QHash<qint64, QString>> sourceLookupNames;

    // For converting many rows: the lookups' match keys made once (see
    // prepareForRows()), and no shown texts, which only a preview needs.
    QHash<QString, LookupList> lookupLists;
    bool withShownTexts = true;
    // Picture files read once for the rows that name them again; none: every
    // value reads its file.
    std::shared_ptr<CoverFileCache> coverFiles;
    // False when the values are only checked: a picture file is then looked
    // at (it is there and can be read), not read and converted.
    bool readPictures = true;
};

// The context made ready for converting many rows for the writer, on one
// thread at a time.
void prepareForRows(ConversionContext& context);

struct ConvertedValue {
    enum class Status {
        Converted, // value is what is stored
        Refused,   // reason says why the source value cannot be stored
        NotFound,  // a lookup name not in the list: text holds the name, which
                   // the caller may add to the list or leave unset
    };
    Status status = Status::Converted;
    QVariant value; // as stored: QString, qint32 (lookups, review, disc format, running time),
                    // double (dates, ratio), qint64 (money, id), bool, QByteArray (pictures)
    QString text;   // the stored value as the window shows it (empty when unset,
                    // and when the context is without shown texts); for a
                    // refused value, the source's text
    QString reason; // why it was refused or not found
    QString note;   // what the value left out (the other genres of a cell), for the report
    bool ok() const { return status == Status::Converted; }
};

// One source value as the value of a DVD field. A null or empty value gives
// the field's default (unset), but a title is needed. A genre cell naming
// several genres gives the first one the list has (or knows by another
// name, see GenreAliases.h), the others in the note.
ConvertedValue convertValue(const DiscField& field, const QVariant& value, ImportValueType type,
                            const ConversionContext& context);

// The value a field holds when nothing is given for it (unset).
QVariant unsetValue(const DiscField& field);

// How a stored value of the field reads in the window (for previews).
QString storedValueText(const DiscField& field, const QVariant& stored,
                        const ConversionContext& context);
