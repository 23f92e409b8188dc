#pragma once

#include "ui/UserPrompts.h"

namespace trevik {

// The core's questions answered with the program's own dialogs; choices centre on the main window.
class CustomMsgPrompts final : public UserPrompts
{
public:
    int MostraMensagem(const QString& text, const QString& caption, bool silent, const QString& pictureFile,
                       int flags) override;
    int MostraOpcoes(const QString& text, const QString& caption, const QString& pictureFile,
                     const QString& optionList, int defaultButton) override;
    int MostraAguarde(const QString& text, const QString& caption) override;
    int FechaAguarde() override;
};

// Installs one CustomMsgPrompts for the whole program.
void installCustomMsgPrompts();

} // namespace trevik
