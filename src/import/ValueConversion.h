#pragma once

#include "DiscFields.h"
#include "ImportValueType.h"
#include "LookupMatching.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QVariant>
#include <memory>

class CoverFileCache;

struct ConversionContext {
    QLocale locale = QLocale::system();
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
                    // and when the context is without shown texts)
    QString reason; // why it was refused or not found
    bool ok() const { return status == Status::Converted; }
};

// One source value as the value of a DVD field. A null or empty value gives
// the field's default (unset), but a title is needed.
ConvertedValue convertValue(const DiscField& field, const QVariant& value, ImportValueType type,
                            const ConversionContext& context);

// How a stored value of the field reads in the window (for previews).
QString storedValueText(const DiscField& field, const QVariant& stored,
                        const ConversionContext& context);
