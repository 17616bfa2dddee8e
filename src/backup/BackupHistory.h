#pragma once

#include <QDateTime>
#include <QList>

// Which backups pruning keeps, so that the history reaches back in time
// however often backups are made: the newest `newest`, and the oldest backup
// of each of the last 7 days and of each of the last 8 weeks (Monday to
// Sunday), today and this week included. The oldest of a day holds the
// collection as it was before that day's edits. Takes the times of the
// backups newest first and gives whether each is kept, in the same order.
QList<bool> backupsKept(const QList<QDateTime>& takenNewestFirst, int newest, const QDateTime& now);
