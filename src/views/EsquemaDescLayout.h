#pragma once

#include <QSize>

namespace trevik {

// Where the diagram-and-description view puts its drawing area (only while it shows a drawing): at the
// top in portrait, so that the drawing and the text get equal heights, otherwise the left half.
struct EsquemaDescLayout
{
    enum class Dock { Top, Left };
    Dock dock = Dock::Left;
    int extent = 0; // height at the top, width at the left
};

inline constexpr int kEsquemaButtonBar = 64;
inline constexpr int kEsquemaZoomBar = 64;
// The fault's code and title across the top.
inline constexpr int kEsquemaHeading = 36;

EsquemaDescLayout esquemaDescLayout(const QSize& view);

} // namespace trevik
