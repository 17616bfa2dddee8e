#include "ShownValues.h"

#include "DiscPages.h"
#include "discCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

void showText(QLineEdit* box, const QString& text) {
    const QSignalBlocker blocker(box);
    box->setText(text);
    // A text longer than the box shows its beginning, not its end, until
    // the user comes to edit it.
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

void showCheck(QCheckBox* box, bool value) {
    const QSignalBlocker blocker(box);
    box->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

void showLookup(const LookupBinding& list, qint32 id) {
    const qint16 p = id > 0 ? findItemIndex(*list.ids, *list.count, id) : -1;
    const QSignalBlocker blocker(list.combo);
    list.combo->setCurrentIndex(p < 0 ? -1 : p - 1);
}

void showOption(QRadioButton* option) {
    const QSignalBlocker blocker(option);
    option->setChecked(true);
}

// A click checks its option before the edit is reported; the group may have
// had none checked before, which exclusive options cannot go back to by themselves.
void showStoredOption(std::initializer_list<QRadioButton*> group, QRadioButton* stored) {
    for (QRadioButton* option : group) {
        const QSignalBlocker blocker(option);
        option->setAutoExclusive(false);
        option->setChecked(option == stored);
        option->setAutoExclusive(true);
    }
}

void showReview(QComboBox* review, int stored) {
    const QSignalBlocker blocker(review);
    review->setCurrentIndex(review->findText(QString::number(stored)));
}
