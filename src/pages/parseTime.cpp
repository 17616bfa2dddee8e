/*
 * Turns a typed running time into seconds, or -1 for text it cannot read or a total above 65000.
 * Each part is read as a regional number and rounded; all arithmetic goes through helpers that
 * throw Overflow when a value leaves its width, and parseTime alone catches it.
 */
#include "parseTime.h"

#include "MsgBox.h"
#include "RegionalText.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

// QT_TRANSLATE_NOOP only marks the text for extraction; the constant holds the untranslated source
// text.
const QString runningTimeMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "MainWindow",
    "Running time must be of form hh, hh:mm, or hh:mm:ss, and total seconds must be less "
    "than 65000 seconds \nwhich is 18 hours.  Show me a DVD with a running time more "
    "than this and I'll make this field a long."));

namespace {
// Inclusive: a total of exactly 65000 passes the limit checks.
constexpr qint32 kLimit = 65000;

// An arithmetic overflow: the value does not fit the width it is computed in.
struct Overflow {};

template <typename T> T checked(qint64 value) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw Overflow{};
    return T(value);
}

// Rounds first, then range-checks the rounded value: 2.5 gives 2, 32767.4 gives 32767.
template <typename T> T converted(double value) {
    const double whole = std::nearbyint(value); // halves to the even neighbour
    if (whole < double(std::numeric_limits<T>::min()) ||
        whole > double(std::numeric_limits<T>::max()))
        throw Overflow{};
    return T(whole);
}

bool isNumeric(const QString& text) {
    return numericTextValue(text).has_value();
}
// Dereferences the optional, so it is called only after isNumeric accepted the same text.
qint32 as32(const QString& text) {
    return converted<qint32>(*numericTextValue(text));
}
qint16 as16(const QString& text) {
    return converted<qint16>(*numericTextValue(text));
}
qint32 mul32(qint32 a, qint32 b) {
    return checked<qint32>(qint64(a) * b);
}
qint32 add32(qint32 a, qint32 b) {
    return checked<qint32>(qint64(a) + b);
}
qint16 mul16(qint16 a, qint16 b) {
    return checked<qint16>(qint64(a) * b);
}
qint16 add16(qint16 a, qint16 b) {
    return checked<qint16>(qint64(a) + b);
}

// Minutes and seconds after "hh:" (A is the hours' seconds).
qint16 parseMinutesSeconds(const QString& rest, qint16 A) {
    // No colon or an empty minutes part gives -1.
    const qsizetype q = rest.indexOf(u':');
    if (q <= 0)
        return -1;
    const QString m = rest.left(q), s = rest.mid(q + 1);
    if (!isNumeric(m))
        return -1;
    // The minutes become 16-bit seconds before the seconds are checked, so a large minutes value
    // throws even when the seconds are unreadable.
    const qint16 B = mul16(as16(m), 60);
    if (!isNumeric(s))
        return -1;
    // "1:30:15": A 3600, B 1800, seconds 15, total 5415.
    if (add32(add32(as32(s), A), B) > kLimit)
        return -1;
    return add16(add16(B, A), as16(s));
}

qint16 parseParts(const QString& text) {
    if (text.isEmpty())
        return -1;
    // Hours only: "2" gives 7200; "10" gives 36000, which passes the 32-bit limit check but throws
    // in mul16.
    if (isNumeric(text)) {
        if (mul32(as32(text), 3600) > kLimit)
            return -1;
        return mul16(as16(text), 3600);
    }
    const qsizetype p = text.indexOf(u':');
    if (p <= 0)
        return -1;
    const QString h = text.left(p), r = text.mid(p + 1);
    if (!isNumeric(h))
        return -1;
    const qint16 A = mul16(as16(h), 3600);
    // "1:30" gives 1800 plus 3600, 5400.
    if (isNumeric(r)) {
        if (add32(mul32(as32(r), 60), A) > kLimit)
            return -1;
        return add16(mul16(as16(r), 60), A);
    }
    return parseMinutesSeconds(r, A);
}
} // namespace

qint16 parseTime(const QString& text) {
    // An overflow ends as -1 after its message, the same value as unreadable text.
    try {
        return parseParts(text);
    } catch (const Overflow&) {
        MsgBox::show(QCoreApplication::translate(
            "MainWindow", "Congratulations you broke #discCode#parseTime with error: 6 Overflow\n"
                       "Send me a tutorial on writing recursive functions and I'll make a "
                       "more robust parser"));
        return -1;
    }
}
