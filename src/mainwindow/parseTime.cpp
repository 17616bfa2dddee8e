/*
 * Turns a running time typed as hh, hh:mm or hh:mm:ss into whole seconds, or -1 when the text has
 * another shape or the total passes 65000. Each part must pass numericTextValue and is rounded to
 * a whole number. Every sum and product goes through helpers that widen to 64 bits and throw
 * Overflow when the result leaves the width it is computed in. parseTime catches that Overflow,
 * shows a message box and returns -1, so callers see one failure value.
 */
#include "parseTime.h"

#include "MsgBox.h"
#include "RegionalText.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

// The text is only marked for translation here; the string holds the source text, not a translated
// one.
const QString strRunningTimeMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "frmMain",
    "Running time must be of form hh, hh:mm, or hh:mm:ss, and total seconds must be less "
    "than 65000 seconds \nwhich is 18 hours.  Show me a DVD with a running time more "
    "than this and I'll make this field a long."));

namespace {
constexpr qint32 kLimit = 65000;

// An arithmetic overflow: the value does not fit the width it is computed in.
struct Overflow {};

// Narrows a 64-bit result to T and throws Overflow instead of wrapping; e.g.
// checked<qint16>(40000) throws, since qint16 ends at 32767.
template <typename T> T checked(qint64 lngValue) {
    if (lngValue < std::numeric_limits<T>::min() || lngValue > std::numeric_limits<T>::max())
        throw Overflow{};
    return T(lngValue);
}

template <typename T> T converted(double dblValue) {
    const double dblWhole = std::nearbyint(dblValue); // halves to the even neighbour
    if (dblWhole < double(std::numeric_limits<T>::min()) ||
        dblWhole > double(std::numeric_limits<T>::max()))
        throw Overflow{};
    return T(dblWhole);
}

bool isNumeric(const QString& strText) {
    return numericTextValue(strText).has_value();
}
qint32 as32(const QString& strText) {
    return converted<qint32>(*numericTextValue(strText));
}
qint16 as16(const QString& strText) {
    return converted<qint16>(*numericTextValue(strText));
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
qint16 parseMinutesSeconds(const QString& strRest, qint16 A) {
    const qsizetype q = strRest.indexOf(u':');
    // q is -1 when there is no second colon and 0 when the minutes are empty; both shapes give -1.
    if (q <= 0)
        return -1;
    const QString strM = strRest.left(q), strS = strRest.mid(q + 1);
    if (!isNumeric(strM))
        return -1;
    const qint16 B = mul16(as16(strM), 60);
    if (!isNumeric(strS))
        return -1;
    // The total is tested in 32 bits against kLimit before the 16-bit sum is made; e.g. "1:30:15"
    // gives A = 3600, B = 1800 and 3600 + 1800 + 15 = 5415.
    if (add32(add32(as32(strS), A), B) > kLimit)
        return -1;
    return add16(add16(B, A), as16(strS));
}

qint16 parseParts(const QString& strText) {
    if (strText.isEmpty())
        return -1;
    if (isNumeric(strText)) {
        if (mul32(as32(strText), 3600) > kLimit)
            return -1;
        return mul16(as16(strText), 3600);
    }
    const qsizetype p = strText.indexOf(u':');
    // p is 0 when the text starts with a colon; a text that has no colon and is not a number also
    // ends here with -1.
    if (p <= 0)
        return -1;
    const QString strH = strText.left(p), strR = strText.mid(p + 1);
    if (!isNumeric(strH))
        return -1;
    const qint16 A = mul16(as16(strH), 3600);
    if (isNumeric(strR)) {
        if (add32(mul32(as32(strR), 60), A) > kLimit)
            return -1;
        return add16(mul16(as16(strR), 60), A);
    }
    // A remainder that is not a plain number must itself have the form mm:ss.
    return parseMinutesSeconds(strR, A);
}
} // namespace

qint16 parseTime(const QString& strText) {
    // Overflow is the only exception caught; any checked step inside the parse can throw it.
    try {
        return parseParts(strText);
    } catch (const Overflow&) {
        MsgBox::show(QCoreApplication::translate(
            "frmMain", "Congratulations you broke #discCode#parseTime with error: 6 Overflow\n"
                       "Send me a tutorial on writing recursive functions and I'll make a "
                       "more robust parser"));
        return -1;
    }
}
