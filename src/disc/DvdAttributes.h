#pragma once

#include "DvdFacts.h"

#include <dvdread/ifo_types.h>

// The plain meaning of libdvdread's attribute records.
namespace DvdAttributes {

DvdAudioStream audioStream(const audio_attr_t& attributes);
// An ISO 639-1 code of two lower-case letters, or empty.
QString language(quint16 code);
// A playback time of hours, minutes and seconds in BCD, to the whole second.
int seconds(const dvd_time_t& time);
// The regions 1 to 8 whose bit in the video manager's category is clear.
QList<int> regions(quint32 category);

} // namespace DvdAttributes
