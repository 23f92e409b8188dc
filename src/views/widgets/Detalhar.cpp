/*
 * Both overloads end in one helper that finds or creates the single diagram view, lets a callback
 * write the record into it, and shows it over the list. The view is shared by faults and
 * verifications, so a callback sets the record together with FTipoInfo. The returned pointer is
 * the view held under kDiagramDescription.
 */
#include "views/widgets/Detalhar.h"

#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "views/widgets/TfrmEsquemaDesc.h"

namespace trevik {

namespace {
TfrmEsquemaDesc* laysOver(const ScreenContext& context, const QRect& listGeometry,
                          const std::function<void(TfrmEsquemaDesc&)>& store)
{
    ViewHost& views = context.window.views();
    // Created on first use and kept (its movie control stays warm); the record is in place before the
    // show event builds the content.
    if (auto* view = static_cast<TfrmEsquemaDesc*>(views.view(view_names::kDiagramDescription))) {
        // show() on a widget that is already visible sends no show event, so without this hide the
        // content of the previous record would stay on screen.
        view->hide();
        store(*view);
        view->setGeometry(listGeometry);
        view->show();
        view->raise();
        return view;
    }
    return static_cast<TfrmEsquemaDesc*>(views.layOver(
        view_names::kDiagramDescription,
        [&](QWidget* parent) {
            auto* view = new TfrmEsquemaDesc(context, parent);
            // Stored inside the factory, so the host never receives a view without its record.
            store(*view);
            return view;
        },
        listGeometry));
}
} // namespace

TfrmEsquemaDesc* Detalhar(const ScreenContext& context, const TFalha& _Falha, const QRect& listGeometry)
{
    return laysOver(context, listGeometry, [&](TfrmEsquemaDesc& view) {
        view._Falha = _Falha;
        // A reused view may still hold a verification from an earlier call; the kind marks the
        // fault as the current record.
        view.FTipoInfo = TTipoInfo::Falhas;
    });
}

TfrmEsquemaDesc* Detalhar(const ScreenContext& context, const TVerificacao& _Verificacao,
                          const QRect& listGeometry)
{
    return laysOver(context, listGeometry, [&](TfrmEsquemaDesc& view) {
        view._Verificacao = _Verificacao;
        view.FTipoInfo = TTipoInfo::Verificacoes;
    });
}

} // namespace trevik
