/*
 * Draws the demo movies in code and returns each as the bytes of an SWF file. makeDemoMovie()
 * picks a drawing function by kind; that function fills ShapeCanvas objects, hands them to a
 * MovieBuilder and ends with finish(). The order of the add calls is the stacking order, so
 * backgrounds go in first and captions usually after them. Drawings meant to zoom are drawn around
 * (0, 0) and placed as a named sprite. Video takes a separate path through makeVideoMovie(), which
 * wraps FLV frames without using the builder.
 */
#include "DemoMovies.h"

#include "FlvVideo.h"
#include "KeyZoomScript.h"
#include "ShapeCanvas.h"
#include "SwfMovie.h"

#include <QHash>

#include <cmath>
#include <numbers>

namespace trevik::swf {

namespace {

// Coordinates in the drawing functions are measured on this stage, so changing its size means
// moving the artwork as well.
constexpr QSizeF stage(640, 480);
constexpr Rgba white{255, 255, 255};
constexpr Rgba black{0, 0, 0};
constexpr Rgba darkBlue{20, 40, 90};
constexpr Rgba grey{150, 150, 150};
constexpr Rgba lightGrey{225, 228, 232};
// The sprite's instance name and the key script must both use this name, or the keys would find
// nothing to zoom.
const QString zoomTarget = QStringLiteral("desenho");

// Builds a movie in depth order: each add* places one character above the previous.
class MovieBuilder
{
public:
    explicit MovieBuilder(Rgba background)
        : m_movie(stage, 12)
    {
        m_movie.setBackground(background);
    }

    void addShape(const ShapeCanvas& canvas, QPointF at = {})
    {
        // Taking the next depth for each character keeps them from replacing one another, as a
        // depth on an SWF timeline holds one character at a time.
        m_movie.root().place({m_depth++, m_movie.defineShape(canvas.shape()), at, 1, {}});
    }

    void addText(const TextField& field) { m_movie.root().place({m_depth++, m_movie.defineText(field), {}, 1, {}}); }

    void addCaption(const QString& caption, Rgba color = darkBlue)
    {
        TextField field;
        field.box = QRectF(10, 8, stage.width() - 20, 30);
        field.text = caption;
        field.height = 20;
        field.color = color;
        field.align = TextField::Align::Center;
        addText(field);
    }

    // A sprite around the stage point centre that the keypad keys zoom; canvas is drawn around (0, 0).
    void addZoomable(const ShapeCanvas& canvas, QPointF centre)
    {
        // The sprite has its own timeline, so its depth 1 does not clash with the root's. It needs
        // a showFrame() of its own to have a frame at all. Since the artwork lies around (0, 0),
        // scaling the sprite leaves the point at centre where it is.
        SwfTimeline sprite;
        sprite.place({1, m_movie.defineShape(canvas.shape()), {}, 1, {}});
        sprite.showFrame();
        m_movie.root().place({m_depth++, m_movie.defineSprite(sprite), centre, 1, zoomTarget});
        m_movie.root().doAction(keyZoomScript(zoomTarget));
    }

