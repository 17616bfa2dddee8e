#pragma once

#include <QString>
#include <QtGlobal>

// Seconds of a running time typed as hh, hh:mm or hh:mm:ss, or -1 when the
// text cannot be read. Parts are regional numbers rounded half to even; the
// sum is checked against 65000 in 32 bits and computed in 16 bits. An
// overflow shows its own message and gives -1.
qint16 parseTime(const QString& text);

// What the running-time box says when parseTime gives -1.
extern const QString runningTimeMessage;
