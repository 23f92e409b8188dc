/*
 * Computes the video view's rectangles for a fixed width, giving the video its share of the height
 * before the text and placing nested areas relative to their parent.
 */
#include "views/VideoViewLayout.h"

#include <algorithm>

namespace trevik {

VideoViewLayout videoViewLayout(int screenHeight)
{
    constexpr int width = 332, barHeight = 76, frame = 5;
    // At 400 the white area is 314 high, 275 for the video and 39 for the text; at 300 the video
    // shrinks to 214 and the text to nothing. The lower bound of 86 stops both at zero.
    const int height = std::clamp(screenHeight, barHeight + 2 * frame, kVideoDesignHeight);
    const int videoHeight = std::min(275, height - barHeight - 2 * frame);
    VideoViewLayout layout;
    layout.client = QSize(width, height);
    layout.buttonBar = QRect(0, height - barHeight, width, barHeight);
    layout.sairButton = QRect(0, (barHeight - 60) / 2, 125, 60);
    layout.whiteArea = QRect(frame, frame, width - 2 * frame, height - barHeight - 2 * frame);
    layout.videoArea = QRect(0, 0, layout.whiteArea.width(), videoHeight);
    layout.videoControl = QRect(0, 0, 320, videoHeight);
    layout.textArea = QRect(0, videoHeight, layout.whiteArea.width(), layout.whiteArea.height() - videoHeight);
    return layout;
}

} // namespace trevik
