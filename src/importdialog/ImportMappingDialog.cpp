/*
 * Lets the user set how a catalogue is read and which DVD field each of its columns fills, and
 * shows the outcome. Changing the encoding, separator, header line or table runs reloadSource().
 * It reopens the source, feeds up to kDetectionRows rows to the format detection, keeps the first
 * kSampleRows as records and has matchColumns pick a field per column from them. Each change of
 * mapping or chosen forms runs refreshPreview(). It updates the review scale and forms in
 * m_context, then the preview, the note, the Import button and the empty-field check.
 */
#include "ImportMappingDialog.h"

#include "ColumnMappingEditor.h"
#include "Guarded.h"
#include "ReviewScale.h"
#include "LeftEmptyPanel.h"
#include "ValueFormatsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// The preview shows this many of the kept sample records.
constexpr int kPreviewRows = 20;
// The rows read to match the columns by their values and find the scale of the scores.
constexpr int kSampleRows = 100;
// The forms of dates and numbers are found from this many rows.
constexpr int kDetectionRows = 1000;
// The encodings offered; a source's encoding not among them is added to the box.
const QStringList kEncodings = {"UTF-8",        "UTF-16LE",   "UTF-16BE",
                                "Windows-1252", "ISO-8859-1", "ISO-8859-15"};

// Sets the object and accessible names and returns the widget, so it can be made and named in one
// expression.
template <typename T> T* named(T* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}
} // namespace

ImportMappingDialog::ImportMappingDialog(const ImportSourceSettings& settings,
                                         const ConversionContext& context, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_context(context) {
    setObjectName(QStringLiteral("dlgImportMapping"));
    setWindowTitle(tr("Import %1").arg(QFileInfo(settings.path).fileName()));
    ImportSource source;
    // Opened here to choose between the table list and the text file controls, and to read the
    // encoding and separator to preselect.
    source.open(settings); // the caller has opened it once already
    auto* sourceAndOptions = new QHBoxLayout;
    sourceAndOptions->addWidget(source.hasTables()
                                    ? buildAccessControls()
                                    : buildCsvControls(source.encoding(), source.separator()),
                                1);
    sourceAndOptions->addWidget(buildOptions(), 1);
    m_mapping = new ColumnMappingEditor;
    auto* scroll = named(new QScrollArea(this), "scrMapping", tr("Columns"));
    scroll->setWidget(m_mapping);
    scroll->setWidgetResizable(true);
    m_preview = named(new ImportPreviewTable(this), "tblPreview", tr("Preview"));
    // The columns and the preview share the dialog's height; the user moves the line between.
    auto* splitter =
        named(new QSplitter(Qt::Vertical, this), "splMapping", tr("Columns and preview"));
    splitter->addWidget(scroll);
    splitter->addWidget(m_preview);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // The column boxes get three fifths of the height and the preview two fifths, from the start
    // and on resizing; neither side can be collapsed.
    splitter->setSizes({3000, 2000});
    splitter->setChildrenCollapsible(false);
    m_note = named(new QLabel(this), "lblMappingNote", tr("Mapping note"));
    m_note->setWordWrap(true);
    m_note->hide();
    m_problem = named(new QLabel(this), "lblProblem", tr("Problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: red"));
    m_formats = new ValueFormatsBox(this);
    m_leftEmpty = new LeftEmptyPanel(this);
    connect(m_formats, &ValueFormatsBox::formatsChosen, this,
            guarded(this, &ImportMappingDialog::refreshPreview));
    // The check must not take the import's turns of the event loop.
    connect(this, &QDialog::finished, m_leftEmpty, guarded(m_leftEmpty, &LeftEmptyPanel::pause));
    auto* buttons = new QDialogButtonBox(this);
    m_import = named(buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole), "btnImport",
                     tr("Import"));
    named(buttons->addButton(QDialogButtonBox::Cancel), "btnCancel", tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_mapping, &ColumnMappingEditor::mappingChanged, this,
            guarded(this, &ImportMappingDialog::refreshPreview));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sourceAndOptions);
    layout->addWidget(new QLabel(tr("Each column fills the DVD field chosen for it:"), this));
    layout->addWidget(splitter, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_formats);
    layout->addWidget(m_problem);
    layout->addWidget(m_leftEmpty);
    layout->addWidget(buttons);
    resize(820, 780);
    // Last, because refreshPreview(), which it ends in, uses every widget made above.
    reloadSource();
}

