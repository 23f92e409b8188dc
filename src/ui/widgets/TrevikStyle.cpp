#include "ui/widgets/TrevikStyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace trevik {
namespace {

void drawOutline(QPainter& painter, const QRect& r, int width, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The style's own highlight, not the control's: a view's style sheet may set its selection colour
// (the highlight of its palette) to a pale grey.
QColor focusColour(const QStyle& style)
{
    return style.standardPalette().highlight().color();
}

void drawFlatPanel(const QStyle& style, const QStyleOption& option, QPainter& painter)
{
    const QPalette& palette = option.palette;
    QColor fill = palette.button().color();
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        fill = fill.darker(118);
    else if ((option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_Enabled))
        fill = fill.lighter(106);
    painter.fillRect(option.rect, fill);
    // The keyboard focus stays as plain to see as on Fusion's buttons.
    const bool focus = option.state & QStyle::State_HasFocus;
    const int width = focus ? 2 : 1;
    const QColor outline = focus ? focusColour(style) : palette.mid().color();
    drawOutline(painter, option.rect, width, outline);
}

// The selected row of a focused list or grid: a highlighted line above and below it, so the row the
// keys act on shows over the views' own pale selection colours.
void drawFocusedRow(const QRect& r, QPainter& painter, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), colour);
}

} // namespace

TrevikStyle::TrevikStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TrevikStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if ((element == PE_PanelButtonTool || element == PE_PanelButtonCommand) && option && painter) {
        drawFlatPanel(*this, *option, *painter);
        return;
    }
    // Fusion's focus mark (tabs, item cells) is a faint line: the buttons' outline instead.
    if (element == PE_FrameFocusRect && option && painter) {
        drawOutline(*painter, option->rect, 2, focusColour(*this));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace trevik

namespace trevik {

void TrevikStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Lists, grids and texts frame themselves in the focus colour while they have the keyboard.
    if (element == CE_ShapedFrame && option && painter && (option->state & State_HasFocus) &&
        qobject_cast<const QAbstractScrollArea*>(widget))
        drawOutline(*painter, option->rect, 2, focusColour(*this));
    if (element == CE_ItemViewItem && option && painter && (option->state & State_Selected) && widget &&
        widget->hasFocus())
        drawFocusedRow(option->rect, *painter, focusColour(*this));
    // The current tab of a focused tab bar, whatever the tab bar's own style sheet says of its tabs.
    if ((element == CE_TabBarTab || element == CE_TabBarTabShape) && option && painter && (option->state & State_Selected) && widget &&
        widget->hasFocus())
        drawOutline(*painter, option->rect, 2, focusColour(*this));
    // A check box without a text of its own (its label is a separate control, on the black main area)
    // would show its focus nowhere: the box itself gets the outline the buttons have.
    if (element == CE_CheckBox && option && painter && (option->state & State_HasFocus)) {
        const QRect box = subElementRect(SE_CheckBoxIndicator, option, widget).adjusted(-2, -2, 2, 2);
        drawOutline(*painter, box.intersected(option->rect), 2, focusColour(*this));
    }
}

} // namespace trevik
