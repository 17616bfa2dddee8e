#include "MappingBox.h"

#include <QWheelEvent>

MappingBox::MappingBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void MappingBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore(); // goes on to the scroll area
}
