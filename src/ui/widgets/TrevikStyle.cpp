#include "ui/widgets/TrevikStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace trevik {
namespace {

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
    const QRect r = option.rect;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), outline);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), outline);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), outline);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), outline);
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
