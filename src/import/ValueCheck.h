#pragma once

#include "ImportSource.h"
#include "ImportWriter.h"

#include <memory>

// Every row of a catalogue converted a part at a time, before it is
// imported, to find the values that cannot be read and will be left empty:
// their count and the first of them, and the rows there are. Pictures are
// only looked at, not read.
class ValueCheck {
public:
    static constexpr int kMostKept = 1000;

    ValueCheck();
    ~ValueCheck();
    ValueCheck(const ValueCheck&) = delete;
    ValueCheck& operator=(const ValueCheck&) = delete;

    // Starts anew; false when the source cannot be opened.
    bool start(const ImportSourceSettings& settings, const QStringList& mapping,
               ConversionContext context);
    void stop();
    // Checks up to rowCount more rows; true once every row is checked.
    bool checkSome(int rowCount);
    bool isFinished() const { return m_finished; }
    int rowCount() const { return m_rows; }
    int leftEmptyCount() const { return m_leftEmptyCount; }
    const QVector<ValueRemark>& firstLeftEmpty() const { return m_leftEmpty; }
    // Why the check ended before the end of the file; empty when it did not.
    QString errorString() const { return m_error; }

private:
    void checkRow(const ImportRow& row);

    std::unique_ptr<ImportSource> m_source;
    std::unique_ptr<ConvertedRows> m_converted;
    bool m_finished = true;
    int m_rows = 0;
    int m_leftEmptyCount = 0;
    QVector<ValueRemark> m_leftEmpty;
    QString m_error;
};
