/*
 * Decides which backups pruning keeps. backupsKept marks the newest ones, then runs
 * keepOldestOfEach twice: once keyed by days back from today, once by weeks back from this week's
 * Monday. Each pass only sets marks and never clears them, so the three rules add up.
 */
#include "BackupHistory.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace {
constexpr int kDays = 7;
constexpr int kWeeks = 8;

QDate weekStart(const QDate& day) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday (3) moves back 2 days.
    return day.addDays(1 - day.dayOfWeek());
}

// The index of the oldest backup of each period within reach; backups are
// newest first, so the last one seen of a period is its oldest.
template <typename PeriodOf>
void keepOldestOfEach(const QList<QDateTime>& taken, QList<bool>& kept, PeriodOf periodOf) {
    QHash<qint64, qsizetype> oldest;
    for (qsizetype i = 0; i < taken.size(); ++i) {
        if (const auto period = periodOf(taken.at(i).date()))
            oldest.insert(*period, i);
    }
    for (const qsizetype index : std::as_const(oldest))
        kept[index] = true;
}
} // namespace

QList<bool> backupsKept(const QList<QDateTime>& takenNewestFirst, int newest,
                        const QDateTime& now) {
    QList<bool> kept(takenNewestFirst.size(), false);
    // A newest of zero or less still keeps one, and the bound stops at the list's size.
    for (qsizetype i = 0; i < std::min<qsizetype>(std::max(newest, 1), kept.size()); ++i)
        kept[i] = true;
    const QDate today = now.date();
    keepOldestOfEach(takenNewestFirst, kept, [&](const QDate& day) -> std::optional<qint64> {
        const qint64 back = day.daysTo(today);
        // Backups dated after today give a negative count and are left out.
        return back >= 0 && back < kDays ? std::optional<qint64>(back) : std::nullopt;
    });
    const QDate thisWeek = weekStart(today);
    keepOldestOfEach(takenNewestFirst, kept, [&](const QDate& day) -> std::optional<qint64> {
        // The days between two Mondays are whole weeks, so the division is exact.
        const qint64 back = weekStart(day).daysTo(thisWeek) / 7;
        return weekStart(day) <= thisWeek && back < kWeeks ? std::optional<qint64>(back)
                                                           : std::nullopt;
    });
    return kept;
}
