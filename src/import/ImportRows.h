#pragma once

#include "ImportPreview.h"

#include <QVector>

// One row of a catalogue, converted: its line (CSV) or row number (Access)
// and a value for each mapped column of Discs.
struct ImportRow {
    int line = 0;
    QVector<PreviewCell> cells;
};

// Where the import writer takes its rows from, one at a time.
class ImportRowSource {
public:
    virtual ~ImportRowSource() = default;
    // The next row; false at the end and on an error (errorString() set).
    virtual bool next(ImportRow& row) = 0;
    virtual QString errorString() const { return QString(); }
};

// Rows already in memory.
class ImportRowList : public ImportRowSource {
public:
    explicit ImportRowList(QVector<ImportRow> rows) : m_rows(std::move(rows)) {}
    bool next(ImportRow& row) override {
        if (m_next >= m_rows.size())
            return false;
        row = m_rows.at(m_next++);
        return true;
    }

private:
    QVector<ImportRow> m_rows;
    int m_next = 0;
};
