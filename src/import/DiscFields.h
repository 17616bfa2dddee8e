#pragma once

#include <QStringList>
#include <QVector>

// How a DVD field's value is read and stored.
enum class FieldKind {
    Id,          // lngID: a whole number
    Title,       // 1 to 149 characters
    Text,        // any text
    Lookup,      // the id of a name in a lookup table
    Review,      // 0 to 5 stars
    Year,        // a date value, usually given as a year alone
    Date,        // a date value
    Money,       // ten-thousandths
    Ratio,       // a number ("1.85", "16:9")
    RunningTime, // seconds, within 16 bits
    Flag,        // yes or no
    VideoSystem, // NTSC (true) or PAL (false)
    DiscFormat,  // 0 none, 1 dual layer, 2 dual-sided, 3 flipper
    Picture,     // cover bytes
};

// One column of Discs, with the other names a catalogue may give it: the
// captions of the window and the names other catalogues export.
struct DiscField {
    QString column;
    FieldKind kind;
    QStringList names;
    QString lookupTable; // for lookups: the table of names
};

// Every column of Discs, in the table's order.
const QVector<DiscField>& discFields();
// The field of a column of Discs; null for another name.
const DiscField* discField(const QString& column);

// The field's caption as the window shows it, in the user's language; the
// column's name for a column without one.
QString shownCaption(const QString& column);
