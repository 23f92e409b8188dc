#include "program/widgets/OptionWiring.h"

#include "app/ProgramPaths.h"
#include "loading/widgets/DiagnosisOption.h"
#include "program/Startup.h"
#include "program/widgets/TfrmOutrasOpcoes.h"
#include "selection/widgets/TfrmPrincipal.h"
#include "views/widgets/InformationViewOptions.h"
#include "views/widgets/ListOptions.h"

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
    window.setOptionHandler(QStringLiteral("btnDiagnostico"),
                            diagnosticoHandler(window, {services.paths, services.settings, services.db,
                                                        services.protocolo, Startup::kTitulo}));
    window.setToolsHandler([services, &window] {
        TfrmOutrasOpcoes options(services.settings, services.prompts, &window);
        options.exec();
    });
    registerInformationViewOptions(window, services.db, [&window](const QString& button, auto handler) {
        window.setOptionHandler(button, std::move(handler));
    });
    registerListOptions({window, services.db, services.prompts, services.paths.programFolder()},
                        [&window](const QString& button, std::function<void()> handler) {
                            window.setOptionHandler(button, std::move(handler));
                        });
}

} // namespace trevik
