#include "views/widgets/InformationViewOptions.h"

#include "app/ProgramPaths.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "views/ComponentQuery.h"
#include "views/WiringPages.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/TfrmCarac.h"
#include "views/widgets/TfrmComponentes.h"
#include "views/widgets/TfrmConectores.h"
#include "views/widgets/TfrmEsquemaEletrico.h"

namespace trevik {

namespace {
template <typename View, typename Make> View* show(MainWindowServices& main, const char* name, Make make)
{
    return static_cast<View*>(main.views().mostra(QLatin1String(name), make));
}
} // namespace

void registerInformationViewOptions(MainWindowServices& main, TvBdDezo& db, const OptionRegistrar& setHandler)
{
    setHandler(QStringLiteral("btnComponentes"), [&main, &db] {
        main.views().FechaTelas();
        const TListaComponentes list = readComponents(db, main.selecaoAtual().Sistema.id_grupo_componentes);
        auto* view = show<TfrmComponentes>(main, "TfrmComponentes",
                                           [&main](QWidget* parent) { return new TfrmComponentes(main, parent); });
        view->Show(list);
    });

    setHandler(QStringLiteral("btnConectores"), [&main, &db] {
        auto* view = show<TfrmConectores>(main, "TfrmConectores",
                                          [](QWidget* parent) { return new TfrmConectores(parent); });
        view->MontaForm(db, main.selecaoAtual(), programPaths().programFolder());
    });

    setHandler(QStringLiteral("btnCaracteristicas"), [&main, &db] {
        auto* view =
            show<TfrmCarac>(main, "TfrmCarac", [](QWidget* parent) { return new TfrmCarac(parent); });
        // Shown only once the whole page is written.
        view->hide();
        view->EscreveTextoParam(db, main.selecaoAtual().Sistema);
        view->show();
    });

    setHandler(QStringLiteral("btnEsquema"), [&main, &db] {
        main.views().FechaTelas();
        const TArrayStr pages = readWiringPages(db, main.selecaoAtual().Sistema.id_grupo_ee,
                                                programPaths().programFolder(), MovieView::mediaFolder());
        auto* view = show<TfrmEsquemaEletrico>(
            main, "TfrmEsquemaEletrico", [&main](QWidget* parent) { return new TfrmEsquemaEletrico(main, parent); });
        view->CarregaEsquemas(pages);
        view->LerSwf(0);
    });
}

} // namespace trevik
