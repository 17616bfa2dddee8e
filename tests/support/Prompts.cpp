/*
 * Replaces the program's message box and file dialog handlers while a Prompts object lives, and
 * clears both handlers when it is destroyed. Each request is recorded first, then answered from
 * its own queue in order; a queued nullopt takes the box's default button.
 */
#include "Prompts.h"

Prompts::Prompts() {
    MsgBox::setHandler([this](const MsgBoxRequest& request) {
        messages.append(request);
        if (onMessage)
            onMessage(request);
        if (!m_answers.isEmpty())
            return m_answers.dequeue().value_or(request.defaultAnswer);
        // When the queue is empty, Yes/No boxes get No and every other box gets Ok.
        return request.buttons == MsgBoxButtons::YesNo ? MsgBoxAnswer::No : MsgBoxAnswer::Ok;
    });
    FileDialogs::setHandler([this](const FileDialogRequest& request) {
        dialogs.append(request);
        return m_paths.isEmpty() ? FileDialogAnswer{} : m_paths.dequeue();
    });
}

Prompts::~Prompts() {
    MsgBox::setHandler({});
    FileDialogs::setHandler({});
}

void Prompts::choose(const QString& path, const QString& selectedFilter) {
    m_paths.enqueue(FileDialogAnswer{path, selectedFilter});
}

QStringList Prompts::texts() const {
    QStringList result;
    for (const MsgBoxRequest& request : messages)
        result << request.text;
    return result;
}

void Prompts::clear() {
    messages.clear();
    dialogs.clear();
}
