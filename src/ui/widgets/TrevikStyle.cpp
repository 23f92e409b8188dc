#include "ui/widgets/TrevikStyle.h"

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

void drawFlatPanel(const QStyleOption& option, QPainter& painter)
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
    const QColor outline = focus ? palette.highlight().color() : palette.mid().color();
    drawOutline(painter, option.rect, width, outline);
}

} // namespace

TrevikStyle::TrevikStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TrevikStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if ((element == PE_PanelButtonTool || element == PE_PanelButtonCommand) && option && painter) {
        drawFlatPanel(*option, *painter);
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
    // A check box without a text of its own (its label is a separate control, on the black main area)
    // would show its focus nowhere: the box itself gets the outline the buttons have.
    if (element == CE_CheckBox && option && painter && (option->state & State_HasFocus)) {
        const QRect box = subElementRect(SE_CheckBoxIndicator, option, widget).adjusted(-2, -2, 2, 2);
        drawOutline(*painter, box.intersected(option->rect), 2, option->palette.highlight().color());
    }
}

} // namespace trevik
