#pragma once

#include <QRect>
#include <QSize>

namespace trevik {

// The signal view, in client pixels: a 76-pixel button bar at the bottom with "Sair", "Anterior" and
// "Próximo" from the left, and above it a 5-pixel grey frame around the white area holding the trace
// area at the top and the explanation below it. Designed 406 wide and 580 high; single mode is 340 wide. On a
// screen lower than that the explanation (then the trace) gives up height, so the buttons stay on screen.
struct SignalViewLayout
{
    QSize client;
    QRect buttonBar;
    QRect closeButton;    // inside buttonBar
    QRect anteriorButton; // inside buttonBar
    QRect proximoButton;  // inside buttonBar
    QRect whiteArea;      // inside the frame
    QRect traceArea;      // pnlEsquema, inside whiteArea
    QRect textArea;       // redDetalhes, inside whiteArea
};

inline constexpr int kSignalDesignWidth = 406;
inline constexpr int kSignalSingleWidth = 340;
inline constexpr int kSignalDesignHeight = 580;

SignalViewLayout signalViewLayout(int width, int screenHeight);

} // namespace trevik
