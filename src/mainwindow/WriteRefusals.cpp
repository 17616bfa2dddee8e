/*
 * Turns the result of a write into what the user sees. A stored write passes silently; a refused
 * one is shown once through MsgBox, with closing words chosen by the caller's RetryBy. A refusal
 * of kind Replaced also runs the single registered handler afterwards.
 */
#include "WriteRefusals.h"

#include "MsgBox.h"

#include <QCoreApplication>

namespace {
// The switch names every enumerator, so the empty string after it is reached only for a value
// outside them.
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
    case RetryBy::ReadingAgain:
        return QCoreApplication::translate("WriteRefusals", "read the disc again.");
    }
    return QString();
}

// A function-local static, so the handler exists at first use and is shared by every caller; it
// stays empty until set.
std::function<void()>& replacedCollectionHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void setReplacedCollectionHandler(std::function<void()> handler) {
    replacedCollectionHandler() = std::move(handler);
}

bool storedOrShown(const WriteResult& result, RetryBy retry) {
    if (result.ok())
        return true;
    MsgBox::show(result.message(retryText(retry)));
    // The handler runs only after MsgBox::show returns, so the message comes before the window
    // acts; an unset handler skips this step.
    if (result.refusal() == WriteRefusal::Replaced && replacedCollectionHandler())
        replacedCollectionHandler()();
    return false;
}
