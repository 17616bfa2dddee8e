#pragma once

#include "Loan.h"

#include <QVector>
#include <QWidget>

class QPushButton;
class QTabWidget;
class QTableWidget;

// View > Loans: the loans out (title, borrower, lent on, due, days out; the
// overdue ones marked and listed first), sortable by any column, with Return
// and Open DVD for the one highlighted; and a History tab with every loan
// returned. It shows what it is given and asks for the commands by signals.
class LoansWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoansWindow(QWidget* parent = nullptr);

    void showLoans(const QVector<Loan>& out, const QVector<Loan>& past, const QDate& today);
    QTableWidget* outTable() const { return m_out; }
    QTableWidget* pastTable() const { return m_past; }

signals:
    void returnAsked(qint32 discId);
    void openAsked(qint32 discId);

private:
    void refreshButtons();
    qint32 highlightedDisc() const;

    QTabWidget* m_tabs;
    QTableWidget* m_out;
    QTableWidget* m_past;
    QPushButton* m_return;
    QPushButton* m_open;
};
