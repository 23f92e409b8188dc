#pragma once

#include <QRect>
#include <QSize>

namespace trevik {

// The video view, in client pixels: a 76-pixel button bar at the bottom with "Sair" at its left, and
// above it a 5-pixel grey frame around the white area holding the video area and the text below it.
// Designed 580 high; on a lower screen the text (then the video) gives up height, so "Sair" stays on screen.
struct VideoViewLayout
{
    QSize client;
    QRect buttonBar;
    QRect sairButton; // inside buttonBar
    QRect whiteArea;  // inside the frame
    QRect videoArea;  // pnlVideo, inside whiteArea
    QRect videoControl; // inside videoArea
    QRect textArea;   // redDescricao, inside whiteArea
};

inline constexpr int kVideoDesignHeight = 580;

VideoViewLayout videoViewLayout(int screenHeight);

} // namespace trevik
