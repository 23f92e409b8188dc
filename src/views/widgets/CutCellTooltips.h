#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace trevik {

// Draws the cells as usual; a cell whose text does not fit its width shows the whole text as a tooltip,
// so a name cut by a small window can still be read.
class CutCellTooltips : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Installs one on the grid, owned by it.
    static void install(QAbstractItemView* grid);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace trevik
