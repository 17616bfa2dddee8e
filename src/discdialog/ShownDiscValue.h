#pragma once

#include "LookupStore.h"

#include <QString>
#include <QVariant>

struct DiscColumn;

// A value of a field a disc gives, as the pages show it: a flag as Yes or
// No, the video system as NTSC or PAL, a running time in its regional form,
// a region by its name in the collection's list.
QString shownDiscValue(const DiscColumn& column, const QVariant& value,
                       const QVector<LookupRow>& regionRows);
