#pragma once

#include "DiscValues.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <variant>
#include <vector>

struct sqlite3_stmt;

// How a DVD field's value is read, typed and stored.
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

// The page of the window that shows a field.
enum class FieldPage { None, General, Cover, AudioVideo, Features };

using DiscMember =
    std::variant<qint32 DiscValues::*, qint16 DiscValues::*, quint8 DiscValues::*,
                 qint64 DiscValues::*, double DiscValues::*, bool DiscValues::*,
                 QString DiscValues::*>;

// One field of a DVD, described once: its column of Discs, the held value
// of DiscValues (none for the pictures), where the window shows it and by
// which words, and the names a catalogue to import may give it. The
// captions are source texts of the translation context "MainWindow" (the
// Details caption of "DetailsColumns").
struct DiscField {
    QString column;
    FieldKind kind = FieldKind::Text;
    std::optional<DiscMember> member;
    FieldPage page = FieldPage::None;
    // The objectNames of the frame that holds the field's editor and of
    // the editor itself, where the page makes it from this description.
    const char* frame = nullptr;
    const char* control = nullptr;
    // The words the window shows beside the editor.
    const char* caption = nullptr;
    // The field's name when it stands alone (an undo step, a check box
    // heard by a screen reader), when it is not the caption: "%1" is the caption.
    const char* spokenAs = nullptr;
    // Whether emptying the editors (clearFields) leaves its editor as it was.
    bool keptWhenCleared = false;
    // The most characters the field holds; 0: no limit of its own.
    int maxLength = 0;
    // The field's place among the Details columns (from 0), -1 when not shown.
    int detailsPosition = -1;
    const char* detailsCaption = nullptr;
    // For lookups: the table of names, and for those the tree can group by,
    // the word of that grouping ("Genre", as sortWord gives it).
    QString lookupTable;
    QString category;
    // The English names a catalogue may give the column (the first is the
    // name the import shows), and the German ones.
    QStringList names;
    QStringList germanNames;
};

// One column of Discs and the field of DiscValues that holds it.
struct DiscColumn {
    using Member = DiscMember;
    QString name;
    Member member;
    const DiscField* field;
};

// The table of DVDs.
const QString& discsTable();

// Every field of a DVD, in the order of the columns of Discs.
const QVector<DiscField>& discFields();
// The field of a column of Discs; null for another name.
const DiscField* discField(const QString& column);

// The field the tree groups by for the category word ("Genre"); null for none.
const DiscField* categoryField(const QString& categoryWord);

// The field's caption and its spoken name in the user's language.
QString fieldCaption(const DiscField& field);
QString fieldSpokenName(const DiscField& field);
// The field's caption as the import shows it, in the user's language; the
// column's name for a column without one.
QString shownCaption(const QString& column);

// Whether a title fits the collection: 1 to 149 characters without the
// blanks around it. Typing, adding, importing and the store all ask this.
bool isAllowedTitle(const QString& title);
int mostTitleCharacters();

// Every column of Discs but the two pictures, lngID first.
const std::vector<DiscColumn>& discColumns();
// The column of a field, e.g. discColumn(&DiscValues::strStudio).
const DiscColumn& discColumn(const DiscColumn::Member& member);
// The column by its name; throws for a name that is not a column of DiscValues.
const DiscColumn& discColumn(const QString& name);

QVariant columnValue(const DiscValues& values, const DiscColumn& column);
// Sets the field from a value as the file holds it; Null gives the field's empty value.
void setColumnValue(DiscValues& values, const DiscColumn& column, const QVariant& stored);

// Whether the column holds one line of text (the title, the director, the
// studio, the location purchased): the summary is the one text of many lines.
bool isOneLineText(const DiscColumn& column);
bool isOneLineText(const QString& columnName);
// The value as the column stores it: a one-line text without the blanks
// around it, anything else as given. Every writer of Discs stores this.
QVariant storedForm(const DiscColumn& column, const QVariant& value);
QVariant storedForm(const QString& columnName, const QVariant& value);

// The two picture columns.
enum class Cover { Front, Back };
QString coverColumn(Cover cover);
