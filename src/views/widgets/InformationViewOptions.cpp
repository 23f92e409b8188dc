/*
 * Hands the sink four button handlers that run later, on a click, and find their views through the
 * window's view host. The component and wiring handlers read their data first and pass it to the
 * view; the other two show the view and let it fill itself. Each handler holds its own copy of the
 * context, because the reference given at registration need not live until the click.
 */
#include "views/widgets/InformationViewOptions.h"

#include "app/ProgramPaths.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "views/ComponentQuery.h"
#include "views/WiringPages.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/TfrmCarac.h"
#include "views/widgets/TfrmComponentes.h"
#include "views/widgets/TfrmConectores.h"
#include "views/widgets/TfrmEsquemaEletrico.h"

namespace trevik {

namespace {
// The host returns a plain widget and the cast is unchecked, so a view name must go with the same
// View type wherever it is used.
template <typename View, typename Make>
View* show(const ScreenContext& context, const QString& name, Make make)
{
    return static_cast<View*>(context.window.views().show(name, make));
}
} // namespace

void registerInformationViewOptions(const ScreenContext& context, const OptionSink& sink)
{
    sink(QStringLiteral("btnComponentes"), [context] {
        context.window.views().FechaTelas();
        // Read before the view is shown: an error thrown here leaves with the old views closed and
        // no component view holding stale or empty content.
        const TListaComponentes list =
            readComponents(context.db, context.window.selection().Sistema.id_grupo_componentes);
        auto* view = show<TfrmComponentes>(context, view_names::kComponents, [context](QWidget* parent) {
            return new TfrmComponentes(context, parent);
        });
        view->Show(list);
    });

    sink(QStringLiteral("btnConectores"), [context] {
        auto* view = show<TfrmConectores>(context, view_names::kConnectors, [context](QWidget* parent) {
            return new TfrmConectores(context, parent);
        });
        view->MontaForm();
    });

    sink(QStringLiteral("btnCaracteristicas"), [context] {
        auto* view = show<TfrmCarac>(context, view_names::kCharacteristics,
                                     [context](QWidget* parent) { return new TfrmCarac(context, parent); });
        // Shown only once the whole page is written.
        view->hide();
        // If writing throws, show() is not reached and the half-written page stays hidden.
        view->EscreveTextoParam();
        view->show();
    });

    sink(QStringLiteral("btnEsquema"), [context] {
        context.window.views().FechaTelas();
        // The group comes from the selection at the time of the click, not of the registration. As
        // with the components, an error here comes before the new view is shown.
        const TArrayStr pages = readWiringPages(context.db, context.window.selection().Sistema.id_grupo_ee,
                                                context.paths.programFolder(), MovieView::mediaFolder());
        auto* view =
            show<TfrmEsquemaEletrico>(context, view_names::kWiringDiagram, [context](QWidget* parent) {
                return new TfrmEsquemaEletrico(context, parent);
            });
        view->CarregaEsquemas(pages);
        // Called after CarregaEsquemas, so the view already has its pages.
        view->LerSwf(0);
    });
}

} // namespace trevik
