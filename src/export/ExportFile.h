#pragma once

#include "ExportResult.h"

#include <QByteArray>
#include <QString>

// Writes a whole export file. The file of that name is replaced only once
// every byte is written; a failure leaves an older file as it was.
ExportResult saveExportFile(const QString& path, const QByteArray& bytes);

// The message for a file that could not be written.
QString unwrittenFileMessage(const QString& path, const QString& reason);