QWidget* ImportMappingDialog::buildCsvControls(const QString& encoding, QChar separator) {
    auto* box = new QGroupBox(tr("Text file"), this);
    m_encoding = named(new QComboBox(box), "cboEncoding", tr("Encoding"));
    m_encoding->addItems(kEncodings);
    // Added so that setCurrentText can select an encoding outside kEncodings.
    if (!kEncodings.contains(encoding))
        m_encoding->addItem(encoding);
    m_encoding->setCurrentText(encoding);
    m_separator = named(new QComboBox(box), "cboSeparator", tr("Separator"));
    m_separator->addItem(tr("Comma"), QChar(u','));
    m_separator->addItem(tr("Semicolon"), QChar(u';'));
    m_separator->addItem(tr("Tab"), QChar(u'\t'));
    // A separator not in the list falls back to comma, index 0.
    m_separator->setCurrentIndex(qMax(0, m_separator->findData(separator)));
    m_firstLineNames = named(new QCheckBox(tr("&First line holds column names"), box),
                             "chkFirstLineNames", tr("First line holds column names"));
    m_firstLineNames->setChecked(m_settings.csv.firstLineHasNames);
    for (QComboBox* combo : {m_encoding, m_separator}) {
        combo->setFocusPolicy(Qt::StrongFocus);
        // Each change reopens the file, since its columns and values may differ.
        connect(combo, &QComboBox::currentIndexChanged, this,
                guarded(this, &ImportMappingDialog::reloadSource));
    }
    connect(m_firstLineNames, &QCheckBox::toggled, this,
            guarded(this, &ImportMappingDialog::reloadSource));
    auto* form = new QFormLayout(box);
    form->addRow(tr("&Encoding:"), m_encoding);
    form->addRow(tr("&Separator:"), m_separator);
    form->addRow(m_firstLineNames);
    return box;
}

QWidget* ImportMappingDialog::buildAccessControls() {
    auto* box = new QGroupBox(tr("&Table"), this);
    m_tables = named(new QListWidget(box), "lstTables", tr("Table"));
    m_tables->setMaximumHeight(120);
    // A second source opened with the table cleared, only to list the database's tables with their
    // row counts.
    ImportSource database;
    ImportSourceSettings settings = m_settings;
    settings.table.clear();
    database.open(settings);
    for (const AccessTableInfo& table : database.tables()) {
        auto* item = new QListWidgetItem(tr("%1 (rows: %2)").arg(table.name).arg(table.rowCount));
        item->setData(Qt::UserRole, table.name);
        m_tables->addItem(item);
        if (table.name == m_settings.table)
            m_tables->setCurrentItem(item);
    }
    // A table name not found selects the first row.
    if (!m_tables->currentItem())
        m_tables->setCurrentRow(0);
    m_settings.table = this->settings().table;
    // Connected after the first selection, so filling the list does not reload; the constructor's
    // reloadSource() reads the table once.
    connect(m_tables, &QListWidget::currentRowChanged, this,
            guarded(this, &ImportMappingDialog::reloadSource));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(m_tables);
    return box;
}

QWidget* ImportMappingDialog::buildOptions() {
    auto* box = new QGroupBox(tr("Options"), this);
    m_addLookups =
        named(new QCheckBox(tr("&Add names missing from the lists (genres, regions...)"), box),
              "chkAddLookups", tr("Add names missing from the lists"));
    m_addLookups->setChecked(true);
    auto* skip = named(new QRadioButton(tr("S&kip DVDs already in the collection"), box),
                       "optDuplicatesSkip", tr("Skip DVDs already in the collection"));
    m_addDuplicates = named(new QRadioButton(tr("Add DVDs already in the collection a&gain"), box),
                            "optDuplicatesAdd", tr("Add DVDs already in the collection again"));
    skip->setChecked(true);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_addLookups, skip, m_addDuplicates})
        layout->addWidget(widget);
    return box;
}

ImportSourceSettings ImportMappingDialog::settings() const {
    ImportSourceSettings settings = m_settings;
    // m_encoding exists only for text files and m_tables only for databases, so each part is taken
    // from its controls only when they exist.
    if (m_encoding) {
        settings.csv.encoding = m_encoding->currentText();
        settings.csv.separator = m_separator->currentData().toChar();
        settings.csv.firstLineHasNames = m_firstLineNames->isChecked();
    }
    if (m_tables && m_tables->currentItem())
        settings.table = m_tables->currentItem()->data(Qt::UserRole).toString();
    return settings;
}

