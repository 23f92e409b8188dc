#include "views/SignalViewLayout.h"

namespace trevik {

SignalViewLayout signalViewLayout(int width)
{
    constexpr int height = 580, barHeight = 76, frame = 5, traceHeight = 300, buttonWidth = 125;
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
