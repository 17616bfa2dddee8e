/*
 * Shows the result of an import: a line with the imported count and the full report text in a
 * read-only box, with buttons to save or close. The report text is built once in the constructor
 * and kept in m_text. The view, reportText() and the saved file therefore all use the same text.
 */
#include "ImportReportDialog.h"

#include "FileDialogs.h"
#include "FileWriting.h"
#include "Guarded.h"
#include "ImportReport.h"
#include "MsgBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImportReportDialog::ImportReportDialog(const ImportResult& result, const QString& sourcePath,
                                       QWidget* parent)
    : QDialog(parent), m_text(importReportText(result, sourcePath)) {
    setObjectName(QStringLiteral("dlgImportReport"));
    setWindowTitle(tr("Import Report"));
    auto* summary = new QLabel(importedCountText(result.imported), this);
    summary->setObjectName(QStringLiteral("lblImported"));
    auto* report = new QPlainTextEdit(m_text, this);
    report->setObjectName(QStringLiteral("txtReport"));
    report->setReadOnly(true);
    report->setAccessibleName(tr("Report"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(tr("&Save Report..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("btnSaveReport"));
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("btnClose"));
    // Close is the default button, so Enter closes the dialog.
    close->setDefault(true);
    connect(save, &QPushButton::clicked, this, guarded(this, &ImportReportDialog::saveReport));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(report, 1);
    layout->addWidget(buttons);
    resize(560, 360);
}

void ImportReportDialog::saveReport() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = tr("Save Report");
    request.initialName = tr("Import Report.txt");
    request.filter = tr("Text Files (*.txt)");
    // An empty path means no file was chosen, and nothing is written.
    const QString path = FileDialogs::ask(request).path;
    if (path.isEmpty())
        return;
    // The report is written as UTF-8. saveWholeFile returns an empty string on success and a
    // reason otherwise.
    const QString reason = saveWholeFile(path, m_text.toUtf8());
    if (!reason.isEmpty())
        MsgBox::show(tr("The report could not be saved as \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), reason));
}
