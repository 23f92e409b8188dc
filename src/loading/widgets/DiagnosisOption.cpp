#include "loading/widgets/DiagnosisOption.h"

#include "app/ProgramPaths.h"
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

std::function<void()> diagnosticoHandler(MainWindowServices& janela, const DiagnosisOptionServices& servicos)
{
    auto tradutor = std::make_shared<TranslationTable>(QStringLiteral("TfrmPrincipal"));
    const DiagnosisOptionServices s = servicos;
    return [&janela, s, tradutor] {
        const auto download = [&janela, s](const TSelecao& selecao) {
            TfrmDownload frm({s.protocolo, s.settings.GetTipoEquipFlx(), s.paths.selecaoIni(),
                              s.paths.programFolder() + QStringLiteral("flx/"), flxKeyFile(),
                              s.paths.confGeralIni(), s.titulo, QByteArray(), QString()},
                             janela.janela());
            return frm.ShowModal(selecao);
        };
        const auto executa = [](const QString& file, const QString& idioma, const QString& folder) {
            return ExecutaPrograma(QStringLiteral("open"), file, idioma, true, 1, folder);
        };
        const auto ocupada = [&janela, tradutor](bool sim) {
            janela.setOcupada(sim ? TraduzChave(*tradutor, QStringLiteral("strDiagnosticoEmAndamento")) : QString());
        };
        DiagnosisLaunch launch({s.paths, s.settings, s.db, *tradutor, download, executa,
                                [] { return silDispatcher().language(); }, [] { QCoreApplication::exit(0); },
                                ocupada});
        launch.btnDiagnosticoClick(janela.selecaoAtual());
    };
}

} // namespace trevik
