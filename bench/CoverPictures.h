#pragma once

#include <QByteArray>
#include <QSize>
#include <vector>

// Real JPEG files for generated DVDs: drawn covers (bands, shapes, a grain
// of noise) whose quality is chosen so each file comes close to a size.
// The same seed gives the same pictures.
std::vector<QByteArray> makeCoverPool(int count, int targetBytes, unsigned int seedValue);

// One large photograph-like JPEG of about the given size, for the cover of a
// DVD that a user scanned at high resolution.
QByteArray makeLargeCover(int targetBytes, const QSize& size = QSize(2400, 3360));
