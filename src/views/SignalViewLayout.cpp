/*
 * Computes the signal view's rectangles from the bottom up: the bar's fixed height is taken first,
 * the trace gets up to 300 pixels of the rest and the text what remains. Buttons are placed
 * relative to the bar, trace and text relative to the white area.
 */
#include "views/SignalViewLayout.h"

#include <algorithm>

namespace trevik {

SignalViewLayout signalViewLayout(int width, int screenHeight)
{
    constexpr int barHeight = 76, frame = 5, buttonWidth = 125;
    // A screen height of 480 leaves 394 white pixels: 300 for the trace and 94 for the text. The
    // lower bound of 86 keeps the white area's height from going negative.
    const int height = std::clamp(screenHeight, barHeight + 2 * frame, kSignalDesignHeight);
    const int traceHeight = std::min(300, height - barHeight - 2 * frame);
    SignalViewLayout layout;
    layout.client = QSize(width, height);
    layout.buttonBar = QRect(0, height - barHeight, width, barHeight);
    const int top = (barHeight - 60) / 2;
    layout.closeButton = QRect(0, top, buttonWidth, 60);
    layout.anteriorButton = QRect(buttonWidth, top, buttonWidth, 60);
    layout.proximoButton = QRect(2 * buttonWidth, top, buttonWidth, 60);
    layout.whiteArea = QRect(frame, frame, width - 2 * frame, height - barHeight - 2 * frame);
    layout.traceArea = QRect(0, 0, layout.whiteArea.width(), traceHeight);
    layout.textArea =
        QRect(0, traceHeight, layout.whiteArea.width(), layout.whiteArea.height() - traceHeight);
    return layout;
}

} // namespace trevik