    // Closes the root's single frame, so anything to be shown has to be added before this call.
    QByteArray finish()
    {
        m_movie.root().showFrame();
        return m_movie.finish();
    }

private:
    SwfMovie m_movie;
    int m_depth = 1;
};

TextField label(QRectF box, const QString& variable, double height, Rgba color, const QString& text = {})
{
    TextField field;
    field.box = box;
    field.variable = variable;
    field.text = text;
    field.height = height;
    field.color = color;
    return field;
}

// A box shaded from one colour to another across it.
void shadedRect(ShapeCanvas& c, const QRectF& box, Rgba from, Rgba to, int line = 0)
{
    // The gradient is fitted to the same box that is filled, so its stops 0 and 255 fall at the
    // box's limits.
    c.rect(box, c.linear({{0, from}, {255, to}}, box), line);
}

// An ECU box with pins and wires to a sensor, drawn around (0, 0).
ShapeCanvas ecuDrawing()
{
    ShapeCanvas c;
    // The canvas returns a number for each fill and pen, which the drawing calls below take. The
    // gradient boxes here repeat the rectangles drawn later; moving one without the other would
    // shift the shading.
    const int box = c.linear({{0, {70, 90, 120}}, {255, {140, 160, 190}}}, QRectF(-220, -120, 200, 200));
    const int pin = c.solid({200, 170, 60});
    const int wire = c.pen(3, {200, 40, 40});
    const int outline = c.pen(2, black);
    const int sensor = c.radial({{0, {250, 250, 250}}, {255, {60, 140, 60}}}, QRectF(90, -70, 120, 120));
    c.rect(QRectF(-220, -120, 200, 200), box, outline);
    for (int i = 0; i < 5; ++i) {
        const double y = -100 + i * 38;
        c.rect(QRectF(-20, y, 18, 12), pin);
        // Each wire turns 8 further right than the one before, which keeps the vertical runs
        // apart. Wire 0 leaves its pin at (-2, -94), turns at x 40 and ends at (90, -10), the
        // leftmost point of the sensor's circle, where all five meet.
        const double x = 40 + i * 8.0;
        c.polyline({{-2, y + 6}, {x, y + 6}, {x, -10}, {90, -10}}, wire);
    }
    c.ellipse(QRectF(90, -70, 120, 120), sensor, outline);
    return c;
}

// The grey title block under a drawing: a heading and three rows of a name and a value, each either the
// variable a view sets or a fixed text.
struct TitleBlock
{
    QString heading;
    QString rows[3][2];
    bool variables;
};

void addTitleBlock(MovieBuilder& m, const TitleBlock& block)
{
    // The frame goes in before the texts, as it would otherwise cover them.
    ShapeCanvas frame;
    frame.rect(QRectF(20, 330, 600, 135), frame.solid(lightGrey), frame.pen(1, grey));
    m.addShape(frame);
    // The same content string is either the name of a variable or the text itself, depending on
    // the block's flag.
    const auto field = [&](QRectF box, const QString& content, double height, Rgba color) {
        m.addText(block.variables ? label(box, content, height, color) : label(box, {}, height, color, content));
    };
    field(QRectF(30, 336, 580, 26), block.heading, 18, darkBlue);
    for (int i = 0; i < 3; ++i) {
        // Rows start at 366, 398 and 430; the last ends at 456, inside the frame's lower edge at
        // 465.
        const double y = 366 + i * 32;
        field(QRectF(30, y, 170, 26), block.rows[i][0], 16, {80, 80, 80});
        field(QRectF(200, y, 410, 26), block.rows[i][1], 16, black);
    }
}

// A fault or verification drawing: its title block shows the view's variables (make, model, system).
QByteArray drawing(const QString& caption)
{
    MovieBuilder m(white);
    m.addCaption(caption);
    // The ECU drawing reaches from -120 to 80, so centred on y 200 it covers 80 to 280, between
    // the caption and the title block at 330.
    m.addZoomable(ecuDrawing(), {320, 200});
    addTitleBlock(m, {"vlbl_Esquema",
                      {{"vlbl_Montadora", "vMontadora"}, {"vlbl_Modelo", "vModelo"}, {"vlbl_Sistema", "vSistema"}},
                      true});
    return m.finish();
}

// A meter's probes on a component, drawn around (0, 0).
ShapeCanvas meterDrawing()
{
    ShapeCanvas c;
    const int outline = c.pen(2, black);
    c.rect(QRectF(-230, -110, 150, 200), c.solid({240, 190, 40}), outline);
    c.rect(QRectF(-210, -90, 110, 50), c.solid({200, 215, 190}), outline);
    c.ellipse(QRectF(-185, -20, 60, 60), c.solid({60, 60, 60}), outline);
    const int red = c.pen(3, {210, 30, 30});
    const int blackLead = c.pen(3, {30, 30, 30});
    // The leads end at x 95 and 145, the middles of the two pins drawn below: 88 + 7 and 138 + 7.
    c.polyline({{-120, 70}, {-40, 110}, {40, 60}, {95, 10}}, red);
    c.polyline({{-190, 70}, {-100, 130}, {60, 100}, {145, 10}}, blackLead);
    shadedRect(c, QRectF(60, -90, 140, 100), {90, 90, 100}, {170, 170, 180}, outline);
    const int pin = c.solid({200, 170, 60});
    c.rect(QRectF(88, 10, 14, 24), pin);
    c.rect(QRectF(138, 10, 14, 24), pin);
    return c;
}

// A component check: the meter on the component, and a title block of fixed text, since the component
// view sets no variables.
QByteArray check(const QString& caption)
{
    MovieBuilder m(white);
    m.addCaption(caption);
    // The black lead hangs down to y 130. Centred on 190 it ends at 320, just above the title
    // block; 200, as in drawing(), would make it touch.
    m.addZoomable(meterDrawing(), {320, 190});
    addTitleBlock(m, {QStringLiteral("Verificação do componente"),
                      {{QStringLiteral("Componente"), caption},
                       {QStringLiteral("Instrumento"), QStringLiteral("Multímetro")},
                       {QStringLiteral("Condição"), QStringLiteral("Ignição desligada, conector solto")}},
                      false});
    return m.finish();
}

// Three boxes over one long box, joined by six wires. There is no title block, so the sprite may
// sit lower: its range of -160 to 140 becomes 90 to 390 on the stage.
QByteArray wiring(const QString& caption)
{
    MovieBuilder m(white);
    m.addCaption(caption);
    ShapeCanvas c;
    const int frame = c.pen(1.5, black);
    const int red = c.pen(2.5, {210, 30, 30});
    const int brown = c.pen(2.5, {120, 70, 20});
    const int fill = c.solid({235, 240, 250});
    for (int i = 0; i < 3; ++i)
        c.rect(QRectF(-280 + i * 200, -160, 140, 70), fill, frame);
    c.rect(QRectF(-280, 60, 560, 80), fill, frame);
    for (int i = 0; i < 6; ++i) {
        // Even wires are brown and step 30 to the left, odd ones are red and step 30 to the right:
        // wire 0 goes from x -250 to -280, wire 1 from -150 to -120.
        const double x = -250 + i * 100;
        c.polyline({{x, 60}, {x, 0}, {x + (i % 2 ? 30 : -30), -40}, {x + (i % 2 ? 30 : -30), -90}}, i % 2 ? red : brown);
    }
    m.addZoomable(c, {320, 250});
    return m.finish();
}

// The signal's line across the grid (x from 20 to 620; y 50 at the top, 460 at the bottom).
QVector<QPointF> waveform(DemoKind kind)
{
    QVector<QPointF> wave;
    switch (kind) {
    case DemoKind::SteadyTrace: // a supply or a sensor at rest: a level with a little ripple
        // The step of 30 makes x / 30 go up by one each time, so the points alternate: 168 at x
        // 20, 172 at x 50.
        for (int x = 20; x <= 620; x += 30)
            wave << QPointF(x, 170 + (x / 30 % 2 ? 2 : -2));
        break;
    case DemoKind::SineTrace: // an inductive sensor or an oxygen sensor swinging about its middle
        // One period is 150 wide, which gives four full waves over 600. The sine is subtracted
        // because y grows downwards, so the first half wave rises on screen.
        for (int x = 20; x <= 620; x += 5)
            wave << QPointF(x, 255 - 100 * std::sin(2 * std::numbers::pi * (x - 20) / 150));
        break;
    case DemoKind::PulseTrace: // an injector: battery level, pulled low while open, a spike as it closes
        wave << QPointF(20, 150);
        for (int i = 0; i < 3; ++i) {
            // Pulses start at x 70, 270 and 470. Each drops to 390, jumps to the spike at 60 and
            // is back at 150 after 90, so the last is over at 560, before the closing point.
            const double x = 70 + i * 200;
            wave << QPointF(x, 150) << QPointF(x + 3, 390) << QPointF(x + 50, 390) << QPointF(x + 53, 60)
                 << QPointF(x + 60, 115) << QPointF(x + 75, 145) << QPointF(x + 90, 150);
        }
        wave << QPointF(620, 150);
        break;
    case DemoKind::RampTrace: // a potentiometer opened, held and let go
        wave << QPointF(20, 400) << QPointF(120, 400);
        // A quarter of a sine wave: y is 400 at x 120 and reaches 120 at x 400, where it meets the
        // held level without a step.
        for (int x = 130; x <= 400; x += 10)
            wave << QPointF(x, 400 - 280 * std::sin(std::numbers::pi / 2 * (x - 120) / 280));
        wave << QPointF(480, 120) << QPointF(530, 400) << QPointF(620, 400);
        break;
    default: // a switched output (the plain trace): a square wave
        // Each period is 60 wide and starts and ends low, so neighbours join along the bottom. The
        // tenth ends at 596, and the point after the loop carries the line to the grid's edge.
        for (int i = 0; i < 10; ++i) {
            const double x = 20 + i * 60, high = 150, low = 360;
            wave << QPointF(x, low) << QPointF(x + 6, high) << QPointF(x + 30, high) << QPointF(x + 36, low);
        }
        wave << QPointF(620, 360);
        break;
    }
    return wave;
}

QByteArray trace(DemoKind kind, const QString& caption)
{
    MovieBuilder m({10, 20, 10});
    ShapeCanvas c;
    const int grid = c.pen(1, {40, 80, 40});
    const int signal = c.pen(2.5, {80, 255, 80});
    // Steps of 60 and 41 divide the grid's 600 by 410 exactly, so the last lines fall on its right
    // and bottom edges. The signal is drawn after the grid to lie over it.
    for (int x = 20; x <= 620; x += 60)
        c.polyline({{double(x), 50}, {double(x), 460}}, grid);
    for (int y = 50; y <= 460; y += 41)
        c.polyline({{20, double(y)}, {620, double(y)}}, grid);
    c.polyline(waveform(kind), signal);
    m.addShape(c);
    m.addCaption(caption, {200, 255, 200});
    return m.finish();
}

QByteArray photo(const QString& caption)
{
    MovieBuilder m(white);
    ShapeCanvas c;
    // This background fills the whole stage, so the caption has to be added after the shape or it
    // would be hidden.
    shadedRect(c, QRectF(0, 0, 640, 480), {230, 235, 245}, {150, 160, 180});
    const int body = c.radial({{0, {245, 245, 245}}, {180, {110, 110, 120}}, {255, {50, 50, 60}}}, QRectF(170, 110, 300, 300));
    c.ellipse(QRectF(170, 110, 300, 300), body, c.pen(2, {30, 30, 30}));
    c.rect(QRectF(290, 60, 60, 60), c.solid({40, 40, 40}));
    c.rect(QRectF(300, 400, 40, 60), c.solid({180, 150, 50}));
    m.addShape(c);
    m.addCaption(caption);
    return m.finish();
}

// Where the diagnostic connector is: the dashboard seen from the driver's seat, the connector under it
// ringed and pointed at.
QByteArray location(const QString& caption)
{
    MovieBuilder m(white);
    ShapeCanvas c;
    const int outline = c.pen(2, {60, 60, 60});
    c.polygon({{40, 40}, {600, 40}, {570, 110}, {70, 110}}, c.solid({205, 225, 240}), outline);
    shadedRect(c, QRectF(20, 110, 600, 220), {200, 200, 205}, {150, 150, 160}, outline);
    c.rect(QRectF(20, 330, 600, 140), c.solid({95, 95, 105}), outline);
    c.rect(QRectF(400, 140, 130, 170), c.solid({120, 120, 130}), outline);
    c.rect(QRectF(150, 135, 160, 60), c.solid({40, 45, 55}), outline);
    // Fill 0 means no fill, as in SWF shape styles, so the steering wheel stays an open ring with
    // the dashboard visible through it.
    c.ellipse(QRectF(120, 120, 220, 220), 0, c.pen(14, {45, 45, 50}));
    c.ellipse(QRectF(200, 200, 60, 60), c.solid({70, 70, 80}), outline);
    c.rect(QRectF(215, 330, 30, 60), c.solid({60, 60, 70}), outline);
    c.rect(QRectF(330, 352, 56, 26), c.solid({240, 200, 60}), c.pen(2, black));
    const int red = c.pen(4, {220, 20, 20});
    // The ring shares its centre, (358, 365), with the connector above; move both together, and
    // the pointer's line and head with them.
    c.ellipse(QRectF(300, 326, 116, 78), 0, red);
    c.polyline({{500, 440}, {415, 385}}, red);
    c.polygon({{405, 378}, {428, 382}, {416, 398}}, c.solid({220, 20, 20}));
    m.addShape(c);
    m.addCaption(caption);
    return m.finish();
}

// The connector's face as the cable meets it: sixteen cavities in two rows, numbered at the ends.
QByteArray connector(const QString& caption)
{
    MovieBuilder m(white);
    ShapeCanvas c;
    const int outline = c.pen(3, black);
    shadedRect(c, QRectF(110, 130, 420, 230), {50, 50, 55}, {110, 110, 120}, outline);
    c.rect(QRectF(280, 100, 80, 30), c.solid({70, 70, 75}), outline);
    const int cavity = c.solid({15, 15, 15});
    const int contact = c.solid({230, 190, 70});
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 8; ++i) {
            // The eighth cavity ends at 150 + 7 * 45 + 28 = 493, within the housing's right edge
            // at 530.
            const QRectF box(150 + i * 45, 180 + row * 90, 28, 40);
            c.rect(box, cavity, c.pen(1, {150, 150, 150}));
            c.rect(box.adjusted(9, 10, -9, -10), contact);
        }
    }
    m.addShape(c);
    m.addCaption(caption);
    const struct
    {
        double x, y;
        const char* number;
    } ends[] = {{150, 154, "1"}, {465, 154, "8"}, {150, 318, "9"}, {465, 318, "16"}};
    for (const auto& end : ends) {
        // The text box is 40 wide and starts 6 left of the cavity, so its centre is at x + 14, the
        // middle of a cavity 28 wide. The upper numbers end at 178, above the row at 180; the
        // lower ones start at 318, below the row ending at 310.
        TextField number = label(QRectF(end.x - 6, end.y, 40, 24), {}, 16, white, QString::fromLatin1(end.number));
        number.align = TextField::Align::Center;
        m.addText(number);
    }
    return m.finish();
}

