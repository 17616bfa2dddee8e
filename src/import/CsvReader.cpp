/*
 * Parses delimited text as a state machine over pieces of decoded text from DecodedFile: open
 * fills the first piece, skips a leading U+FEFF, settles the separator and reads the header, then
 * next calls parseRecord once per record. Position, line count and the pending CR live in members,
 * so a record, and even a field, may run across any number of pieces. The first error message is
 * kept and stops all later reading; errors of the file itself come through errorString. When the
 * first line holds no names it is parsed for the column count and then handed out as the first
 * record.
 */
#include "CsvReader.h"

#include <utility>

namespace {
// A field beyond this is no catalogue value: the file is not what it seems.
constexpr qsizetype kMostFieldChars = 10 * 1024 * 1024;
const QChar kQuote = u'"';

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}
} // namespace

QString CsvReader::errorString() const {
    // The reader's own message wins; otherwise the decoded file's, which is empty when it had no
    // error, so hasError covers both.
    return m_error.isEmpty() ? m_file.errorString() : m_error;
}

CsvReader::Step CsvReader::fail(const QString& message) {
    // Only the first failure is kept, so a later one caused by it does not hide the cause.
    if (m_error.isEmpty())
        m_error = message;
    return Step::Error;
}

bool CsvReader::open(const QString& path, const CsvOptions& options) {
    m_path = path;
    if (!m_file.open(path, options.encoding))
        return false;
    // fillBuffer fails without an error only when the file decodes to no text at all.
    if (!fillBuffer()) {
        if (!hasError())
            fail(tr("The file '%1' is empty.").arg(path));
        return false;
    }
    // Skipped so that the mark does not become part of the first column's name.
    if (m_buffer.startsWith(QChar(0xFEFF)))
        m_pos = 1;
    // The detected separator comes from the first piece only.
    m_separator = options.separator.isNull() ? detectSeparator() : options.separator;
    return readHeader(options);
}

bool CsvReader::fillBuffer() {
    m_buffer.clear();
    m_pos = 0;
    // A read may decode to no characters, so reading goes on until text comes or the file ends.
    while (m_buffer.isEmpty())
        if (!m_file.read(m_buffer))
            return false;
    // Each piece is checked as it is read, so binary data is found wherever it starts.
    if (m_buffer.contains(QChar(0))) {
        fail(tr("The file '%1' holds binary data (NUL characters), not text.").arg(m_path));
        return false;
    }
    return true;
}

// The candidate found most often on the first line outside quotes; a comma
// when there is none (a file of one column).
QChar CsvReader::detectSeparator() const {
    // Example: for a;b;"c,d" the semicolon counts 2 and the quoted comma 0, so the semicolon wins;
    // the scan stops at the first line end outside quotes or at the end of the first piece.
    const QChar candidates[] = {u',', u';', u'\t'};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    for (qsizetype i = m_pos; i < m_buffer.size(); ++i) {
        const QChar c = m_buffer.at(i);
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            break;
        else if (!quoted)
            for (int k = 0; k < 3; ++k)
                counts[k] += c == candidates[k];
    }
    // Only a strictly larger count replaces the best, so ties go to the earlier candidate: comma,
    // then semicolon, then tab.
    int best = 0;
    for (int k = 1; k < 3; ++k)
        if (counts[k] > counts[best])
            best = k;
    return candidates[best];
}

bool CsvReader::readHeader(const CsvOptions& options) {
    CsvRecord first;
    const Step step = parseRecord(first);
    if (step == Step::Error)
        return false;
    if (step == Step::End) {
        fail(tr("The file '%1' is empty.").arg(m_path));
        return false;
    }
    for (int i = 0; i < first.fields.size(); ++i) {
        // Names are trimmed; an empty one becomes "Column N", N counting from 1, so without names
        // every column gets one.
        const QString name = options.firstLineHasNames ? first.fields.at(i).trimmed() : QString();
        m_columns.append(name.isEmpty() ? tr("Column %1").arg(i + 1) : name);
    }
    if (!options.firstLineHasNames) {
        m_pending = first;
        m_hasPending = true;
    }
    return true;
}

bool CsvReader::next(CsvRecord& record) {
    // The pending record skips fitColumns: the columns were made from it, so its field count
    // already matches.
    if (m_hasPending) {
        m_hasPending = false;
        record = m_pending;
        return true;
    }
    // After any error no more is parsed, even if the buffer still holds text.
    if (hasError() || parseRecord(record) != Step::Record)
        return false;
    return fitColumns(record);
}

// Missing trailing fields read as empty; extra ones only when they are empty.
bool CsvReader::fitColumns(CsvRecord& record) {
    // Example with 3 columns: a,b,c,, drops the two empty fields and is kept; a,b,c,d fails.
    while (record.fields.size() > m_columns.size() && record.fields.constLast().isEmpty())
        record.fields.removeLast();
    if (record.fields.size() > m_columns.size()) {
        fail(tr("Line %1 of the file '%2' has %3 fields, more than the %4 columns of the first "
                "line.")
                 .arg(record.line)
                 .arg(m_path)
                 .arg(record.fields.size())
                 .arg(m_columns.size()));
        return false;
    }
    while (record.fields.size() < m_columns.size())
        record.fields.append(QString());
    return true;
}

