#pragma once

#include "selection/widgets/ScreenContext.h"

namespace trevik {

// The options that show the list view: btnFalhas, btnSintomas, btnVerificacoes and btnSinais. A catalogue
// error leaves the handler (the window reports it); the list is then not shown and the wait message is
// closed.
void registerListOptions(const ScreenContext& context, const OptionSink& sink);

} // namespace trevik
