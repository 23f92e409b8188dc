/*
 * Gives the window a handler for btnDiagnostico that builds a new DiagnosisLaunch per click and
 * runs it on the selection the window has at that moment. The launch receives the download window,
 * the program start, the busy notice, the language and the program's exit as callables. The
 * translation table and the history are shared by the handler, so they last from one click to the
 * next.
 */
#include "loading/widgets/DiagnosisOption.h"

#include "app/ProgramPaths.h"
#include "loading/DiagnosisHistory.h"
#include "loading/DiagnosisLaunch.h"
#include "loading/ExecutaPrograma.h"
#include "loading/FlxKey.h"
#include "loading/widgets/TfrmDownload.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <QCoreApplication>
#include <memory>

namespace trevik {

void registerDiagnosisOption(const ScreenContext& context, const OptionSink& sink)
{
    // Owned by the handler's captures, since this function has returned long before the first
    // click.
    auto table = std::make_shared<TranslationTable>(QStringLiteral("TfrmPrincipal"));
    // One for the run: a history that cannot be written is told once.
    auto history = std::make_shared<DiagnosisHistory>(DiagnosisHistory::defaultFile());
    sink(QStringLiteral("btnDiagnostico"), [context, table, history] {
        MainWindowServices& window = context.window;
        const auto download = [context](const TSelecao& selection) {
            const ProgramPaths& paths = context.paths;
            // Built per call, so a download starts with the equipment type and window title of
            // that moment.
            TfrmDownload frm({context.protocol, context.settings.GetTipoEquipFlx(), paths.selectionIni(),
                              paths.programFolder() + QStringLiteral("flx/"), flxKeyFile(paths),
                              paths.confGeralIni(), context.window.title(), QByteArray(), QString()},
                             context.window.ownerWindow());
            // ShowModal returns after the window has closed; its 1 or 2 is dropped because the
            // outcome, read while frm still exists, is what the launch takes.
            frm.ShowModal(selection);
            return frm.outcome();
        };
        const auto runProgram = [](const QString& file, const QString& language, const QString& folder) {
            return ExecutaPrograma(QStringLiteral("open"), file, language, true, 1, folder);
        };
        // The end of the busy state is passed to the window as an empty text.
        const auto setBusy = [&window, table](bool busy) {
            window.setBusy(busy ? TraduzChave(*table, QStringLiteral("strDiagnosticoEmAndamento"))
                                : QString());
        };
        DiagnosisLaunch launch({context.paths, context.settings, context.db, *table, download, runProgram,
                                [] { return silDispatcher().language(); }, [] { QCoreApplication::exit(0); },
                                setBusy, history.get()});
        launch.btnDiagnosticoClick(window.selection());
    });
}

} // namespace trevik
