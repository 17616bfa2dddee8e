#pragma once

#include <QDateTime>

// A date value counts days from midnight of 30 December 1899; its fraction is
// the time of day (for days before that date too, so -1.25 is 29 December
// 1899, 6:00). 0 stands for a date that is not set.
double dateValueFromDateTime(const QDateTime& dateTime);
QDateTime dateTimeFromDateValue(double value);
int yearOfDateValue(double value);
