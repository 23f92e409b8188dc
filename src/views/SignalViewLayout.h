#pragma once

#include <QRect>
#include <QSize>

namespace trevik {

// The signal view, in client pixels: a 76-pixel button bar at the bottom with "Sair", "Anterior" and
// "Próximo" from the left, and above it a 5-pixel grey frame around the white area holding the trace
// area at the top and the explanation below it. Designed 406 wide; single mode is 340 wide.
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

SignalViewLayout signalViewLayout(int width);

} // namespace trevik
