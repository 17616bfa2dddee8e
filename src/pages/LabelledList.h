#pragma once

#include <QComboBox>

// A list that a screen reader hears by its accessible name (its label's
// caption), with the item it shows as its value. Qt's own interface of a list
// gives, on this system, the item shown as the name, so a list of genres
// would be heard as "Action".
class LabelledList : public QComboBox {
    Q_OBJECT
public:
    explicit LabelledList(QWidget* parent = nullptr);
};
