/*
 * Puts Import... on the File menu and carries one import from the choice of file to the report.
 * run checks the focused editor, asks for a file, opens it as an ImportSource and fills a
 * ConversionContext. A source that imports whole goes to importWhole, and any other source goes
 * through ImportMappingDialog. Both paths end in write, which prepares the rows on another thread
 * and writes them behind ImportProgress, and then in report, which shows the outcome.
 */
#include "ImportCommand.h"

#include "DetailsView.h"
#include "DialogSeam.h"
#include "FileDialogs.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "ImportMappingDialog.h"
#include "ImportProgress.h"
#include "ImportReportDialog.h"
#include "ImportSource.h"
#include "ImportWriter.h"
#include "MsgBox.h"
#include "PreparedRows.h"
#include "SourceLookupNames.h"
#include "UndoHistory.h"
#include "MainWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

void ImportCommand::addMenuItem(MainWindow& window, QMenu* file) {
    QAction* action = file->addAction(tr("&Import..."));
    action->setObjectName(QStringLiteral("mnuImport"));
    QObject::connect(action, &QAction::triggered, &window, guarded([&window] { run(window); }));
}

void ImportCommand::run(MainWindow& window) {
    // An open edit is checked and written before anything is imported; a refused check leaves the
    // user in the editor and nothing starts.
    if (!window.focusValidator().validateFocusedEditor())
        return;
    ImportSourceSettings settings;
    settings.path = askSourcePath();
    // An empty path means the file dialog was cancelled.
    if (settings.path.isEmpty())
        return;
    ImportSource source;
    if (!source.open(settings)) {
        MsgBox::show(source.errorString());
        return;
    }
    settings.format = source.formatName();
    ConversionContext context;
    // pictureFolder is the folder that holds the source file; for example, a/b/dvds.csv gives a/b.
    context.pictureFolder = QFileInfo(settings.path).absolutePath();
    context.lookups = collectionLookups(window.global().database.dbConnection);
    if (source.importsWhole()) {
        context.sourceLookupNames = reelboxSourceLookupNames(settings.path);
        importWhole(window, settings, context);
        return;
    }
    ImportMappingDialog dialog(settings, context, &window);
    // Any answer but OK ends the import with nothing written.
    if (DialogSeam::exec(dialog) != QDialog::Accepted)
        return;
    const ImportResult result = write(window, dialog.settings(), dialog.mapping(),
                                      dialog.context(), dialog.options(), dialog.rowCount());
    report(window, result, settings.path);
}

QString ImportCommand::askSourcePath() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = tr("Import");
    request.filter = tr("Catalogues (*.csv *.tsv *.txt *.mdb *.accdb);;"
                        "CSV and Text Files (*.csv *.tsv *.txt);;"
                        "Access Databases (*.mdb *.accdb)");
    return FileDialogs::ask(request).path;
}

// The rows are prepared on a thread of their own and written on the
// window's own connection, which belongs to this thread: see ImportProgress.
ImportResult ImportCommand::write(MainWindow& window, const ImportSourceSettings& settings,
                                  const QStringList& mapping, const ConversionContext& context,
                                  const ImportOptions& options, int total) {
    PreparedRows rows(settings, mapping, context);
    rows.start();
    ImportWriter writer(window.global().database.dbConnection, rows, options);
    UndoHistory& history = UndoHistory::of(window);
    // The undo point is captured here, before writer.start and before any row is written.
    const UndoHistory::BeforeImport before = history.beforeImport();
    if (!writer.start())
        return writer.result();
    const ImportResult result = ImportProgress(&window, total).run(writer, rows);
    // An undo step is recorded only for a finished import that wrote at least one row; a
    // cancelled, failed or empty import adds none.
    if (result.outcome == ImportResult::Outcome::Imported && result.imported > 0)
        history.importDone(before);
    return result;
}

void ImportCommand::report(MainWindow& window, const ImportResult& result, const QString& path) {
    switch (result.outcome) {
    case ImportResult::Outcome::Failed:
        MsgBox::show(tr("Nothing was imported: %1").arg(result.error));
        return;
    case ImportResult::Outcome::Cancelled:
        MsgBox::show(tr("The import was cancelled; nothing was imported."));
        return;
    case ImportResult::Outcome::Imported: {
        ImportReportDialog dialog(result, path, &window);
        DialogSeam::exec(dialog);
        return;
    }
    }
}
