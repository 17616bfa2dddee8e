/*
 * Asks for a new loan's borrower, lending date, optional due date and note. The Lend button is
 * enabled only while the borrower holds more than spaces. The due date box is used only while its
 * check box is ticked, and its earliest date follows the lending date. loan() returns these
 * fields; the id, discId and returned date stay at their defaults.
 */
#include "LendDialog.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A date box in the user's regional short form, with a calendar to pick from.
QDateEdit* dateBox(const QDate& date, QWidget* parent) {
    auto* box = new QDateEdit(date, parent);
    // QLocale() is the default locale, so the dates follow the user's regional short form.
    box->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    box->setCalendarPopup(true);
    return box;
}
} // namespace

LendDialog::LendDialog(const QString& title, const QStringList& borrowers, const QDate& today,
                       QWidget* parent)
    : QDialog(parent), m_borrower(new QLineEdit(this)), m_lent(dateBox(today, this)),
      m_hasDue(new QCheckBox(tr("&Due back by:"), this)), m_due(dateBox(today.addDays(14), this)),
      m_note(new QLineEdit(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("frmLend"));
    setWindowTitle(tr("Lend \"%1\"").arg(title));
    m_borrower->setObjectName(QStringLiteral("txtBorrower"));
    m_lent->setObjectName(QStringLiteral("dtpLent"));
    m_hasDue->setObjectName(QStringLiteral("chkDue"));
    m_due->setObjectName(QStringLiteral("dtpDue"));
    m_note->setObjectName(QStringLiteral("txtNote"));
    // The completer offers the borrowers given, matched case-insensitively, so typing "an"
    // suggests names beginning "An".
    auto* completer = new QCompleter(borrowers, m_borrower);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_borrower->setCompleter(completer);
    m_due->setEnabled(false);
    m_borrower->setAccessibleName(tr("Borrower"));
    m_lent->setAccessibleName(tr("Lent on"));
    m_due->setAccessibleName(tr("Due back by"));
    m_note->setAccessibleName(tr("Note"));
    // The earliest due date starts at today, matching the default lending date. The connection
    // below moves it when the lending date changes.
    m_due->setMinimumDate(today);

    auto* form = new QFormLayout();
    form->addRow(tr("&Borrower:"), m_borrower);
    form->addRow(tr("&Lent on:"), m_lent);
    form->addRow(m_hasDue, m_due);
    form->addRow(tr("&Note:"), m_note);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnLend"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Lend"));
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_borrower, &QLineEdit::textChanged, this, &LendDialog::refreshOk);
    // Unticking keeps the date in the box, but loan() then ignores it.
    connect(m_hasDue, &QCheckBox::toggled, m_due, &QWidget::setEnabled);
    // A loan is not due before it is lent.
    connect(m_lent, &QDateEdit::dateChanged, m_due, &QDateEdit::setMinimumDate);
    // Called once here, so Lend starts disabled while the borrower is empty.
    refreshOk();
}

void LendDialog::refreshOk() {
    // The text is trimmed, so a borrower of only spaces keeps Lend disabled.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_borrower->text().trimmed().isEmpty());
}

Loan LendDialog::loan() const {
    Loan loan;
    loan.borrower = m_borrower->text().trimmed();
    loan.lent = m_lent->date();
    // When unticked, due is a null date, which Loan treats as no due date.
    loan.due = m_hasDue->isChecked() ? m_due->date() : QDate();
    loan.note = m_note->text().trimmed();
    return loan;
}
