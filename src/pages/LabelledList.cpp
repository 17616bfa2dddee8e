/*
 * Gives the list an accessible interface of its own, reporting the accessible name as its name and
 * the shown item as its value, and installs it once as a Qt accessibility factory matched by class
 * name. The tool tip is worked out only when a tool-tip event arrives, and the popup is widened to
 * its longest item just before it opens.
 */
#include "LabelledList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
// Exposes exactly one child, the popup's item view, and one action, which opens the popup.
class LabelledListAccessible : public QAccessibleWidget {
public:
    explicit LabelledListAccessible(LabelledList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return list()->accessibleName();
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction())
            list()->showPopup();
    }

private:
    LabelledList* list() const { return static_cast<LabelledList*>(widget()); }
};

// Qt asks each installed factory with the object's class name; returning null leaves every other
// class to the remaining factories or Qt's default, and the name match is what makes the
// static_cast hold.
QAccessibleInterface* labelledListFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("LabelledList"))
        return nullptr;
    return new LabelledListAccessible(static_cast<LabelledList*>(object));
}
} // namespace

LabelledList::LabelledList(QWidget* parent) : QComboBox(parent) {
    // A function-local static runs the lambda once per process, on the first list made, so the
    // factory is installed only once however many lists exist.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(labelledListFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

bool LabelledList::showsWholeItem() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect text =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().horizontalAdvance(currentText()) <= text.width();
}

// Shown items change with their signals blocked: the tip is decided when asked for.
bool LabelledList::event(QEvent* event) {
    // Set before the base handling runs so the tip shown is the current one; an empty tip shows
    // nothing when the item fits.
    if (event->type() == QEvent::ToolTip)
        setToolTip(showsWholeItem() ? QString() : currentText());
    return QComboBox::event(event);
}

void LabelledList::showPopup() {
    // Widest item in column 0 plus the frame on both sides plus a scroll bar's width, so the
    // longest item still fits when a scroll bar appears.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    QComboBox::showPopup();
}
