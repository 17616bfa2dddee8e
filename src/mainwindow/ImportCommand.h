#pragma once

#include <QCoreApplication>

class QMenu;
class MainWindow;
struct ImportResult;
struct ImportSourceSettings;
struct ConversionContext;
struct ImportOptions;

// File > Import...: a CSV/text file or an Access table brought into the
// collection, all of it or nothing.
class ImportCommand {
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)
public:
    // Adds "Import..." (mnuImport) to the File menu.
    static void addMenuItem(MainWindow& window, QMenu* file);
    static void run(MainWindow& window);
    // Writes the mapped rows behind a progress dialog, all or nothing;
    // total is the source's rows, -1 when not known.
    static ImportResult write(MainWindow& window, const ImportSourceSettings& settings,
                              const QStringList& mapping, const ConversionContext& context,
                              const ImportOptions& options, int total);

private:
    static QString askSourcePath();
    static void importWhole(MainWindow& window, ImportSourceSettings settings,
                            const ConversionContext& context);
    static void report(MainWindow& window, const ImportResult& result, const QString& path);
};