bool CsvReader::appendToField(QString& field, QStringView text) {
    field += text;
    // The size is in UTF-16 units and is checked after appending, so the field may pass the limit
    // by up to one piece before the failure.
    if (field.size() <= kMostFieldChars)
        return true;
    fail(tr("The field starting on line %1 of the file '%2' is larger than 10 MB.")
             .arg(m_fieldLine)
             .arg(m_path));
    return false;
}

// Consumes a line end; CR LF counts as one.
bool CsvReader::endOfLine(QChar c) {
    // The CR of a CR LF counts the line here; parseRecord then skips the LF through m_afterCr,
    // even when it starts the next piece. Always returns true.
    ++m_pos;
    ++m_line;
    m_afterCr = c == u'\r';
    return true;
}

CsvReader::Step CsvReader::parseRecord(CsvRecord& record) {
    record.fields.clear();
    record.fields.reserve(m_columns.size());
    QString field;
    State state = State::FieldStart;
    // Whether the record has begun: before its first character, blank lines are skipped and
    // record.line is taken from the first character's line.
    bool started = false;
    for (;;) {
        // At the end of the input an open quote is an error, nothing begun means no more records,
        // and otherwise the field being read is the last one: a,b, gives three fields, the last
        // empty.
        if (m_pos >= m_buffer.size() && !fillBuffer()) {
            if (hasError())
                return Step::Error;
            if (state == State::Quoted)
                return fail(tr("The quoted field starting on line %1 of the file '%2' has no "
                               "closing quote.")
                                .arg(m_fieldLine)
                                .arg(m_path));
            if (!started)
                return Step::End;
            record.fields.append(field);
            return Step::Record;
        }
        const QChar c = m_buffer.at(m_pos);
        // The LF right after a CR belongs to that line end and is dropped, whether it came in this
        // piece or the next.
        if (m_afterCr) {
            m_afterCr = false;
            if (c == u'\n') {
                ++m_pos;
                continue;
            }
        }
        if (!started) {
            // Only an empty line counts as blank; a line of spaces is a record of one field.
            if (isLineEnd(c)) { // a blank line
                endOfLine(c);
                continue;
            }
            started = true;
            record.line = m_line;
        }
        switch (state) {
        case State::FieldStart:
            // Kept for the messages about a field too large or a quote never closed.
            m_fieldLine = m_line;
            if (c == kQuote) {
                ++m_pos;
                state = State::Quoted;
            } else if (c == m_separator) {
                ++m_pos;
                record.fields.append(QString());
            } else if (isLineEnd(c)) {
                // A line end right after a separator closes the record with an empty last field:
                // a,b, gives three fields.
                record.fields.append(QString());
                endOfLine(c);
                return Step::Record;
            } else {
                state = State::Unquoted;
            }
            break;
        case State::Unquoted: {
            qsizetype end = m_pos;
            // A run of plain text is copied at once, up to a separator, a line end or the end of
            // the piece.
            while (end < m_buffer.size() && m_buffer.at(end) != m_separator &&
                   !isLineEnd(m_buffer.at(end)))
                ++end;
            if (!appendToField(field, QStringView(m_buffer).mid(m_pos, end - m_pos)))
                return Step::Error;
            m_pos = end;
            // At the end of the piece the field stays open in the Unquoted state and goes on in
            // the next piece.
            if (end == m_buffer.size())
                break;
            record.fields.append(std::exchange(field, QString()));
            state = State::FieldStart;
            if (m_buffer.at(end) == m_separator) {
                ++m_pos;
                break;
            }
            endOfLine(m_buffer.at(end));
            return Step::Record;
        }
        case State::Quoted: {
            // Everything up to the next quote, separators and line ends included, is the field's
            // text; without a quote in the piece, the rest of the piece is taken and the state
            // stays Quoted.
            qsizetype end = m_buffer.indexOf(kQuote, m_pos);
            if (end < 0)
                end = m_buffer.size();
            const QStringView text = QStringView(m_buffer).mid(m_pos, end - m_pos);
            // Line breaks inside quotes are counted by their LF characters, so later records and
            // messages keep the right line numbers.
            m_line += int(text.count(u'\n'));
            if (!appendToField(field, text))
                return Step::Error;
            m_pos = end;
            if (end < m_buffer.size()) {
                ++m_pos;
                state = State::QuoteSeen;
            }
            break;
        }
        case State::QuoteSeen:
            // Example: "a""b" reads as a"b.
            if (c == kQuote) { // a doubled quote stands for one
                ++m_pos;
                field += kQuote;
                state = State::Quoted;
            } else { // the field ends here; text after the closing quote is kept
                // The character is read again in the Unquoted state: a separator or line end there
                // closes the field, other text is appended, so "ab"c reads as abc.
                state = State::Unquoted;
            }
            break;
        }
    }
}

// On an error the table keeps the records read before the failing one, with the message in error.
CsvTable readCsvFile(const QString& path, const CsvOptions& options) {
    CsvTable table;
    CsvReader reader;
    if (reader.open(path, options)) {
        table.columns = reader.columnNames();
        CsvRecord record;
        while (reader.next(record))
            table.records.append(record);
    }
    table.error = reader.errorString();
    return table;
}
