/*
 * Builds a request from show()'s arguments and hands it to the installed test handler, or to
 * showReal(). showReal() runs a modal QMessageBox with no icon over the active window and maps its
 * result back to an MsgBoxAnswer.
 */
#include "MsgBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MsgBox::Handler& installedHandler() {
    static MsgBox::Handler handler;
    return handler;
}
} // namespace

void MsgBox::setHandler(Handler handler) { installedHandler() = std::move(handler); }

MsgBoxAnswer MsgBox::show(const QString& text, const QString& caption, MsgBoxButtons buttons,
                          MsgBoxAnswer defaultAnswer) {
    // Works out what Enter answers. An OkOnly box gives Ok. A question gives No only when No was
    // asked, so show(text, caption, YesNo, Ok) treats Ok as Yes.
    const MsgBoxAnswer onEnter = buttons == MsgBoxButtons::OkOnly ? MsgBoxAnswer::Ok
                                 : defaultAnswer == MsgBoxAnswer::No ? MsgBoxAnswer::No
                                                                     : MsgBoxAnswer::Yes;
    const MsgBoxRequest request{text, caption, buttons, onEnter};
    if (installedHandler())
        return installedHandler()(request);
    return showReal(request);
}

MsgBoxAnswer MsgBox::showReal(const MsgBoxRequest& request) {
    QMessageBox box(QMessageBox::NoIcon, request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (request.buttons == MsgBoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultAnswer == MsgBoxAnswer::No ? QMessageBox::No
                                                                       : QMessageBox::Yes);
        // Escape presses No, so backing out of a question never answers Yes.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    // An OkOnly box answers Ok however it was closed. For a question, any result other than Yes
    // counts as No.
    if (request.buttons == MsgBoxButtons::OkOnly)
        return MsgBoxAnswer::Ok;
    return result == QMessageBox::Yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
}
