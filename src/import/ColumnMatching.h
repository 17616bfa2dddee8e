#pragma once

#include <QStringList>
#include <QVector>

// A name reduced for comparing: letters and digits alone, case folded,
// accents removed ("Date Purchased", "date_purchased" and "DATE PURCHASED"
// give the same key, "Café" and "cafe" too).
QString matchKey(const QString& name);

// The column of Discs a catalogue's column name stands for (its own name,
// the window's caption or a usual exported name, see DiscFields.cpp); empty
// when none.
QString matchDiscColumn(const QString& sourceColumn);

// For every source column, the column of Discs it fills, or empty. A column
// of Discs is filled from the first source column that names it.
QStringList matchDiscColumns(const QStringList& sourceColumns);
