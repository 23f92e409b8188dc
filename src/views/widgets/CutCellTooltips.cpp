#include "views/widgets/CutCellTooltips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace trevik {

void CutCellTooltips::install(QAbstractItemView* grid)
{
    grid->setItemDelegate(new CutCellTooltips(grid));
}

bool CutCellTooltips::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle* style = view->style();
    // A cell the grid shows only in part is cut as well.
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).intersected(view->viewport()->rect());
    // The style keeps a margin on each side of the text inside that rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, view) + 1;
    if (cell.fontMetrics.horizontalAdvance(cell.text) <= textRect.width() - 2 * margin) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    return true;
}

} // namespace trevik
