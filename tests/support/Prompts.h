#pragma once

#include "FileDialogs.h"
#include "MsgBox.h"

#include <QList>
#include <QQueue>
#include <optional>

// Answers the program's message boxes and file dialogs for the length of a
// test and records what was asked. Unanswered boxes get OK / No; unanswered
// dialogs are cancelled.
class Prompts {
public:
    Prompts();
    ~Prompts();
    Prompts(const Prompts&) = delete;
    Prompts& operator=(const Prompts&) = delete;

    void answer(MsgBoxAnswer answer) { m_answers.enqueue(answer); }
    // The next box is answered as Enter answers it: with its default button.
    void pressEnter() { m_answers.enqueue(std::nullopt); }
    void choose(const QString& pathText, const QString& selectedFilter = QString());

    QList<MsgBoxRequest> messages;
    QList<FileDialogRequest> dialogs;
    QStringList texts() const; // the texts of the boxes shown, in order
    void clear();

    // A callback run while a box is "shown", e.g. to look at the window then.
    std::function<void(const MsgBoxRequest&)> onMessage;

private:
    QQueue<std::optional<MsgBoxAnswer>> m_answers;
    QQueue<FileDialogAnswer> m_paths;
};
