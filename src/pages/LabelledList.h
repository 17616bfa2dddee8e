#pragma once

#include <QComboBox>

// A list that a screen reader hears by its accessible name (its label's
// caption), with the item it shows as its value. Qt's own interface of a list
// gives, on this system, the item shown as the name, so a list of genres
// would be heard as "Action". An item too long for the list's width is
// its tool tip, and the open list is as wide as its longest item.
class LabelledList : public QComboBox {
    Q_OBJECT
public:
    explicit LabelledList(QWidget* parent = nullptr);

    // Whether the item shown fits the list's width.
    bool showsWholeItem() const;
    void showPopup() override;

protected:
    bool event(QEvent* event) override;
};
