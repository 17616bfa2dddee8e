#pragma once

#include <QString>

// What a build and a refilter of the collection tree write alike.
inline const QString kDiscImage = QStringLiteral("Disc");
inline const QString kOpenImage = QStringLiteral("Open");
inline const QString kClosedImage = QStringLiteral("Closed");

inline QString withCount(const QString& text, int count) {
    return text + QStringLiteral(" (") + QString::number(count) + u')';
}

// The root's text of a filtered tree that lists `shown` of `all` DVDs.
QString filteredRootText(const QString& nothingFound, int shown, int all);
