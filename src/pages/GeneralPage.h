#pragma once

#include "DiscPage.h"
#include "Session.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The General page (fraGeneral): the title, the lookup lists, the user
// review with its stars, the years, the purchase, the studio, the director
// and the running time.
class GeneralPage : public DiscPage {
    Q_OBJECT
public:
    // The edit mode decides what the title's check asks of it.
    GeneralPage(DiscPages& pages, ControlRegistry& registry, std::function<EditMode()> editMode,
                QWidget* parent);

    void showDisc(const DiscValues& values) override;
    void showStored(const DiscColumn* field, const DiscValues& stored) override;

    // Who has the DVD: "Lent to NAME since DATE" and "due DATE", the due date
    // in a warning colour when overdue; empty texts for a DVD at home.
    void showLoan(const QString& lentText, const QString& dueText, bool overdue);
    // The wish flag, shown without reporting an edit.
    void showWanted(bool wanted);
    QCheckBox* wantedBox() const { return m_wanted; }

    QComboBox* userReview() const { return m_userReview; }
    QPushButton* addButton() const { return m_addButton; }

signals:
    // The user ticked or cleared "Wanted".
    void wantedEdited(bool wanted);

private:
    void buildLoanRows();
    void buildTitleRow();
    void buildUserReviewRow();
    void buildBoxes();
    void checkEditors();
    void reportLists();
    bool checkTitle();
    bool checkRunningTime();
    void showStars(int count);

    std::function<EditMode()> m_editMode;
    QComboBox* m_userReview = nullptr;
    QPushButton* m_addButton = nullptr;
    QCheckBox* m_wanted = nullptr;
    QLabel* m_loan = nullptr;
    QLabel* m_due = nullptr;
};
