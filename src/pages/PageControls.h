#pragma once

#include <QList>
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QObject;
class QWidget;

// The window's controls in the order they were made, for the control states.
using ControlRegistry = QList<QObject*>;

// Names the control, registers it and returns it.
template <typename T> T* named(ControlRegistry& registry, T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    registry.append(control);
    return control;
}

// A label and the editor it names: the editor's accessible name is the caption.
void labelEditor(QLabel* label, QWidget* editor);

// A frame inside a page whose controls stand one under the other.
QGroupBox* innerFrame(ControlRegistry& registry, QWidget* parent, const char* name,
                      const QString& caption);

// An editor whose check runs when the focus is about to leave it; true: accepted.
struct CheckedEditor {
    QWidget* editor = nullptr;
    std::function<bool()> check;
};
