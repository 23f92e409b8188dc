#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace trevik::swf {

// Trace is a square wave (a switched output); the other traces are shaped like the signal they stand for.
// Check is a component check drawing, whose title block is fixed text; Drawing's shows the view's variables.
// Location shows where the connector is; Connector shows its face.
enum class DemoKind {
    Drawing,
    Wiring,
    Trace,
    Photo,
    Location,
    Adapter,
    Video,
    TestCard,
    Check,
    SteadyTrace,
    SineTrace,
    PulseTrace,
    RampTrace,
    Connector
};

// The kind named in the media manifest ("drawing", "check", "wiring", "trace", "trace-steady",
// "trace-sine", "trace-pulse", "trace-ramp", "photo", "location", "connector", "adapter", "video",
// "testcard").
std::optional<DemoKind> demoKindFromName(const QString& name);

// A movie of that kind showing caption. Drawings, checks, wiring pages and the test card zoom on the keypad
// "+" and "-" keys and return to the start on keypad "1"; drawings print the title block variables.
// The test card is a fixed pattern for checking a player: white stage 640 x 480, red, green, blue and
// yellow 80-pixel squares 20 pixels from the four corners, a black 160-pixel square in the centre (the
// part the keys zoom) and the variable "vTexto" in large black letters across the bottom.
// Empty for Video, which needs its frames: see makeVideoMovie.
QByteArray makeDemoMovie(DemoKind kind, const QString& caption);

// A movie that plays the H.263 frames of an FLV file, at its size, looping.
QByteArray makeVideoMovie(const QByteArray& flv, int width, int height, double framesPerSecond);

} // namespace trevik::swf
