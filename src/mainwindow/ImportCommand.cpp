#include "ImportCommand.h"

#include "DetailsView.h"
#include "DialogSeam.h"
#include "FileDialogs.h"
#include "FocusValidator.h"
#include "ImportMappingDialog.h"
#include "ImportReportDialog.h"
#include "ImportSource.h"
#include "ImportWriter.h"
#include "MsgBox.h"
#include "SourceLookupNames.h"
#include "UndoHistory.h"
#include "frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>

namespace {
// Rows written between two looks at the event loop: the window stays
// responsive and Cancel is seen within a fraction of a second.
constexpr int kRowsPerSlice = 100;
const QStringList kLookupLists = {"cboGenre", "cboRegion", "cboRating", "cboCaseType",
                                  "cboCurrentLocation"};
} // namespace

void ImportCommand::addMenuItem(frmMain& window, QMenu* file) {
    QAction* action = file->addAction(tr("&Import..."));
    action->setObjectName(QStringLiteral("mnuImport"));
    QObject::connect(action, &QAction::triggered, &window, [&window] { run(window); });
}

void ImportCommand::run(frmMain& window) {
    if (!window.focusValidator().validateFocusedEditor())
        return;
    ImportSourceSettings settings;
    settings.path = askSourcePath();
    if (settings.path.isEmpty())
        return;
    settings.kind = importKindOf(settings.path);
    ImportSource source;
    if (!source.open(settings)) {
        MsgBox::show(source.errorString());
        return;
    }
    ConversionContext context;
    context.pictureFolder = QFileInfo(settings.path).absolutePath();
    context.lookups = collectionLookups(window.global().database.dbConnection);
    if (settings.kind == ImportSourceSettings::Kind::Access)
        context.sourceLookupNames = reelboxSourceLookupNames(settings.path);
    if (!context.sourceLookupNames.isEmpty()) {
        importWhole(window, settings, context);
        return;
    }
    ImportMappingDialog dialog(settings, context, &window);
    if (DialogSeam::exec(dialog) != QDialog::Accepted)
        return;
    const ImportResult result =
        write(window, dialog.settings(), dialog.mapping(), context, dialog.options());
    if (result.imported > 0)
        showCollection(window);
    report(window, result, settings.path);
}

QString ImportCommand::askSourcePath() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.strTitle = tr("Import");
    request.strFilter = tr("Catalogues (*.csv *.tsv *.txt *.mdb *.accdb);;"
                           "CSV and Text Files (*.csv *.tsv *.txt);;"
                           "Access Databases (*.mdb *.accdb)");
    return FileDialogs::ask(request).strPath;
}

// Slices of rows written from here, the progress dialog's Cancel seen
// between them: the writer works on the window's own connection, which
// belongs to this thread.
ImportResult ImportCommand::write(frmMain& window, const ImportSourceSettings& settings,
                                  const QStringList& mapping, const ConversionContext& context,
                                  const ImportOptions& options) {
    ImportSource source;
    if (!source.open(settings)) {
        ImportResult failed;
        failed.outcome = ImportResult::Outcome::Failed;
        failed.error = source.errorString();
        return failed;
    }
    ConvertedRows rows(source, mapping, context);
    ImportWriter writer(window.global().database.dbConnection, rows, options);
    UndoHistory::of(window).importStarting();
    if (!writer.start())
        return writer.result();
    QProgressDialog progress(tr("Importing..."), tr("Cancel"), 0, 0, &window);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // Shown from the second slice on: a small catalogue is written before it could be read.
    while (writer.writeSlice(kRowsPerSlice) == ImportWriter::Step::More) {
        progress.setLabelText(tr("Rows done: %1").arg(writer.rowsDone()));
        if (!progress.isVisible())
            progress.show();
        QCoreApplication::processEvents();
        if (progress.wasCanceled())
            writer.cancel();
    }
    if (writer.result().outcome == ImportResult::Outcome::Imported && writer.result().imported > 0)
        UndoHistory::of(window).recordImport();
    return writer.result();
}

// New lookup names go into the lists, and the tree is built anew with the
// imported DVDs; the DVD open before stays open.
void ImportCommand::showCollection(frmMain& window) {
    for (const QString& list : kLookupLists)
        window.fillCombo(list);
    const qint32 open = window.global().objCurrentDVD && window.global().objCurrentDVD->isOpen()
                            ? window.global().objCurrentDVD->lngID()
                            : 0;
    window.fillTree(window.sortWord(), open);
    window.details().collectionOpened();
}

void ImportCommand::report(frmMain& window, const ImportResult& result, const QString& path) {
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
