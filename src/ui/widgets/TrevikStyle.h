#pragma once

#include <QProxyStyle>

namespace trevik {

// The program's look: Fusion with flat button panels, one fill and a thin outline, in the manner of the
// program's own pictures. A flat panel is also much cheaper to draw than Fusion's gradient bevel, which
// the main window's sixteen buttons paid for at every start.
class TrevikStyle : public QProxyStyle
{
public:
    TrevikStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace trevik