QByteArray adapter(const QString& caption)
{
    MovieBuilder m(white);
    ShapeCanvas c;
    const int outline = c.pen(2, black);
    c.polygon({{150, 160}, {490, 160}, {460, 320}, {180, 320}}, c.linear({{0, {60, 60, 60}}, {255, {140, 140, 140}}}, QRectF(150, 160, 340, 160)), outline);
    const int pin = c.solid({230, 190, 70});
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 8; ++i)
            c.ellipse(QRectF(200 + i * 32 + row * 12, 200 + row * 60, 18, 18), pin);
    c.rect(QRectF(300, 320, 40, 120), c.solid({30, 30, 30}));
    m.addShape(c);
    m.addCaption(caption);
    return m.finish();
}

QByteArray testCard()
{
    MovieBuilder m(white);
    ShapeCanvas corners;
    const Rgba colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    // Places each 80 pixel square 20 from its two stage edges: 540 + 80 = 620 and 380 + 80 = 460.
    const QPointF places[] = {{20, 20}, {540, 20}, {20, 380}, {540, 380}};
    for (int i = 0; i < 4; ++i)
        corners.rect(QRectF(places[i], QSizeF(80, 80)), corners.solid(colours[i]));
    m.addShape(corners);
    ShapeCanvas square;
    square.rect(QRectF(-80, -80, 160, 160), square.solid(black));
    m.addZoomable(square, {320, 240});
    // The field shows the variable vTexto and spans x 110 to 530, clear of the lower squares,
    // which end at 100 and start at 540.
    TextField text = label(QRectF(110, 405, 420, 60), "vTexto", 44, black);
    text.align = TextField::Align::Center;
    m.addText(text);
    return m.finish();
}

} // namespace

