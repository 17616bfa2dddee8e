#pragma once

#include <QString>

// What a build and a refilter of the collection tree write alike.
inline const QString kDiscImage = QStringLiteral("Disc");
inline const QString kOpenImage = QStringLiteral("Open");
inline const QString kClosedImage = QStringLiteral("Closed");

inline QString withCount(const QString& strText, int intCount) {
    return strText + QStringLiteral(" (") + QString::number(intCount) + u')';
}

// The root's text of a filtered tree listing intShown of intAll DVDs.
QString filteredRootText(const QString& strNothingFound, int intShown, int intAll);
