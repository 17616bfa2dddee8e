#pragma once

#include <QString>
#include <functional>

// Every message box of the program goes through here. The program shows a
// real modal box; tests install a handler that records the question and
// answers it.
enum class MsgBoxButtons { OkOnly, YesNo };
enum class MsgBoxAnswer { Ok, Yes, No };

struct MsgBoxRequest {
    QString text;
    QString caption;
    MsgBoxButtons buttons = MsgBoxButtons::OkOnly;
    // The answer Enter gives: Ok for an OkOnly box, Yes or No for a question.
    MsgBoxAnswer defaultAnswer = MsgBoxAnswer::Ok;
};

class MsgBox {
public:
    static inline const QString programTitle = QStringLiteral("Reelbox");

    // A question's default answer is Yes unless given; a risky one takes No.
    static MsgBoxAnswer show(const QString& text, const QString& caption = programTitle,
                             MsgBoxButtons buttons = MsgBoxButtons::OkOnly,
                             MsgBoxAnswer defaultAnswer = MsgBoxAnswer::Yes);

    using Handler = std::function<MsgBoxAnswer(const MsgBoxRequest&)>;
    // Replaces the real boxes (tests); an empty handler restores them.
    static void setHandler(Handler handler);

private:
    static MsgBoxAnswer showReal(const MsgBoxRequest& request);
};
