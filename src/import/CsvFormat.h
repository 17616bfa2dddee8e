#pragma once

#include "ImportFormat.h"

// A CSV or other delimited text file: by its ending (.csv, .tsv, .txt), or
// any file whose first bytes are text. All values are text.
class CsvFormat : public ImportFormat {
public:
    QString name() const override { return QStringLiteral("csv"); }
    bool canRead(const QString& path) const override;
    bool open(const ImportSourceSettings& settings) override;
    QStringList columns() const override { return m_reader.columnNames(); }
    QVector<ImportValueType> types() const override;
    bool nextRow(int& line, QVariantList& values) override;
    QString errorString() const override { return m_reader.errorString(); }
    QString encoding() const override { return m_reader.encoding(); }
    QChar separator() const override { return m_reader.separator(); }

private:
    CsvReader m_reader;
};
