/*
 * Reads the text values of a catalogue's records to guess how its dates and numbers are written.
 * addRecord feeds each non-empty text cell to its column's ColumnEvidence, which counts day-first,
 * month-first and year-first dates, comma and point decimals, and currencies. found then sums only
 * the evidence of columns mapped to date or year fields and of columns mapped to money or ratio
 * fields. It overrides the regional defaults only where those counts lean one way.
 */
#include "FormatDetection.h"

#include "DiscColumns.h"

namespace {
enum class Use { None, Date, Number };

// A null field, which is a column not imported, gives no evidence, and so does any kind other than
// these four.
Use useOf(const DiscField* field) {
    if (!field)
        return Use::None;
    switch (field->kind) {
    case FieldKind::Date:
    case FieldKind::Year:
        return Use::Date;
    case FieldKind::Money:
    case FieldKind::Ratio:
        return Use::Number;
    default:
        return Use::None;
    }
}

// "12.05.2019" gives its two leading numbers, their lengths and the separator.
bool leadingNumbers(QStringView text, int& first, int& second, int& firstLength, QChar& separator) {
    qsizetype i = 0;
    // Reads at most five digits, so in "123456" the sixth digit is taken as the separator and
    // fails the test below.
    auto number = [&](int& value) {
        const qsizetype start = i;
        value = 0;
        while (i < text.size() && text.at(i).isDigit() && i - start < 5)
            value = value * 10 + text.at(i++).digitValue();
        return int(i - start);
    };
    firstLength = number(first);
    if (firstLength == 0 || i >= text.size())
        return false;
    separator = text.at(i++);
    if (separator != u'.' && separator != u'/' && separator != u'-')
        return false;
    // The second number must be followed by the same separator again, so "12.05" alone or
    // "12.05-2019" gives false.
    if (number(second) == 0 || i >= text.size() || text.at(i) != separator)
        return false;
    return true;
}
} // namespace

void ColumnEvidence::addDate(QStringView text) {
    int first = 0, second = 0, firstLength = 0;
    QChar separator;
    if (!leadingNumbers(text.trimmed(), first, second, firstLength, separator))
        return;
    // A four-digit first number, as in "2019-05-12", counts only as year-first, and its separator
    // is never kept.
    if (firstLength == 4) {
        ++yearFirst;
        return;
    }
    if (dateSeparator.isNull())
        dateSeparator = separator;
    // Only a number that can be a day but not a month decides the order. "25.12.2019" counts
    // day-first, "12/25/2019" counts month-first, and "05.06.2019" counts as neither.
    if (first > 12 && first <= 31 && second <= 12)
        ++dayFirst;
    else if (second > 12 && second <= 31 && first <= 12)
        ++monthFirst;
}

void ColumnEvidence::addNumber(QStringView text) {
    // Every text is counted here too, dates included. "12.05.2019" has two points, which reads as
    // a grouping and adds a comma vote. found takes number evidence only from number columns, so a
    // date column's votes never reach it.
    const QString currency = currencyOf(text);
    if (!currency.isEmpty())
        ++currencies[currency];
    const qsizetype comma = text.lastIndexOf(u',');
    const qsizetype point = text.lastIndexOf(u'.');
    // With both signs present, the later one is the decimal: "1,234.5" counts a point and
    // "1.234,5" counts a comma.
    if (comma >= 0 && point >= 0) {
        ++(comma > point ? decimalComma : decimalPoint);
        return;
    }
    const qsizetype at = qMax(comma, point);
    if (at < 0)
        return;
    const QChar separator = text.at(at);
    qsizetype digitsAfter = 0;
    while (at + 1 + digitsAfter < text.size() && text.at(at + 1 + digitsAfter).isDigit())
        ++digitsAfter;
    // Twice in one number, or not followed by three digits: not a grouping.
    const bool grouping = text.count(separator) > 1;
    // A lone separator before exactly three digits, as in "1,234", could be either kind, so it
    // counts for neither.
    const bool decimal = !grouping && digitsAfter != 3;
    if (grouping)
        ++(separator == u',' ? decimalPoint : decimalComma);
    else if (decimal)
        ++(separator == u',' ? decimalComma : decimalPoint);
}

void ColumnEvidence::add(const ColumnEvidence& other) {
    dayFirst += other.dayFirst;
    monthFirst += other.monthFirst;
    yearFirst += other.yearFirst;
    // The first column, in order, that has a separator decides it.
    if (dateSeparator.isNull())
        dateSeparator = other.dateSeparator;
    decimalComma += other.decimalComma;
    decimalPoint += other.decimalPoint;
    for (auto it = other.currencies.cbegin(); it != other.currencies.cend(); ++it)
        currencies[it.key()] += it.value();
}

void FormatDetection::addRecord(const QVariantList& values) {
    // Columns grow to the widest record seen, and a short record leaves the columns beyond it
    // untouched.
    if (m_columns.size() < values.size())
        m_columns.resize(values.size());
    for (int i = 0; i < values.size(); ++i) {
        // Only text values count, since typed values from a database carry no written form.
        if (values.at(i).typeId() != QMetaType::QString)
            continue;
        const QString text = values.at(i).toString();
        if (text.isEmpty())
            continue;
        m_columns[i].addDate(text);
        m_columns[i].addNumber(text);
    }
}

FoundFormats FormatDetection::found(const QVector<const DiscField*>& fields,
                                    const QLocale& locale) const {
    ColumnEvidence dates;
    ColumnEvidence numbers;
    for (int i = 0; i < fields.size() && i < m_columns.size(); ++i) {
        const Use use = useOf(fields.at(i));
        if (use == Use::Date)
            dates.add(m_columns.at(i));
        else if (use == Use::Number)
            numbers.add(m_columns.at(i));
    }
    FoundFormats found;
    found.formats = regionalFormats(locale);
    ValueFormats& formats = found.formats;
    // A tie between day-first and month-first with both nonzero keeps the regional order.
    // Year-first wins only when no day-first or month-first date was seen at all.
    if (dates.dayFirst != dates.monthFirst) {
        formats.dateOrder =
            dates.dayFirst > dates.monthFirst ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
        found.datesFound = true;
    } else if (dates.yearFirst > 0 && dates.dayFirst == 0) {
        formats.dateOrder = DateOrder::YearMonthDay;
        found.datesFound = true;
    }
    if (!dates.dateSeparator.isNull())
        formats.dateSeparator = dates.dateSeparator;
    else if (formats.dateOrder == DateOrder::YearMonthDay)
        formats.dateSeparator = u'-';
    if (numbers.decimalComma != numbers.decimalPoint) {
        formats.decimalPoint = numbers.decimalComma > numbers.decimalPoint ? u',' : u'.';
        found.numbersFound = true;
    }
    int most = 0;
    // The comparison is strictly greater, so among equal counts the first one the hash visits is
    // kept.
    for (auto it = numbers.currencies.cbegin(); it != numbers.currencies.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            found.currency = it.key();
        }
    return found;
}
