#pragma once

#include <QString>

// Why a chosen picture file cannot become a cover; empty when it can.
// The file must exist, be readable, not be empty, and be a JPEG or Windows
// bitmap that decodes.
QString pictureFileProblem(const QString& strPath);
