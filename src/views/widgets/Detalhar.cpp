#include "views/widgets/Detalhar.h"

#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "views/widgets/TfrmEsquemaDesc.h"

namespace trevik {

namespace {
TfrmEsquemaDesc* laysOver(const RepairViewContext& context, const QRect& listGeometry,
                          const std::function<void(TfrmEsquemaDesc&)>& store)
{
    // The record is in place before the view's show event builds its content.
    return static_cast<TfrmEsquemaDesc*>(context.principal.views().sobrepoe(
        ViewHost::kEsquemaDesc,
        [&](QWidget* parent) {
            auto* view = new TfrmEsquemaDesc(context, parent);
            store(*view);
            return view;
        },
        context.principal.areaDetalhar(listGeometry)));
}
} // namespace

TfrmEsquemaDesc* Detalhar(const RepairViewContext& context, const TFalha& _Falha, const QRect& listGeometry)
{
    return laysOver(context, listGeometry, [&](TfrmEsquemaDesc& view) {
        view._Falha = _Falha;
        view.FTipoInfo = TTipoInfo::Falhas;
    });
}

TfrmEsquemaDesc* Detalhar(const RepairViewContext& context, const TVerificacao& _Verificacao,
                          const QRect& listGeometry)
{
    return laysOver(context, listGeometry, [&](TfrmEsquemaDesc& view) {
        view._Verificacao = _Verificacao;
        view.FTipoInfo = TTipoInfo::Verificacoes;
    });
}

} // namespace trevik
