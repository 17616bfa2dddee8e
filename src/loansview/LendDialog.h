#pragma once

#include "Loan.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QDialogButtonBox;
class QLineEdit;

// DVD > Lend...: the borrower (completed from earlier borrowers' names),
// the date lent (today unless changed), an optional due date and a note.
// OK is available once a borrower is named.
class LendDialog : public QDialog {
    Q_OBJECT
public:
    LendDialog(const QString& title, const QStringList& borrowers, const QDate& today,
               QWidget* parent = nullptr);

    // The loan asked for (its DVD and id left to the caller).
    Loan loan() const;

private:
    void refreshOk();

    QLineEdit* m_borrower;
    QDateEdit* m_lent;
    QCheckBox* m_hasDue;
    QDateEdit* m_due;
    QLineEdit* m_note;
    QDialogButtonBox* m_buttons;
};
