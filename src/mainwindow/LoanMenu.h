#pragma once

#include <QObject>
#include <QPointer>

class LoansWindow;
class MainWindow;
class QAction;
class QMenu;
struct Loan;

// The DVD menu (Lend..., Return, Mark as Owned), the wish flag's check box,
// the loan's lines on the General page and the tree's marks. Every change is
// an undo step written through the collection; the page, the marks and the
// menu follow the collection's announcements.
class LoanMenu : public QObject {
    Q_OBJECT
public:
    explicit LoanMenu(MainWindow& window);

    QMenu* menu() const { return m_menu; }
    // A collection was opened: every mark read anew.
    void collectionOpened();
    // The open DVD's loan and wish flag on the General page.
    void showOnPage();
    // Whether the DVD menu's commands can be chosen: a DVD is open.
    void refresh();
    // View > Loans.
    void showLoansWindow();

private:
    void addViewItems();
    void refreshLoansWindow();
    void tellLoansOut();
    void returnFromList(qint32 id);
    void openFromList(qint32 id);
    void lend();
    void giveBack();
    void markOwned();
    void wantedEdited(bool wanted);
    void discChanged(qint32 id, const QStringList& columns);
    void readAllMarks();
    void readMark(qint32 id);
    // After a refusal: the file's state shown again.
    void showAsStored();
    qint32 openId() const;

    MainWindow& m_window;
    QMenu* m_menu = nullptr;
    QAction *m_lend = nullptr, *m_return = nullptr, *m_owned = nullptr;
    QPointer<LoansWindow> m_loansWindow;
};

// "Lent to NAME since DATE" and "due DATE" in the user's regional form.
QString lentText(const Loan& loan);
QString dueText(const Loan& loan);