std::optional<DemoKind> demoKindFromName(const QString& name)
{
    static const QHash<QString, DemoKind> kinds = {
        {"drawing", DemoKind::Drawing},
        {"check", DemoKind::Check},
        {"wiring", DemoKind::Wiring},
        {"trace", DemoKind::Trace},
        {"trace-steady", DemoKind::SteadyTrace},
        {"trace-sine", DemoKind::SineTrace},
        {"trace-pulse", DemoKind::PulseTrace},
        {"trace-ramp", DemoKind::RampTrace},
        {"photo", DemoKind::Photo},
        {"location", DemoKind::Location},
        {"connector", DemoKind::Connector},
        {"adapter", DemoKind::Adapter},
        {"video", DemoKind::Video},
        {"testcard", DemoKind::TestCard},
    };
    // The name is trimmed and lowered before the lookup, so " Trace-Sine " is found; a key added
    // above must be in lower case to match.
    const auto found = kinds.constFind(name.trimmed().toLower());
    if (found == kinds.constEnd())
        return std::nullopt;
    return *found;
}

QByteArray makeDemoMovie(DemoKind kind, const QString& caption)
{
    switch (kind) {
    case DemoKind::Drawing:
        return drawing(caption);
    case DemoKind::Check:
        return check(caption);
    case DemoKind::Wiring:
        return wiring(caption);
    case DemoKind::Trace:
    case DemoKind::SteadyTrace:
    case DemoKind::SineTrace:
    case DemoKind::PulseTrace:
    case DemoKind::RampTrace:
        return trace(kind, caption);
    case DemoKind::Photo:
        return photo(caption);
    case DemoKind::Location:
        return location(caption);
    case DemoKind::Connector:
        return connector(caption);
    case DemoKind::Adapter:
        return adapter(caption);
    case DemoKind::TestCard:
        return testCard();
    // A video needs FLV data, which this function does not receive, so the result is empty and the
    // caller has to use makeVideoMovie().
    case DemoKind::Video:
        break;
    }
    return {};
}

QByteArray makeVideoMovie(const QByteArray& flv, int width, int height, double framesPerSecond)
{
    // Each FLV frame becomes one movie frame. Data that cannot be read gives an empty result,
    // which callers can test for.
    const FlvVideo video = readFlvVideo(flv);
    if (!video.ok)
        return {};
    SwfMovie movie(QSizeF(width, height), framesPerSecond);
    movie.setBackground(black);
    const int frames = static_cast<int>(video.frames.size());
    const int stream = movie.defineVideo(frames, width, height);
    for (int i = 0; i < frames; ++i) {
        movie.videoFrame(stream, i, video.frames[i]);
        // The stream is placed once, at depth 1. After that the ratio of the placed object selects
        // the video frame, so it has to follow i; without it the picture would stay on frame 0.
        if (i == 0)
            movie.root().place({1, stream, {}, 1, {}});
        else
            movie.root().setRatio(1, i);
        movie.root().showFrame();
    }
    return movie.finish();
}

} // namespace trevik::swf
