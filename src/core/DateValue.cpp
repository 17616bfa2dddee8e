/*
 * Converts between QDateTime and day counts from 30 December 1899. The time of day is a fraction
 * that is taken away from negative day counts rather than added to them.
 */
#include "DateValue.h"

#include <QTimeZone>
#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;
} // namespace

double dateValueFromDateTime(const QDateTime& dateTime) {
    const double days = double(kEpoch.daysTo(dateTime.date()));
    const double timeOfDay = dateTime.time().msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay;
    return days < 0 ? days - timeOfDay : days + timeOfDay;
}

QDateTime dateTimeFromDateValue(double value) {
    const double days = std::trunc(value);
    const double fraction = std::fabs(value - days);
    const qint64 msecs = qint64(std::llround(fraction * kSecondsPerDay * 1000.0));
    const QDate date = kEpoch.addDays(qint64(days));
    // Clamped to the day's last millisecond, so a fraction that rounds up, such as 0.9999999999,
    // never spills into the next date.
    return QDateTime(date, QTime(0, 0), Qt::UTC).addMSecs(qMin<qint64>(msecs, 86399999));
}

int yearOfDateValue(double value) {
    return dateTimeFromDateValue(value).date().year();
}
