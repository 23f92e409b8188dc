#include "views/EsquemaDescLayout.h"

namespace trevik {

EsquemaDescLayout esquemaDescLayout(const QSize& view)
{
    if (view.width() < view.height())
        return {EsquemaDescLayout::Dock::Top,
                (view.height() - kEsquemaButtonBar - kEsquemaZoomBar) / 2 + kEsquemaZoomBar};
    return {EsquemaDescLayout::Dock::Left, view.width() / 2};
}

} // namespace trevik
