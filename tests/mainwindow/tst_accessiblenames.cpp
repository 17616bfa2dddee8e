// What a screen reader hears for every control of the main window: its
// label's caption, never the value it holds.
#include "ProgramFolder.h"
#include "Prompts.h"
#include "ReelboxTest.h"
#include "StartUp.h"
#include "MainWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTreeView>

namespace {
// A caption as read: without its access key's mark, "&&" read as "&".
QString caption(QString text) {
    // The "&&" pairs are parked on a placeholder first so that the single-& removal cannot eat
    // them. For example, "Save && E&xit" becomes "Save \x01 Exit" and then "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// Returns an empty name when the control has no accessible interface, which the test then reports
// as a control with no name.
QString heardName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// Scans every label in the window for the one whose buddy is this control. It returns the first
// match, or nullptr when no label is tied to the control.
QLabel* labelOf(QWidget* window, QWidget* control) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

// Only these kinds of widget are held to the naming rules; plain labels and containers are
// skipped.
bool isControl(QWidget* widget) {
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractButton*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
           qobject_cast<QTabBar*>(widget) || qobject_cast<QTreeView*>(widget);
}
} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. It creates a fresh folder with one DVD whose genre, region
    // and rating are all set, so the lists have values to show.
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->addDisc("Heat", {{"lngGenre", 1}, {"lngRegion", 2}, {"lngRating", 1}});
        m_window = startProgram(m_folder->path());
        QVERIFY(m_window);
        m_window->show();
    }
    // The window was opened on the folder's files, so it is destroyed before the folder.
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }
    void everyControlIsNamedByItsCaption();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    Prompts m_prompts;
};

// Lists show a value (the first DVD is open) so that a name taken from the
// value would show; each control is checked by the rule its kind follows.
void AccessibleNamesTest::everyControlIsNamedByItsCaption() {
    // Opens the DVD added in init, so the lists show its values.
    m_window->reopenDisc(1);
    QStringList faults;
    int checked = 0;
    for (QWidget* control : m_window->findChildren<QWidget*>()) {
        // Widgets without an object name, and Qt's internal widgets named "qt_", are not checked.
        if (!isControl(control) || control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++checked;
        const QString name = control->objectName(), heard = heardName(control);
        QLabel* label = labelOf(m_window.get(), control);
        auto* button = qobject_cast<QAbstractButton*>(control);
        QString expected;
        if (label)
            expected = caption(label->text());
        else if (button)
            expected = caption(button->text());
        // A control with no name always fails. A labelled control must match its label's caption
        // exactly. A button only has to end with its caption, so a prefix is allowed, and a button
        // with no text just needs some name.
        if (heard.isEmpty())
            faults << name + QStringLiteral(": no name");
        else if (label && heard != expected)
            faults << QStringLiteral("%1: \"%2\", its label says \"%3\"").arg(name, heard, expected);
        else if (button && !expected.isEmpty() && !heard.endsWith(expected))
            faults << QStringLiteral("%1: \"%2\", its caption is \"%3\"").arg(name, heard, expected);
        // Catches a list whose name is its shown value, unless that value happens to equal its
        // caption.
        if (auto* list = qobject_cast<QComboBox*>(control);
            list && !list->currentText().isEmpty() && heard == list->currentText() &&
            heard != expected)
            faults << QStringLiteral("%1: named by its value").arg(name);
        if (label) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            // The first label relation must point to the very label whose buddy the control is.
            const auto related = face->relations(QAccessible::Label);
            if (related.isEmpty() || related.first().first->object() != label)
                faults << name + QStringLiteral(": not related to its label");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // More than 50 controls must have been checked, so a filter that skipped everything cannot
    // pass.
    QVERIFY(checked > 50);
}

REELBOX_TEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
