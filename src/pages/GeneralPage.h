#pragma once

#include "DiscPage.h"
#include "Session.h"

#include <array>
#include <functional>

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

    QComboBox* userReview() const { return m_userReview; }
    QPushButton* addButton() const { return m_addButton; }

private:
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
};
