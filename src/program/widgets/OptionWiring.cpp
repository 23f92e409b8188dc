#include "program/widgets/OptionWiring.h"

#include "program/Startup.h"
#include "program/widgets/TfrmOutrasOpcoes.h"
#include "selection/widgets/TfrmPrincipal.h"

#include <memory>

namespace trevik {

void wireMainWindow(TfrmPrincipal& window, const ProgramServices& services)
{
    auto startup = std::make_shared<std::unique_ptr<Startup>>();
    window.setSequences({[startup, services, &window](StartupScreen& screen) {
                             *startup = std::make_unique<Startup>(
                                 Startup::Context{services.paths, services.settings, window.tradutor(),
                                                  services.db, services.prompts, services.protocolo, screen});
                             return (*startup)->run();
                         },
                         [startup] {
                             if (*startup)
                                 (*startup)->closeDown();
                         }});
    window.setToolsHandler([services, &window] {
        TfrmOutrasOpcoes options(services.settings, services.prompts, &window);
        options.exec();
    });
}

} // namespace trevik
