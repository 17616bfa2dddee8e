/*
 * Lets the user see and change how the file's dates and numbers are read. setFound receives the
 * detected formats and a line describing them. It adopts the detected date order and decimal point
 * only until the user has chosen, and always adopts the date separator. showFormats rebuilds both
 * lists, so their examples use the current separator, and selects the current forms. choose()
 * reads both lists into m_formats, marks them chosen and emits formatsChosen. formats() returns
 * the current forms.
 */
#include "ValueFormatsBox.h"

#include "Guarded.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace {
// Both examples use the same digits, so only the roles of the point and comma differ between them.
const QString kPointExample = QStringLiteral("1,234.56");
const QString kCommaExample = QStringLiteral("1.234,56");
} // namespace

ValueFormatsBox::ValueFormatsBox(QWidget* parent)
    : QGroupBox(tr("Values"), parent), m_dates(new QComboBox(this)), m_numbers(new QComboBox(this)),
      m_found(new QLabel(this)) {
    m_dates->setObjectName(QStringLiteral("cboDateOrder"));
    m_dates->setAccessibleName(tr("Dates"));
    m_numbers->setObjectName(QStringLiteral("cboDecimalPoint"));
    m_numbers->setAccessibleName(tr("Numbers"));
    m_found->setObjectName(QStringLiteral("lblFormatsFound"));
    m_found->setWordWrap(true);
    for (QComboBox* combo : {m_dates, m_numbers}) {
        // StrongFocus lets a list take focus by tab or click but not by the mouse wheel.
        combo->setFocusPolicy(Qt::StrongFocus);
        // activated is emitted only on a choice by the user, not when showFormats sets the index,
        // so a rebuild never counts as a choice.
        connect(combo, &QComboBox::activated, this, guarded(this, &ValueFormatsBox::choose));
    }
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Dates:"), m_dates);
    form->addRow(tr("&Numbers:"), m_numbers);
    form->addRow(m_found);
    // Before setFound is called, the lists show the default m_formats.
    showFormats();
}

void ValueFormatsBox::setFound(const FoundFormats& found) {
    // Once the user has chosen, new detections keep the chosen order and decimal point. Only the
    // separator still follows the file, so with '.' found the day-first example becomes
    // "31.12.2019".
    if (!m_chosen)
        m_formats = found.formats;
    else
        m_formats.dateSeparator = found.formats.dateSeparator;
    m_found->setText(foundText(found));
    showFormats();
}

// The lists name the forms with an example in the file's date separator.
void ValueFormatsBox::showFormats() {
    // The blockers keep clearing and refilling the lists from emitting their change signals.
    const QSignalBlocker datesBlocked(m_dates);
    const QSignalBlocker numbersBlocked(m_numbers);
    m_dates->clear();
    m_dates->addItem(tr("Day, month, year (%1)").arg(dateExample(DateOrder::DayMonthYear)),
                     int(DateOrder::DayMonthYear));
    m_dates->addItem(tr("Month, day, year (%1)").arg(dateExample(DateOrder::MonthDayYear)),
                     int(DateOrder::MonthDayYear));
    m_dates->addItem(tr("Year, month, day (%1)").arg(dateExample(DateOrder::YearMonthDay)),
                     int(DateOrder::YearMonthDay));
    // If the order is not in the list, findData gives -1 and the list shows no selection.
    m_dates->setCurrentIndex(m_dates->findData(int(m_formats.dateOrder)));
    m_numbers->clear();
    m_numbers->addItem(tr("Decimal point (%1)").arg(kPointExample), QChar(u'.'));
    m_numbers->addItem(tr("Decimal comma (%1)").arg(kCommaExample), QChar(u','));
    m_numbers->setCurrentIndex(m_numbers->findData(m_formats.decimalPoint));
}

void ValueFormatsBox::choose() {
    m_chosen = true;
    // Both lists are read on every choice, even though only one of them changed.
    m_formats.dateOrder = DateOrder(m_dates->currentData().toInt());
    m_formats.decimalPoint = m_numbers->currentData().toChar();
    emit formatsChosen();
}

QString ValueFormatsBox::foundText(const FoundFormats& found) const {
    QStringList parts;
    const ValueFormats& formats = found.formats;
    // The found date order is shown as an example in the file's separator; when none is found, the
    // text says the regional order is used.
    parts.append(found.datesFound ? tr("dates as %1").arg(dateExample(formats.dateOrder))
                                  : tr("no date that shows its order (the regional one is taken)"));
    parts.append(
        found.numbersFound
            ? tr("numbers as %1").arg(formats.decimalPoint == u',' ? kCommaExample : kPointExample)
            : tr("no number that shows its decimal separator (the regional one is "
                 "taken)"));
    if (!found.currency.isEmpty())
        parts.append(tr("amounts in %1").arg(found.currency));
    return tr("Found in the file: %1.").arg(parts.join(QStringLiteral(", ")));
}

QString ValueFormatsBox::dateExample(DateOrder order) const {
    const QChar separator =
        order == DateOrder::YearMonthDay ? QChar(u'-') : m_formats.dateSeparator;
    // The day 31 cannot be read as a month, so each example makes its order plain.
    const QStringList parts = order == DateOrder::DayMonthYear   ? QStringList{"31", "12", "2019"}
                              : order == DateOrder::MonthDayYear ? QStringList{"12", "31", "2019"}
                                                                 : QStringList{"2019", "12", "31"};
    return parts.join(separator);
}
