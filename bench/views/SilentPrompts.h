#pragma once

#include "ui/UserPrompts.h"

namespace trevik::bench {

// The wait message costs nothing here: the figures are the lists'.
class SilentPrompts : public UserPrompts
{
public:
    int MostraMensagem(const QString&, const QString&, bool, const QString&, int) override { return 0; }
    int MostraOpcoes(const QString&, const QString&, const QString&, const QString&, int) override { return 0; }
    int MostraAguarde(const QString&, const QString&) override { return 1; }
    int FechaAguarde() override { return 1; }
};

} // namespace trevik::bench
