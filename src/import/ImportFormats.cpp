/*
 * Keeps the ordered list of import formats and picks the one for a file. The choice is made by the
 * saved name, or else by asking each format in turn whether it reads the file.
 */
#include "ImportFormats.h"

#include "AccessFormat.h"
#include "CollectionFormat.h"
#include "CsvFormat.h"

#include <QFileInfo>

const QList<ImportFormatMaker>& importFormats() {
    static const QList<ImportFormatMaker> formats = {
        [] { return std::make_unique<CollectionFormat>(); },
        [] { return std::make_unique<AccessFormat>(); },
        [] { return std::make_unique<CsvFormat>(); },
    };
    return formats;
}

std::unique_ptr<ImportFormat> ImportFormatChoice::forFile(const QString& path,
                                                          const QString& name, QString& problem) {
    for (const ImportFormatMaker& make : importFormats()) {
        // Each candidate is made new, and those not chosen are freed at once.
        std::unique_ptr<ImportFormat> format = make();
        // When a name is given, the format is chosen by name alone, without asking whether it
        // reads the file.
        if (name.isEmpty() ? format->canRead(path) : format->name() == name)
            return format;
    }
    // When nothing matches, an unknown name included, the message explains why from the state of
    // the file itself.
    const QFileInfo file(path);
    if (!file.exists())
        problem = tr("The file '%1' does not exist.").arg(path);
    else if (!file.isFile() || !file.isReadable())
        problem = tr("The file '%1' cannot be read.").arg(path);
    else
        problem = tr("The file '%1' is neither a CSV or text file nor an Access database, and "
                     "cannot be imported.")
                      .arg(path);
    return nullptr;
}
