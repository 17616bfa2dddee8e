#pragma once

#include "DecodedFile.h"

#include <QStringList>
#include <QVector>

struct CsvOptions {
    QString encoding;              // an encoding name; empty: found from the file
    QChar separator;               // comma, semicolon or tab; null: found from the first line
    bool firstLineHasNames = true; // else the columns are "Column 1", "Column 2"...
};

struct CsvRecord {
    int line = 0;       // the line the record starts on, from 1
    QStringList fields; // one per column, missing trailing fields empty
};

// Reads a delimited text file (RFC 4180: quoted separators and line breaks,
// doubled quotes, CRLF or LF) one record at a time, holding no more of the
// file than the piece being read. Blank lines are skipped.
class CsvReader {
    Q_DECLARE_TR_FUNCTIONS(CsvReader)
public:
    // Opens the file and reads the column names (or the first record).
    bool open(const QString& path, const CsvOptions& options = {});
    // The next record; false at the end and on an error (see hasError()).
    bool next(CsvRecord& record);

    QStringList columnNames() const { return m_columns; }
    QString encoding() const { return m_file.encoding(); }
    QChar separator() const { return m_separator; }
    QString errorString() const;
    bool hasError() const { return !errorString().isEmpty(); }

private:
    enum class Step { Record, End, Error };
    enum class State { FieldStart, Unquoted, Quoted, QuoteSeen };

    bool fillBuffer();
    QChar detectSeparator() const;
    bool readHeader(const CsvOptions& options);
    Step parseRecord(CsvRecord& record);
    bool endOfLine(QChar c);
    bool appendToField(QString& field, QStringView text);
    bool fitColumns(CsvRecord& record);
    Step fail(const QString& message);

    DecodedFile m_file;
    QString m_path;
    QString m_buffer;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_fieldLine = 1;
    bool m_afterCr = false;
    QChar m_separator;
    QStringList m_columns;
    CsvRecord m_pending;
    bool m_hasPending = false;
    QString m_error;
};

// Every record of a file at once, for small files and tests.
struct CsvTable {
    QStringList columns;
    QVector<CsvRecord> records;
    QString error; // empty when the whole file was read
};
CsvTable readCsvFile(const QString& path, const CsvOptions& options = {});
