#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "ValueFormats.h"

// The values of an imported catalogue's texts, each none when the text is
// not one. Numbers and dates are read in the file's form first (see
// ValueFormats.h), then in the plain form every program writes ("1234.56",
// "2004-05-31").

std::optional<double> importedNumber(const QString& text, const ValueFormats& formats);
// Money, rounded to ten-thousandths; a currency symbol or code of any country is ignored.
std::optional<qint64> importedMoney(const QString& text, const ValueFormats& formats);
// ISO ("2004-05-31", "2004-05-31T20:15:00"), three numbers in the file's
// order, the regional long form, or a year alone (1 January of that year),
// as a date value.
std::optional<double> importedDate(const QString& text, const ValueFormats& formats,
                                   const QLocale& locale);
// Minutes ("117", "117 min"), h:mm or h:mm:ss, as seconds (not limited).
std::optional<qint64> importedRunningTime(const QString& text);
// yes/no, y/n, true/false, 1/0, -1, x, empty (no), in any case.
std::optional<bool> importedFlag(const QString& text);
// 0 to 5, "4/5", "8/10" (halved, halves up) or stars ("★★★☆☆", "***").
std::optional<int> importedReview(const QString& text);
// "1.85", "1.85:1" or "16:9".
std::optional<double> importedRatio(const QString& text, const ValueFormats& formats);
// NTSC (true) or PAL (false), or a flag.
std::optional<bool> importedVideoSystem(const QString& text);
// 0 to 3, or a name: "Dual Layer" (DVD-9), "Dual-Sided" (DVD-10), "Flipper",
// "Single Layer" (DVD-5, DVD).
std::optional<int> importedDiscFormat(const QString& text);
