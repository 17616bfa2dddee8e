#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

class Command;
class Connection;

struct Field {
    QString strName;
    int intType = 0;
    QString strTable;  // the table the column comes from, empty for an expression
    QString strColumn; // the column's name in that table
    // A picture column of the recordset's table: the snapshot keeps only
    // what tells a change of its bytes, which are read when asked for.
    bool blnDeferred = false;
};

enum RecordsetState { adStateClosed = 0, adStateOpen = 1 };

// A static snapshot of a command's rows, held in memory in the command's
// order. A changed, added or deleted row reaches the file when update() is
// called; a changed row is written only if the columns it changes still hold
// the values that were read (optimistic locking).
class Recordset {
public:
    void open(Command& command);
    void close();
    int state() const { return m_blnOpen ? adStateOpen : adStateClosed; }

    bool eof() const { return m_intCurrent < 0 || m_intCurrent >= m_intRowCount; }
    int recordCount() const { return m_intRowCount; }
    void moveFirst();
    void moveNext();
    void moveLast();

    int fieldCount() const { return int(m_fields.size()); }
    const Field& field(int intPosition) const;
    int fieldIndex(const QString& strName) const; // -1 when absent
    QVariant value(int intPosition) const;
    QVariant value(const QString& strName) const;
    // Whether the field holds Null, without reading a picture's bytes.
    bool isNull(const QString& strName) const;

    void collect(const QString& strName, const QVariant& value);
    void appendChunk(const QString& strName, const QByteArray& bytes);
    // A picture column's new value is the file's bytes, read into the column
    // by update() a piece at a time.
    void collectFile(const QString& strName, const QString& strPath);
    void addNew();
    void update();
    // Forgets a column's value not yet written, after a write the file refused.
    void discardPending(const QString& strName);
    void deleteCurrent();

private:
    enum class EditMode { None, Edit, Add };

    void requireOpen() const;
    void requireCurrent() const;
    int requireField(const QString& strName) const;
    void readFields(struct sqlite3_stmt* stmt);
    void readRows(struct sqlite3_stmt* stmt);
    void markDeferredFields();
    bool hasDeferredFields() const;
    QString selectList() const;
    QString deferredSelect(const QString& strSql) const;
    void digestDeferred(int intRow);
    QVariant fetchDeferred(int intField) const;
    void checkDeferredUnchanged(int intField);
    QVariant writtenPicture(int intField, const QVariant& written);
    struct StoredColumn storedColumn(int intField) const;
    void sortByTextColumn(const QString& strColumn);
    void locateKey();
    void insertPending();
    void updatePending();
    void writePending();
    void reloadRow(qlonglong lngKey);
    QString quotedTable() const;
    QVariant& cell(int intRow, int intField) { return m_values[qsizetype(intRow) * m_fields.size() + intField]; }
    const QVariant& cell(int intRow, int intField) const {
        return m_values[qsizetype(intRow) * m_fields.size() + intField];
    }

    Connection* m_connection = nullptr;
    bool m_blnOpen = false;
    QVector<Field> m_fields;
    QHash<QString, int> m_fieldByName;
    QVector<QVariant> m_values; // row after row
    int m_intRowCount = 0;
    int m_intCurrent = -1;
    QString m_strTable;
    int m_intKeyField = -1;
    bool m_blnKeyIsRowID = false;
    EditMode m_editMode = EditMode::None;
    QHash<int, QVariant> m_pending;
    QSet<int> m_chunked;
};

// Runs a stored command: a new open snapshot of its rows, first row current.
Recordset runCommand(Command& command);
