#pragma once

#include <QString>

// "Version " followed by major.minor.revision of this release.
QString aboutVersionText();