QStringList ImportMappingDialog::mapping() const {
    return m_mapping->mapping();
}

ImportOptions ImportMappingDialog::options() const {
    ImportOptions options;
    options.addUnknownLookups = m_addLookups->isChecked();
    // Skip unless the add button is checked; both buttons share one box and are exclusive.
    options.duplicates = m_addDuplicates->isChecked() ? ImportOptions::Duplicates::Add
                                                      : ImportOptions::Duplicates::Skip;
    return options;
}

int ImportMappingDialog::rowCount() const {
    return m_leftEmpty->rowCount();
}

void ImportMappingDialog::reloadSource() {
    // Everything from the last source is dropped first, so a source that fails to open leaves no
    // stale rows, types or detected forms.
    m_records.clear();
    m_detection = FormatDetection();
    m_types.clear();
    ImportSource source;
    if (!source.open(settings())) {
        // With no columns and the error shown, showProblem's refresh disables Import.
        m_mapping->setColumns({}, {});
        showProblem(source.errorString());
        return;
    }
    m_types = source.types();
    readSampleRecords(source);
    const QStringList columns = source.columns();
    m_mapping->setColumns(columns, matchColumns(columnSamples(columns), m_context));
    showProblem(source.errorString());
}

void ImportMappingDialog::readSampleRecords(ImportSource& source) {
    ImportPreviewTable::Record record;
    // Reading stops at kDetectionRows or when next() finds no more rows; only the first
    // kSampleRows are kept.
    for (int read = 0; read < kDetectionRows && source.next(record.line, record.values); ++read) {
        m_detection.addRecord(record.values);
        if (m_records.size() < kSampleRows)
            m_records.append(record);
    }
}

QVector<ColumnSample> ImportMappingDialog::columnSamples(const QStringList& columns) const {
    QVector<ColumnSample> samples;
    samples.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        // A column without a known type is taken as text; a short record gives a default QVariant
        // for its missing values.
        ColumnSample sample{columns.at(i), m_types.value(i, ImportValueType::Text), {}};
        for (const ImportPreviewTable::Record& record : m_records)
            sample.values.append(record.values.value(i));
        samples.append(sample);
    }
    return samples;
}

// The scale of the scores in the column mapped to the review, if they are numbers.
std::optional<int> ImportMappingDialog::reviewScale(const QStringList& mapping) const {
    const int column = int(mapping.indexOf(QStringLiteral("bytUserReview")));
    // No column mapped to the review's Discs column means no scale.
    if (column < 0)
        return std::nullopt;
    QVariantList values;
    for (const ImportPreviewTable::Record& record : m_records)
        values.append(record.values.value(column));
    return reviewScaleOf(values, m_types.value(column, ImportValueType::Text), m_context.locale);
}

void ImportMappingDialog::showProblem(const QString& problem) {
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // Ends in refreshPreview, since the Import button and the empty-field check depend on the
    // problem text.
    refreshPreview();
}

// Import needs a readable source and a column for the title.
// The forms of dates and numbers are those of the columns mapped to them.
void ImportMappingDialog::refreshPreview() {
    const QStringList columns = mapping();
    const std::optional<int> scale = reviewScale(columns);
    // Without a numeric scale the context falls back to 5, while the preview is told there is
    // none.
    m_context.reviewScale = scale.value_or(5);
    m_preview->setReviewScale(scale);
    // The detection looks only at the fields now mapped, so remapping a date column can change the
    // forms found; the box's forms, found or chosen by the user, then go into m_context.
    m_formats->setFound(m_detection.found(mappedFields(columns), m_context.locale));
    m_context.formats = m_formats->formats();
    m_preview->showRecords(m_records.mid(0, kPreviewRows), m_types, columns, m_context);
    m_note->setText(m_mapping->lastMove());
    m_note->setVisible(!m_note->text().isEmpty());
    m_import->setEnabled(m_problem->text().isEmpty() &&
                         columns.contains(QStringLiteral("strTitle")));
    // The check gets the same settings, mapping and context as the preview, and is stopped while a
    // problem is shown.
    if (m_problem->text().isEmpty())
        m_leftEmpty->check(settings(), columns, m_context);
    else
        m_leftEmpty->stop();
}
