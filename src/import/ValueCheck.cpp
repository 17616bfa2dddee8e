/*
 * Runs the conversion of a whole import without writing it, in batches the caller drives. start
 * opens the source and builds the converted rows, checkSome pulls rows and tallies refused values,
 * and stop frees both. After the check ends, the counts and the kept remarks stay readable until
 * the next start.
 */
#include "ValueCheck.h"

ValueCheck::ValueCheck() = default;
ValueCheck::~ValueCheck() = default;

bool ValueCheck::start(const ImportSourceSettings& settings, const QStringList& mapping,
                       ConversionContext context) {
    // stop first frees any earlier run, so start can be called again at any time.
    stop();
    m_rows = 0;
    m_leftEmptyCount = 0;
    m_leftEmpty.clear();
    m_error.clear();
    m_source = std::make_unique<ImportSource>();
    if (!m_source->open(settings)) {
        m_source.reset();
        return false;
    }
    // Pictures are only checked for access, not read, which keeps the check fast; toPicture stores
    // an empty picture in that case.
    context.readPictures = false;
    m_converted = std::make_unique<ConvertedRows>(*m_source, mapping, std::move(context));
    m_finished = false;
    return true;
}

void ValueCheck::stop() {
    m_converted.reset();
    m_source.reset();
    m_finished = true;
}

bool ValueCheck::checkSome(int rowCount) {
    if (m_finished)
        return true;
    ImportRow row;
    for (int i = 0; i < rowCount; ++i) {
        // The end of the rows and a read failure both stop here. errorString is empty for a clean
        // end and tells the two apart.
        if (!m_converted->next(row)) {
            m_error = m_converted->errorString();
            stop();
            return true;
        }
        ++m_rows;
        checkRow(row);
    }
    return false;
}

// A title that cannot be read skips its row rather than leaving a value empty.
void ValueCheck::checkRow(const ImportRow& row) {
    for (const PreviewCell& cell : row.cells) {
        // Only refused values count. The title column is skipped because a refused title drops the
        // whole row.
        if (cell.value.status != ConvertedValue::Status::Refused ||
            cell.column == QLatin1String("strTitle"))
            continue;
        ++m_leftEmptyCount;
        // The count keeps growing past kMostKept, but remarks are kept only up to that many, so
        // the list can be shorter than leftEmptyCount.
        if (m_leftEmpty.size() < kMostKept)
            m_leftEmpty.append({row.line, cell.column, cell.value.text, cell.value.reason});
    }
}
