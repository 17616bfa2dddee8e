#pragma once

// Checks that a window shows every text of its labels and buttons whole,
// every list its item and every text box the beginning of its text, and
// that no two controls overlap: each returns a line per fault found, empty
// when there is none.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace WidgetFit {

inline QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// The labels with a text and the buttons of the window that show on
// screen; a picture scales, and a tool tip or a menu is a window of its own.
inline QList<QWidget*> textWidgets(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        if (((label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(widget)) &&
            !widget->isWindow() && widget->isVisibleTo(window))
            found << widget;
    }
    return found;
}

// A word-wrapped label needs its longest word across and its wrapped lines
// down; any other label or button its size hint.
inline QString cutOff(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label && label->wordWrap() && !label->text().isEmpty()) {
        if (label->width() < label->minimumSizeHint().width() ||
            label->height() < label->heightForWidth(label->width()))
            return QStringLiteral("%1 needs a width of %2 and a height of %3")
                .arg(describe(widget))
                .arg(label->minimumSizeHint().width())
                .arg(label->heightForWidth(label->width()));
        return QString();
    }
    const QSize hint = widget->sizeHint();
    if (widget->width() < hint.width() || widget->height() < hint.height())
        return QStringLiteral("%1 needs %2x%3")
            .arg(describe(widget))
            .arg(hint.width())
            .arg(hint.height());
    return QString();
}

// Each text widget lies whole inside every widget that holds it.
inline QString outside(const QWidget* widget, const QWidget* window) {
    QRect place = widget->rect();
    for (const QWidget* inner = widget; inner != window; inner = inner->parentWidget()) {
        place.translate(inner->pos());
        if (!inner->parentWidget()->rect().contains(place))
            return QStringLiteral("%1 reaches out of %2")
                .arg(describe(widget), describe(inner->parentWidget()));
    }
    return QString();
}

inline QStringList cutTexts(QWidget* window) {
    QStringList faults;
    for (const QWidget* widget : textWidgets(window))
        for (const QString& fault : {cutOff(widget), outside(widget, window)})
            if (!fault.isEmpty())
                faults << fault;
    for (const QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; tabs->isVisibleTo(window) && i < tabs->count(); ++i)
            if (!tabs->rect().contains(tabs->tabRect(i)))
                faults << QStringLiteral("tab \"%1\" of %2").arg(tabs->tabText(i), describe(tabs));
    return faults;
}

// A list shows its item whole, or gives it whole as its tool tip when the
// pointer rests on it.
inline QString cutItem(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const QString item = list->currentText();
    if (list->fontMetrics().horizontalAdvance(item) <= field.width())
        return QString();
    const QPoint middle = list->rect().center();
    QHelpEvent help(QEvent::ToolTip, middle, list->mapToGlobal(middle));
    QApplication::sendEvent(list, &help);
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip == item ? QString()
                       : QStringLiteral("%1 cuts \"%2\" and gives the tip \"%3\"")
                             .arg(describe(list), item, tip);
}

// A text box that is not being edited shows the beginning of its text.
inline QString cutStart(const QLineEdit* box) {
    const int room = box->width() - 8;
    if (box->hasFocus() || box->cursorPosition() == 0 ||
        box->fontMetrics().horizontalAdvance(box->text()) <= room)
        return QString();
    return QStringLiteral("%1 shows the end of \"%2\"").arg(describe(box), box->text());
}

// The lists and text boxes of the window that show on screen, each showing
// what it holds from its beginning.
inline QStringList cutValues(QWidget* window) {
    QStringList faults;
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (list->isVisibleTo(window))
            if (const QString fault = cutItem(list); !fault.isEmpty())
                faults << fault;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisibleTo(window) && !qobject_cast<const QComboBox*>(box->parentWidget()))
            if (const QString fault = cutStart(box); !fault.isEmpty())
                faults << fault;
    return faults;
}

// Widgets whose children are laid out by the program rather than by Qt's
// own compound widgets (scroll areas, lists, tab bars, menus).
inline bool laidOutByProgram(const QWidget* widget) {
    return widget->isWindow() || qobject_cast<const QGroupBox*>(widget) ||
           widget->metaObject() == &QWidget::staticMetaObject;
}

// No two visible children of one parent share a pixel, at any depth.
inline QStringList overlaps(QWidget* parent) {
    QStringList faults;
    QList<QWidget*> shown;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(parent))
            shown << child;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << describe(shown[i]) + " overlaps " + describe(shown[j]);
        if (laidOutByProgram(shown[i]))
            faults << overlaps(shown[i]);
    }
    return faults;
}

// The application font at this many times its usual size, for as long as
// the object lives.
class ScaledFont {
public:
    explicit ScaledFont(qreal factor) : m_usual(QApplication::font()) {
        QFont font = m_usual;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else
            font.setPixelSize(qRound(font.pixelSize() * factor));
        QApplication::setFont(font);
    }
    ~ScaledFont() { QApplication::setFont(m_usual); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

private:
    QFont m_usual;
};

} // namespace WidgetFit
