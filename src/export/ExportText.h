#pragma once

#include <QByteArrayView>
#include <QString>

// Every export writes a text without its control characters: a NUL, an
// escape or another of C0, DEL and C1 is dropped; tab, line feed and
// carriage return stay. They show nothing, and a NUL ends a text early
// wherever it is read as a C string.
QString withoutControlCharacters(const QString& text);

// Whether UTF-8 bytes hold a character withoutControlCharacters drops.
bool hasControlCharacters(QByteArrayView utf8);
