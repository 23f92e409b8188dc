/*
 * Picks the dock side and column widths of a list view: the widths come from the window, the
 * description's extent from the view. A kind without a case leaves columnWidths empty.
 */
#include "views/ListViewLayout.h"

namespace trevik {

ListViewLayout listViewLayout(TTipoInfo kind, const QSize& window, const QSize& view)
{
    const int W = window.width();
    const bool portrait = W < window.height();
    ListViewLayout layout;
    layout.descriptionDock = portrait ? ListViewLayout::Dock::Bottom : ListViewLayout::Dock::Right;
    layout.descriptionExtent = portrait ? view.height() / 2 : view.width() / 2;
    switch (kind) {
    case TTipoInfo::Falhas:
        // A 1000-pixel window gives 150 and 820, with 30 pixels left unassigned.
        layout.columnWidths = {150, W - 150 - 30};
        break;
    case TTipoInfo::Sintomas:
        layout.columnWidths = {portrait ? W - 30 : W / 2 - 30};
        break;
    case TTipoInfo::Verificacoes:
        layout.columnWidths = {W - 30};
        break;
    case TTipoInfo::Sinais:
        layout.columnWidths = {180, W - 180 - 30};
        break;
    }
    return layout;
}

} // namespace trevik
