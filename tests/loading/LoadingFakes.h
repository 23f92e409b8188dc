#pragma once

#include "loading/DownloadScreen.h"
#include "loading/PauseClock.h"
#include "support/RecordingPrompts.h"
#include "support/TestApplication.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace trevik::test {

// Every dialog shown, as "caption: text" (choices as "caption: text [A|B]").
inline QStringList shownDialogs(const RecordingPrompts& prompts)
{
    QStringList shown;
    for (const PromptCall& call : prompts.calls) {
        if (call.kind == PromptCall::Message)
            shown << call.caption + QStringLiteral(": ") + call.text;
        else if (call.kind == PromptCall::Options)
            shown << call.caption + QStringLiteral(": ") + call.text + QStringLiteral(" [") + call.options +
                         QLatin1Char(']');
    }
    return shown;
}

// The step messages and the progress values the download showed, in order.
class RecordingScreen final : public DownloadScreen
{
public:
    void showMessage(const QString& text) override { messages << text; }
    void showProgress(int value) override { progress << value; }

    QStringList messages;
    QList<int> progress;
};

// A clock on which every pause passes at once (its step runs as soon as the event loop is free). It writes
// down each pause that is not zero with what the screen showed when it was asked for: the figures are
// seen without being waited for.
class SteppingClock final : public PauseClock
{
public:
    void after(int ms, std::function<void()> next) override
    {
        if (ms != 0)
            pauses << QStringLiteral("%1 ms after \"%2\"").arg(ms).arg(shownNow ? shownNow() : QString());
        QTimer::singleShot(0, &m_owner, std::move(next));
    }

    std::function<QString()> shownNow;
    QStringList pauses;

private:
    QObject m_owner;
};

} // namespace trevik::test
