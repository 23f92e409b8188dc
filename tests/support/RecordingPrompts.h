#pragma once

#include "ui/UserPrompts.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>

namespace trevik::test {

// One call the code made to the user's prompts.
struct PromptCall
{
    enum Kind { Message, Options, Wait, CloseWait };

    Kind kind = Message;
    QString text;
    QString caption;
    QString picture;
    QString options; // the option list of a choice, "|" between the options
    bool silent = false;
    int flags = 0; // a message's buttons, a choice's default button

    static PromptCall message(const QString& text, const QString& caption, bool silent,
                              const QString& picture, int flags)
    {
        return {Message, text, caption, picture, {}, silent, flags};
    }
    static PromptCall choice(const QString& text, const QString& caption, const QString& picture,
                             const QString& options, int defaultButton)
    {
        return {Options, text, caption, picture, options, false, defaultButton};
    }

    bool operator==(const PromptCall&) const = default;
};

inline void PrintTo(const PromptCall& call, std::ostream* os)
{
    static const char* const kinds[] = {"message", "options", "wait", "close wait"};
    *os << kinds[call.kind] << " \"" << call.caption.toStdString() << "\": \"" << call.text.toStdString()
        << "\" picture \"" << call.picture.toStdString() << "\" options \"" << call.options.toStdString()
        << "\" silent " << call.silent << " flags " << call.flags;
}

// Stands in for the user: records every call in order and answers messages and choices from a script,
// then with `otherwise`. Wait windows open and close as the real one: a second one does not open.
class RecordingPrompts : public UserPrompts
{
public:
    RecordingPrompts() = default;
    explicit RecordingPrompts(std::deque<int> script) : answers(std::move(script)) {}

    int MostraMensagem(const QString& text, const QString& caption, bool silent, const QString& pictureFile,
                       int flags) override
    {
        record(PromptCall::message(text, caption, silent, pictureFile, flags));
        return messageAnswer ? *messageAnswer : next();
    }
    int MostraOpcoes(const QString& text, const QString& caption, const QString& pictureFile,
                     const QString& optionList, int defaultButton) override
    {
        record(PromptCall::choice(text, caption, pictureFile, optionList, defaultButton));
        return next();
    }
    int MostraAguarde(const QString& text, const QString& caption) override
    {
        record({PromptCall::Wait, text, caption, {}, {}, false, 0});
        return m_waitsOpen++ == 0 ? 1 : 0;
    }
    int FechaAguarde() override
    {
        record({PromptCall::CloseWait, {}, {}, {}, {}, false, 0});
        return m_waitsOpen > 0 ? (--m_waitsOpen, 1) : 0;
    }

    // The calls of one kind, in order.
    QList<PromptCall> of(PromptCall::Kind kind) const
    {
        QList<PromptCall> found;
        for (const PromptCall& call : calls) {
            if (call.kind == kind)
                found << call;
        }
        return found;
    }

    // Wait windows asked for and not closed yet.
    int waitsOpen() const { return m_waitsOpen; }

    QList<PromptCall> calls;
    std::deque<int> answers;
    int otherwise = 0;
    // Set, it answers every message and the script only the choices.
    std::optional<int> messageAnswer;
    // Runs as each call comes, before it is answered: for what must hold at that moment.
    std::function<void(const PromptCall&)> onCall;

private:
    void record(const PromptCall& call)
    {
        calls << call;
        if (onCall)
            onCall(call);
    }
    int next()
    {
        if (answers.empty())
            return otherwise;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int m_waitsOpen = 0;
};

// The program's prompts for as long as it lives.
class InstalledPrompts : public RecordingPrompts
{
public:
    explicit InstalledPrompts(std::deque<int> script = {}) : RecordingPrompts(std::move(script))
    {
        setUserPrompts(this);
    }
    ~InstalledPrompts() override { setUserPrompts(nullptr); }
};

} // namespace trevik::test
