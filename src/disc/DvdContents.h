#pragma once

#include <QtGlobal>

class DvdSource;
class QString;

// Whether a disc holds files beside VIDEO_TS and AUDIO_TS (DVD-ROM content):
// a folder's entries, or an image's or a drive's ISO 9660 root directory.
bool hasOtherFiles(const DvdSource& source);

// The bytes an image's or a drive's ISO 9660 volume says it holds; 0 when it
// has no such volume.
qint64 declaredVolumeBytes(const QString& path);
