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

// The two picture columns.
enum class Cover { Front, Back };
QString coverColumn(Cover cover);
