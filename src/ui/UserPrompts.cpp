/*
 * Holds the program-wide pointer to the prompts in use; it starts at a silent object and returns
 * to it for nullptr, so userPrompts can always dereference it.
 */
#include "ui/UserPrompts.h"

namespace trevik {
namespace {

class SilentPrompts final : public UserPrompts
{
public:
    int MostraMensagem(const QString&, const QString&, bool, const QString&, int) override { return 0; }
    int MostraOpcoes(const QString&, const QString&, const QString&, const QString&, int) override { return 0; }
    int MostraAguarde(const QString&, const QString&) override { return 0; }
    int FechaAguarde() override { return 0; }
};

SilentPrompts g_silent;
UserPrompts* g_current = &g_silent;

} // namespace

UserPrompts& userPrompts()
{
    return *g_current;
}

void setUserPrompts(UserPrompts* prompts)
{
    // Whoever destroys installed prompts must pass nullptr first, or g_current would dangle.
    g_current = prompts ? prompts : &g_silent;
}

} // namespace trevik
