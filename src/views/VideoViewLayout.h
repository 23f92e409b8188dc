#pragma once

#include <QRect>
#include <QSize>

namespace trevik {

// The video view, in client pixels: a 76-pixel button bar at the bottom with "Sair" at its left, and
// above it a 5-pixel grey frame around the white area holding the video area and the text below it.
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

VideoViewLayout videoViewLayout();

} // namespace trevik
