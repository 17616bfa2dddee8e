#pragma once

// Access keys (the character after "&") that answer twice: two items of one
// menu, or two controls of one window, its menu bar included. Each function
// gives a line per clash, empty when there is none.
#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>

namespace AccessKeys {

struct Keyed {
    QKeySequence key;
    QString text;
};

inline void note(QList<Keyed>& keyed, const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        keyed.append({key, text});
}

inline QStringList clashes(const QString& where, const QList<Keyed>& keyed) {
    QStringList found;
    for (qsizetype i = 0; i < keyed.size(); ++i)
        for (qsizetype j = i + 1; j < keyed.size(); ++j)
            if (keyed[i].key == keyed[j].key)
                found << QStringLiteral("%1: %2 for \"%3\" and \"%4\"")
                             .arg(where, keyed[i].key.toString(), keyed[i].text, keyed[j].text);
    return found;
}

// The menu and each of its submenus, opened as a user opens them, so that
// the items made on opening are there too.
inline QStringList menuClashes(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    QList<Keyed> keyed;
    QStringList found;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        note(keyed, action->text());
        if (action->menu())
            found << menuClashes(action->menu());
    }
    menu->hide();
    return clashes(QStringLiteral("menu \"%1\"").arg(menu->title()), keyed) + found;
}

inline QStringList menuBarClashes(QMenuBar* bar) {
    QList<Keyed> keyed;
    QStringList found;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible())
            continue;
        note(keyed, action->text());
        if (action->menu())
            found << menuClashes(action->menu());
    }
    return clashes(QStringLiteral("the menu bar"), keyed) + found;
}

// The keys of the window's shown controls: a label's key moves to its buddy,
// a button's or a frame's works it, a tab's opens it; the menu bar's open
// its menus in the same window.
inline QStringList windowClashes(QWidget* window) {
    QList<Keyed> keyed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->buddy())
                note(keyed, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            note(keyed, button->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            note(keyed, frame->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(keyed, tabs->tabText(i));
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions())
                if (action->isVisible())
                    note(keyed, action->text());
        }
    }
    const QString name =
        window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
    return clashes(QStringLiteral("window \"%1\"").arg(name), keyed);
}

} // namespace AccessKeys
