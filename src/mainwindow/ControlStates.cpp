#include "ControlStates.h"

#include "ControlEvents.h"
#include "DiscColumns.h"
#include "DiscTree.h"
#include "WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QWidget>

namespace {
enum class Rest { Enable, Disable };

void setEnabled(QObject* control, bool enabled) {
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(enabled);
}

// Delete DVD is available exactly when there is a DVD it would delete; the
// window keeps it so (MainWindow::refreshDeleteCommand).
bool keptByTheWindow(const WindowControls& controls, const QObject* control) {
    return control == static_cast<QObject*>(controls.deleteButton) ||
           control == static_cast<QObject*>(controls.deleteDiscAction);
}

// Enables the given controls and treats every other one as the rest says;
// menu items are left alone unless given.
void applyState(WindowControls& controls, std::initializer_list<QObject*> given, Rest rest) {
    const QSet<QObject*> enabled(given);
    for (QObject* control : std::as_const(controls.registry)) {
        if (keptByTheWindow(controls, control))
            continue;
        if (enabled.contains(control))
            setEnabled(control, true);
        else if (!qobject_cast<QAction*>(control))
            setEnabled(control, rest == Rest::Enable);
    }
}

// Empties the editor of one field; the fields clearFields keeps and those
// with no editor of their own are left alone.
void clearField(DiscPages& p, const DiscField& field) {
    if (field.keptWhenCleared)
        return;
    switch (field.kind) {
    case FieldKind::VideoSystem:
        selectOptionFromCode(p.ntscOption);
        return;
    case FieldKind::DiscFormat:
        selectOptionFromCode(p.dualLayerOption);
        return;
    default:
        break;
    }
    QWidget* editor = p.editors.value(field.column);
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        box->setChecked(false);
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(-1);
    else if (auto* text = qobject_cast<QLineEdit*>(editor))
        text->setText(QString());
}
} // namespace

void enableAllControls(WindowControls& controls) {
    for (QObject* control : std::as_const(controls.registry))
        if (!keptByTheWindow(controls, control))
            setEnabled(control, true);
}

void setNewDiscState(WindowControls& c) {
    applyState(c,
               {c.tree, c.newButton, c.pages.titleEdit, c.pages.tabs, c.generalPage, c.sortBox,
                c.pages.titleLabel},
               Rest::Disable);
}

void setBrowseState(WindowControls& c) {
    applyState(c,
               {c.tree, c.newButton, c.pages.tabs, c.aboutAction, c.sortBox, c.noSortOption,
                c.genreSortOption, c.regionSortOption, c.ratingSortOption},
               Rest::Disable);
}

// The stars go with the review, which itself stays as it was.
void clearFields(WindowControls& controls) {
    for (QLabel* star : controls.pages.stars)
        star->setVisible(false);
    for (const DiscField& field : discFields())
        clearField(controls.pages, field);
}
