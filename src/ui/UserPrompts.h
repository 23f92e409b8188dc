#pragma once

#include <QString>

namespace trevik {

// How the core asks the user something. The widgets implement it with the program's own dialogs;
// without one installed the core never blocks: every call returns 0 ("no button chosen").
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    // Message, information or yes/no dialog; returns the pressed button's result (1 OK, 6 Yes, 7 No...).
    virtual int MostraMensagem(const QString& text, const QString& caption, bool silent,
                               const QString& pictureFile, int flags) = 0;
    // Option dialog; optionList separated by "|"; returns 10 + the chosen option's number, or 0.
    virtual int MostraOpcoes(const QString& text, const QString& caption, const QString& pictureFile,
                             const QString& optionList, int defaultButton) = 0;
    // Non-modal wait window; 1 when opened, 0 when one was already open.
    virtual int MostraAguarde(const QString& text, const QString& caption) = 0;
    // 1 when a wait window was open, 0 otherwise.
    virtual int FechaAguarde() = 0;
};

// The prompts in use for the whole program; a silent one until the widgets install theirs.
UserPrompts& userPrompts();
// Installs the prompts (nullptr puts back the silent one). The caller keeps ownership.
void setUserPrompts(UserPrompts* prompts);

} // namespace trevik
