#pragma once

#include <QString>

// Why a chosen picture file cannot become a cover; empty when it can.
// The file must exist, be readable, be neither empty nor larger than 256 MB,
// and be a JPEG or Windows bitmap that decodes.
QString pictureFileProblem(const QString& strPath);

// The part of the check that looks at the file alone: it exists, is a file,
// can be read, and is neither empty nor larger than 256 MB.
QString pictureFileAccessProblem(const QString& strPath);
