#pragma once

#include "DiscValues.h"

#include <QString>
#include <QVariant>
#include <variant>
#include <vector>

struct sqlite3_stmt;

// One column of Discs and the field of DiscValues that holds it. This table
// is the one place a column's name is written.
struct DiscColumn {
    using Member = std::variant<qint32 DiscValues::*, qint16 DiscValues::*, quint8 DiscValues::*,
                                qint64 DiscValues::*, double DiscValues::*, bool DiscValues::*,
                                QString DiscValues::*>;
    QString name;
    Member member;
};

// The table of DVDs.
const QString& discsTable();

// Every column of Discs but the two pictures, lngID first.
const std::vector<DiscColumn>& discColumns();
// The column of a field, e.g. discColumn(&DiscValues::strStudio).
const DiscColumn& discColumn(const DiscColumn::Member& member);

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
