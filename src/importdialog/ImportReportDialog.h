#pragma once

#include <QDialog>

class QPlainTextEdit;
struct ImportResult;

// What an import did: the DVDs imported and the rows skipped, with a button
// that saves the report as a text file.
class ImportReportDialog : public QDialog {
    Q_OBJECT
public:
    ImportReportDialog(const ImportResult& result, const QString& sourcePath,
                       QWidget* parent = nullptr);
    QString reportText() const { return m_text; }

private:
    void saveReport();

    QString m_text;
};
