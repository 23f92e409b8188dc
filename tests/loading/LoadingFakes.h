#pragma once

#include "loading/DownloadScreen.h"
#include "ui/UserPrompts.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace trevik::test {

// The download runs on an event loop: the core tests need an application object for it.
inline void ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "trevik_loading_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// Installs itself as the program's prompts for its lifetime; records every dialog as "caption: text"
// (options as "caption: text [A|B]") and answers from a script, 0 once the script is used up.
class ScriptedPrompts final : public UserPrompts
{
public:
    explicit ScriptedPrompts(QList<int> answers = {}) : m_answers(std::move(answers)) { setUserPrompts(this); }
    ~ScriptedPrompts() override { setUserPrompts(nullptr); }

    int MostraMensagem(const QString& text, const QString& caption, bool, const QString&, int flags) override
    {
        shown << caption + QStringLiteral(": ") + text;
        lastFlags = flags;
        return next();
    }
    int MostraOpcoes(const QString& text, const QString& caption, const QString&, const QString& optionList,
                     int defaultButton) override
    {
        shown << caption + QStringLiteral(": ") + text + QStringLiteral(" [") + optionList + QLatin1Char(']');
        lastDefaultButton = defaultButton;
        return next();
    }
    int MostraAguarde(const QString&, const QString&) override { return 1; }
    int FechaAguarde() override { return 1; }

    QStringList shown;
    int lastFlags = -1;
    int lastDefaultButton = -1;

private:
    int next() { return m_answers.isEmpty() ? 0 : m_answers.takeFirst(); }
    QList<int> m_answers;
};

// The step messages and the progress values the download showed, in order.
class RecordingScreen final : public DownloadScreen
{
public:
    void mostraMensagem(const QString& text) override { messages << text; }
    void mostraProgresso(int value) override { progress << value; }

    QStringList messages;
    QList<int> progress;
};

} // namespace trevik::test
