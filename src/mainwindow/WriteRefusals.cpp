#include "WriteRefusals.h"

#include "DiscPages.h"
#include "MsgBox.h"
#include "discCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
QString retryText(RetryBy retry) {
    switch (retry) {
    case RetryBy::LeavingTheBox:
        return QCoreApplication::translate("WriteRefusals", "leave the box again to retry.");
    case RetryBy::ChangingAgain:
        return QCoreApplication::translate("WriteRefusals", "make the change again.");
    case RetryBy::AddingAgain:
        return QCoreApplication::translate("WriteRefusals", "click Add DVD again.");
    case RetryBy::LoadingAgain:
        return QCoreApplication::translate("WriteRefusals", "load the picture again.");
    case RetryBy::DeletingAgain:
        return QCoreApplication::translate("WriteRefusals", "delete the DVD again.");
    case RetryBy::UndoingAgain:
        return QCoreApplication::translate("WriteRefusals", "choose the step in the Edit menu again.");
    }
    return QString();
}
} // namespace

bool storedOrShown(const WriteResult& result, RetryBy retry) {
    if (result.ok())
        return true;
    MsgBox::show(result.message(retryText(retry)));
    return false;
}

void showStoredCheck(QCheckBox* box, bool stored) {
    const QSignalBlocker blocker(box);
    box->setCheckState(stored ? Qt::Checked : Qt::Unchecked);
}

void showStoredLookup(const LookupBinding& list, qint32 stored) {
    const qint16 p = stored > 0 ? findItemIndex(*list.ids, *list.count, stored) : -1;
    const QSignalBlocker blocker(list.combo);
    list.combo->setCurrentIndex(p < 0 ? -1 : p - 1);
}

// A click checks its option before the handler writes; the group may have had
// none checked before, which exclusive options cannot go back to by themselves.
void showStoredOption(std::initializer_list<QRadioButton*> group, QRadioButton* stored) {
    for (QRadioButton* option : group) {
        const QSignalBlocker blocker(option);
        option->setAutoExclusive(false);
        option->setChecked(option == stored);
        option->setAutoExclusive(true);
    }
}

void showStoredReview(QComboBox* review, int stored) {
    const QSignalBlocker blocker(review);
    review->setCurrentIndex(review->findText(QString::number(stored)));
}
