#include "DateValue.h"

#include <QTimeZone>
#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;
} // namespace

double dateValueFromDateTime(const QDateTime& dateTime) {
    const double dblDays = double(kEpoch.daysTo(dateTime.date()));
    const double dblTime = dateTime.time().msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay;
    return dblDays < 0 ? dblDays - dblTime : dblDays + dblTime;
}

QDateTime dateTimeFromDateValue(double datValue) {
    const double dblDays = std::trunc(datValue);
    const double dblFraction = std::fabs(datValue - dblDays);
    const qint64 lngMsecs = qint64(std::llround(dblFraction * kSecondsPerDay * 1000.0));
    const QDate date = kEpoch.addDays(qint64(dblDays));
    return QDateTime(date, QTime(0, 0), Qt::UTC).addMSecs(qMin<qint64>(lngMsecs, 86399999));
}

int yearOfDateValue(double datValue) { return dateTimeFromDateValue(datValue).date().year(); }
