#pragma once

#include "ColumnMatching.h"
#include "FormatDetection.h"
#include "ImportPreviewTable.h"
#include "ImportSource.h"
#include "ImportWriter.h"

#include <QDialog>

class ColumnMappingEditor;
class LeftEmptyPanel;
class ValueFormatsBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// How to read a catalogue and which DVD field each of its columns fills,
// with a preview of the first rows as they will be stored. For a CSV file
// the encoding, separator and header line; for an Access database the table.
class ImportMappingDialog : public QDialog {
    Q_OBJECT
public:
    ImportMappingDialog(const ImportSourceSettings& settings, const ConversionContext& context,
                        QWidget* parent = nullptr);

    ImportSourceSettings settings() const;
    QStringList mapping() const;
    ImportOptions options() const;
    // The conversion with the forms of dates and numbers found or chosen.
    ConversionContext context() const { return m_context; }
    // The rows of the whole file, or -1 while they are being counted.
    int rowCount() const;

private:
    QWidget* buildCsvControls(const QString& encoding, QChar separator);
    QWidget* buildAccessControls();
    QWidget* buildOptions();
    void reloadSource();
    void readSampleRecords(ImportSource& source);
    QVector<ColumnSample> columnSamples(const QStringList& columns) const;
    std::optional<int> reviewScale(const QStringList& mapping) const;
    void refreshPreview();
    void showProblem(const QString& problem);

    ImportSourceSettings m_settings;
    ConversionContext m_context;
    QVector<ImportValueType> m_types;
    // The first rows: the preview shows some, the matching reads them all.
    QVector<ImportPreviewTable::Record> m_records;
    FormatDetection m_detection;
    QComboBox* m_encoding = nullptr;
    QComboBox* m_separator = nullptr;
    QCheckBox* m_firstLineNames = nullptr;
    QListWidget* m_tables = nullptr;
    ColumnMappingEditor* m_mapping = nullptr;
    ImportPreviewTable* m_preview = nullptr;
    QLabel* m_problem = nullptr;
    QLabel* m_note = nullptr;
    ValueFormatsBox* m_formats = nullptr;
    LeftEmptyPanel* m_leftEmpty = nullptr;
    QCheckBox* m_addLookups = nullptr;
    QRadioButton* m_addDuplicates = nullptr;
    QPushButton* m_import = nullptr;
};
