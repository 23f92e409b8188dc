#pragma once

#include "loading/DownloadScreen.h"
#include "support/RecordingPrompts.h"
#include "support/TestApplication.h"

#include <QList>
#include <QStringList>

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

} // namespace trevik::test
