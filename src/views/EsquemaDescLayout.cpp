/*
 * Computes where the drawing area and the description's buttons go, from sizes alone.
 */
#include "views/EsquemaDescLayout.h"

namespace trevik {

EsquemaDescLayout esquemaDescLayout(const QSize& view)
{
    // At 800 x 1128 the dock gets 564: 64 for the zoom bar and 500 for the drawing, which leaves
    // 500 for the text above the button bar.
    if (view.width() < view.height())
        return {EsquemaDescLayout::Dock::Top,
                (view.height() - kEsquemaButtonBar - kEsquemaZoomBar) / 2 + kEsquemaZoomBar};
    return {EsquemaDescLayout::Dock::Left, view.width() / 2};
}

EsquemaButtonBar esquemaButtonBar(int width, const QList<int>& buttonWidths)
{
    constexpr int kGap = 4, kButtonHeight = 52;
    QList<int> rows; // each button's row, 0 the bottom one
    QList<int> lefts;
    int row = 0;
    int right = width - kGap;
    for (int w : buttonWidths) {
        // The second test lets a button wider than the bar stay first in its row instead of
        // leaving an empty one.
        if (right - w < kGap && right != width - kGap) {
            ++row;
            right = width - kGap;
        }
        lefts.append(right - w);
        rows.append(row);
        right -= w + kGap;
    }
    EsquemaButtonBar bar;
    bar.height = (row + 1) * kEsquemaButtonBar;
    const int top = (kEsquemaButtonBar - kButtonHeight) / 2;
    // Rows were counted from the bottom: of two, row 0 lies at y 70 and row 1 at 6.
    for (int i = 0; i < buttonWidths.size(); ++i)
        bar.buttons.append(QRect(lefts.at(i), (row - rows.at(i)) * kEsquemaButtonBar + top,
                                 buttonWidths.at(i), kButtonHeight));
    return bar;
}

} // namespace trevik
