#include "support/WidgetTestSupport.h"
#include "ui/widgets/TrevikStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace trevik {
namespace {

QImage panel(QStyle::State state)
{
    TrevikStyle style;
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 40, 20);
    option.palette = style.standardPalette();
    option.state = QStyle::State_Enabled | QStyle::State_Raised | state;
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    return image;
}

// The flat panel still tells the states apart: the keyboard focus by a highlighted outline two pixels
// wide, a pressed button by a darker face.
TEST(TrevikStyleTest, FocusAndPressedButtonsStayVisible)
{
    ensureApplication();
    const QImage normal = panel({});
    const QImage focused = panel(QStyle::State_HasFocus);
    const QImage pressed = panel(QStyle::State_Sunken);
    const QColor highlight = TrevikStyle().standardPalette().highlight().color();

    EXPECT_NE(normal.pixelColor(0, 0), normal.pixelColor(20, 10)) << "an outline frames the face";
    EXPECT_EQ(focused.pixelColor(0, 0), highlight);
    EXPECT_EQ(focused.pixelColor(1, 1), highlight);
    EXPECT_NE(normal.pixelColor(1, 1), highlight);
    EXPECT_EQ(focused.pixelColor(20, 10), normal.pixelColor(20, 10));
    EXPECT_LT(pressed.pixelColor(20, 10).lightness(), normal.pixelColor(20, 10).lightness());
}

} // namespace
} // namespace trevik
