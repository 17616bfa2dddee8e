#pragma once

#include "ImportFormat.h"

#include <QCoreApplication>
#include <functional>
#include <memory>

using ImportFormatMaker = std::function<std::unique_ptr<ImportFormat>()>;

// Every format the import reads, the most particular first: a file is read
// by the first that recognises it. A new format is its ImportFormat and one
// line here.
const QList<ImportFormatMaker>& importFormats();

struct ImportFormatChoice {
    Q_DECLARE_TR_FUNCTIONS(ImportFormatChoice)
public:
    // The format of the name, or else the one that recognises the file; null
    // with a message for the user when none does.
    static std::unique_ptr<ImportFormat> forFile(const QString& path, const QString& name,
                                                 QString& problem);
};
