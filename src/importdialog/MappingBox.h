#pragma once

#include <QComboBox>

// The field box of one source column. The wheel turns through its fields
// only while it has the focus (the wheel never gives it); over a box without
// it the wheel scrolls the list of columns, so a box passed over on the way
// down the list keeps its field.
class MappingBox : public QComboBox {
    Q_OBJECT
public:
    explicit MappingBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
