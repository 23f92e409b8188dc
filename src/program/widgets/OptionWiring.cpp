/*
 * Connects the main window to the start-up and close sequences, the Tools screen, the option
 * buttons and the fault search. The window keeps the handlers and calls them later, so what they
 * need is captured in them. Start-up and close share one Startup object, because the close depends
 * on what the start-up did.
 */
#include "program/widgets/OptionWiring.h"

#include "loading/widgets/DiagnosisOption.h"
#include "program/Startup.h"
#include "program/widgets/FaultSearchWiring.h"
#include "program/widgets/TfrmOutrasOpcoes.h"
#include "selection/widgets/ScreenContext.h"
#include "selection/widgets/TfrmPrincipal.h"
#include "views/widgets/InformationViewOptions.h"
#include "views/widgets/ListOptions.h"

#include <memory>

namespace trevik {

namespace {

using OptionRegistrar = void (*)(const ScreenContext& context, const OptionSink& sink);

// Every option button's screen, by the registrar that hands its handler to the window.
const OptionRegistrar kOptions[] = {
    registerListOptions,            // btnFalhas, btnSintomas, btnVerificacoes, btnSinais
    registerInformationViewOptions, // btnComponentes, btnConectores, btnCaracteristicas, btnEsquema
    registerDiagnosisOption,        // btnDiagnostico
};

} // namespace

void wireMainWindow(TfrmPrincipal& window, const ProgramServices& services)
{
    // A shared holder for an object that does not exist yet: Startup needs the screen, which
    // arrives only when the window runs the first sequence. Both lambdas hold the same holder, so
    // the second finds what the first put in.
    auto startup = std::make_shared<std::unique_ptr<Startup>>();
    window.setSequences({[startup, services, &window](StartupScreen& screen) {
                             *startup = std::make_unique<Startup>(
                                 Startup::Context{services.paths, services.settings, window.table(),
                                                  services.db, services.prompts, services.protocol, screen});
                             return (*startup)->run();
                         },
                         [startup] {
                             // A window closed without its start-up having run has no Startup, and
                             // there is nothing to write back.
                             if (*startup)
                                 (*startup)->closeDown();
                         }});
    window.setToolsHandler([services, &window] {
        TfrmOutrasOpcoes options(services.settings, services.prompts, &window);
        options.exec();
    });
    // A local that ends with this function, so a registrar whose handler needs it later must
    // capture a copy.
    const ScreenContext context{services, window};
    const OptionSink sink = [&window](const QString& button, std::function<void()> handler) {
        window.setOptionHandler(button, std::move(handler));
    };
    // Each registrar may call the sink several times, once per button it serves.
    for (const OptionRegistrar registerOptions : kOptions)
        registerOptions(context, sink);
    wireFaultSearch(window, services);
}

} // namespace trevik
