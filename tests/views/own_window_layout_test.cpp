#include "views/SignalViewLayout.h"
#include "views/VideoViewLayout.h"

#include <QList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace trevik {
namespace {

// The signal and video windows open on their own, centred on the screen: on any screen their button bar
// and every button in it lie inside the window, which is never higher than the screen; above the bar the
// white area keeps its parts one under the other.
// What both windows have, from either layout.
struct Parts
{
    QSize client;
    QRect bar;
    QList<QRect> buttons; // in the bar
    QRect white;
    QList<QRect> stacked; // top to bottom, in the white area
};

// One signal alone hides the paging buttons.
Parts signalParts(int width, int screenHeight)
{
    const SignalViewLayout l = signalViewLayout(width, screenHeight);
    QList<QRect> shown{l.closeButton};
    if (width == kSignalDesignWidth)
        shown << l.anteriorButton << l.proximoButton;
    return {l.client, l.buttonBar, shown, l.whiteArea, {l.traceArea, l.textArea}};
}

Parts videoParts(int screenHeight)
{
    const VideoViewLayout l = videoViewLayout(screenHeight);
    return {l.client, l.buttonBar, {l.sairButton}, l.whiteArea, {l.videoArea, l.textArea}};
}

// The signal and video windows open on their own, centred on the screen: on any screen their button bar
// and every button in it lie inside the window, which is never higher than the screen; above the bar the
// white area keeps its parts one under the other.
TEST(OwnWindowLayout, TheButtonsStayOnScreenAtEveryScreenHeight)
{
    const std::pair<const char*, std::function<Parts(int)>> windows[] = {
        {"signal list", [](int h) { return signalParts(kSignalDesignWidth, h); }},
        {"one signal", [](int h) { return signalParts(kSignalSingleWidth, h); }},
        {"video", videoParts},
    };
    for (const auto& [name, layout] : windows) {
        for (int screen : {1024, 800, 768, 600, 480, 200}) {
            const std::string at = std::string(name) + " on " + std::to_string(screen);
            const Parts p = layout(screen);
            EXPECT_EQ(p.client.height(), std::min(screen, 580)) << at;
            EXPECT_TRUE(QRect(QPoint(0, 0), p.client).contains(p.bar)) << at;
            for (const QRect& b : p.buttons)
                EXPECT_TRUE(QRect(QPoint(0, 0), p.bar.size()).contains(b)) << at;
            EXPECT_LE(p.white.bottom(), p.bar.top()) << at;
            int top = 0;
            for (const QRect& part : p.stacked) {
                EXPECT_EQ(part.top(), top) << at;
                EXPECT_GE(part.height(), 0) << at;
                top += part.height();
            }
            EXPECT_EQ(top, p.white.height()) << at;
        }
    }
}

TEST(OwnWindowLayout, AScreenLowerThanTheDesignTakesHeightFromTheTextFirst)
{
    EXPECT_EQ(signalViewLayout(kSignalDesignWidth, 768).traceArea, QRect(0, 0, 396, 300));
    EXPECT_EQ(signalViewLayout(kSignalDesignWidth, 768).textArea, QRect(0, 300, 396, 194));
    EXPECT_EQ(signalViewLayout(kSignalDesignWidth, 480).traceArea, QRect(0, 0, 396, 300));
    EXPECT_EQ(signalViewLayout(kSignalDesignWidth, 480).textArea, QRect(0, 300, 396, 94));
    EXPECT_EQ(videoViewLayout(480).videoArea, QRect(0, 0, 322, 275));
    EXPECT_EQ(videoViewLayout(480).textArea, QRect(0, 275, 322, 119));
    EXPECT_EQ(videoViewLayout(300).videoArea, QRect(0, 0, 322, 214)) << "then the video";
    EXPECT_EQ(videoViewLayout(300).textArea, QRect(0, 214, 322, 0));
}

} // namespace
} // namespace trevik
