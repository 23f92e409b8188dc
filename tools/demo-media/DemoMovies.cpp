#include "DemoMovies.h"

#include "FlvVideo.h"
#include "KeyZoomScript.h"
#include "ShapeCanvas.h"
#include "SwfMovie.h"

#include <QHash>

namespace trevik::swf {

namespace {

constexpr QSizeF stage(640, 480);
constexpr Rgba white{255, 255, 255};
constexpr Rgba black{0, 0, 0};
constexpr Rgba darkBlue{20, 40, 90};
constexpr Rgba grey{150, 150, 150};
constexpr Rgba lightGrey{225, 228, 232};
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
        SwfTimeline sprite;
        sprite.place({1, m_movie.defineShape(canvas.shape()), {}, 1, {}});
        sprite.showFrame();
        m_movie.root().place({m_depth++, m_movie.defineSprite(sprite), centre, 1, zoomTarget});
        m_movie.root().doAction(keyZoomScript(zoomTarget));
    }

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

// An ECU box with pins and wires to a sensor, drawn around (0, 0).
ShapeCanvas ecuDrawing()
{
    ShapeCanvas c;
    const int box = c.linear({{0, {70, 90, 120}}, {255, {140, 160, 190}}}, QRectF(-220, -120, 200, 200));
    const int pin = c.solid({200, 170, 60});
    const int wire = c.pen(3, {200, 40, 40});
    const int outline = c.pen(2, black);
    const int sensor = c.radial({{0, {250, 250, 250}}, {255, {60, 140, 60}}}, QRectF(90, -70, 120, 120));
    c.rect(QRectF(-220, -120, 200, 200), box, outline);
    for (int i = 0; i < 5; ++i) {
        const double y = -100 + i * 38;
        c.rect(QRectF(-20, y, 18, 12), pin);
        const double x = 40 + i * 8.0;
        c.polyline({{-2, y + 6}, {x, y + 6}, {x, -10}, {90, -10}}, wire);
    }
    c.ellipse(QRectF(90, -70, 120, 120), sensor, outline);
    return c;
}

QByteArray drawing(const QString& caption)
{
    MovieBuilder m(white);
    m.addCaption(caption);
    m.addZoomable(ecuDrawing(), {320, 200});
    ShapeCanvas block;
    block.rect(QRectF(20, 330, 600, 135), block.solid(lightGrey), block.pen(1, grey));
    m.addShape(block);
    m.addText(label(QRectF(30, 336, 580, 26), "vlbl_Esquema", 18, darkBlue));
    const char* rows[][2] = {{"vlbl_Montadora", "vMontadora"}, {"vlbl_Modelo", "vModelo"}, {"vlbl_Sistema", "vSistema"}};
    for (int i = 0; i < 3; ++i) {
        const double y = 366 + i * 32;
        m.addText(label(QRectF(30, y, 170, 26), rows[i][0], 16, {80, 80, 80}));
        m.addText(label(QRectF(200, y, 410, 26), rows[i][1], 16, black));
    }
    return m.finish();
}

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
        const double x = -250 + i * 100;
        c.polyline({{x, 60}, {x, 0}, {x + (i % 2 ? 30 : -30), -40}, {x + (i % 2 ? 30 : -30), -90}}, i % 2 ? red : brown);
    }
    m.addZoomable(c, {320, 250});
    return m.finish();
}

QByteArray trace(const QString& caption)
{
    MovieBuilder m({10, 20, 10});
    ShapeCanvas c;
    const int grid = c.pen(1, {40, 80, 40});
    const int signal = c.pen(2.5, {80, 255, 80});
    for (int x = 20; x <= 620; x += 60)
        c.polyline({{double(x), 50}, {double(x), 460}}, grid);
    for (int y = 50; y <= 460; y += 41)
        c.polyline({{20, double(y)}, {620, double(y)}}, grid);
    QVector<QPointF> wave;
    for (int i = 0; i < 10; ++i) {
        const double x = 20 + i * 60, high = 150, low = 360;
        wave << QPointF(x, low) << QPointF(x + 6, high) << QPointF(x + 30, high) << QPointF(x + 36, low);
    }
    wave << QPointF(620, 360);
    c.polyline(wave, signal);
    m.addShape(c);
    m.addCaption(caption, {200, 255, 200});
    return m.finish();
}

QByteArray photo(const QString& caption)
{
    MovieBuilder m(white);
    ShapeCanvas c;
    c.rect(QRectF(0, 0, 640, 480), c.linear({{0, {230, 235, 245}}, {255, {150, 160, 180}}}, QRectF(0, 0, 640, 480)));
    const int body = c.radial({{0, {245, 245, 245}}, {180, {110, 110, 120}}, {255, {50, 50, 60}}}, QRectF(170, 110, 300, 300));
    c.ellipse(QRectF(170, 110, 300, 300), body, c.pen(2, {30, 30, 30}));
    c.rect(QRectF(290, 60, 60, 60), c.solid({40, 40, 40}));
    c.rect(QRectF(300, 400, 40, 60), c.solid({180, 150, 50}));
    m.addShape(c);
    m.addCaption(caption);
    return m.finish();
}

QByteArray location(const QString& caption)
{
    MovieBuilder m(white);
    ShapeCanvas c;
    const int outline = c.pen(3, {60, 60, 60});
    c.polygon({{200, 80}, {440, 80}, {480, 160}, {480, 420}, {160, 420}, {160, 160}}, c.solid({210, 220, 235}), outline);
    c.rect(QRectF(200, 170, 240, 110), c.solid({170, 190, 215}), outline);
    c.ellipse(QRectF(206, 300, 44, 44), c.radial({{0, {255, 230, 230}}, {255, {220, 20, 20}}}, QRectF(206, 300, 44, 44)),
              c.pen(2, {120, 0, 0}));
    m.addShape(c);
    m.addCaption(caption);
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
    const QPointF places[] = {{20, 20}, {540, 20}, {20, 380}, {540, 380}};
    for (int i = 0; i < 4; ++i)
        corners.rect(QRectF(places[i], QSizeF(80, 80)), corners.solid(colours[i]));
    m.addShape(corners);
    ShapeCanvas square;
    square.rect(QRectF(-80, -80, 160, 160), square.solid(black));
    m.addZoomable(square, {320, 240});
    TextField text = label(QRectF(110, 405, 420, 60), "vTexto", 44, black);
    text.align = TextField::Align::Center;
    m.addText(text);
    return m.finish();
}

} // namespace

std::optional<DemoKind> demoKindFromName(const QString& name)
{
    static const QHash<QString, DemoKind> kinds = {
        {"drawing", DemoKind::Drawing}, {"wiring", DemoKind::Wiring},     {"trace", DemoKind::Trace},
        {"photo", DemoKind::Photo},     {"location", DemoKind::Location}, {"adapter", DemoKind::Adapter},
        {"video", DemoKind::Video},     {"testcard", DemoKind::TestCard},
    };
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
    case DemoKind::Wiring:
        return wiring(caption);
    case DemoKind::Trace:
        return trace(caption);
    case DemoKind::Photo:
        return photo(caption);
    case DemoKind::Location:
        return location(caption);
    case DemoKind::Adapter:
        return adapter(caption);
    case DemoKind::TestCard:
        return testCard();
    case DemoKind::Video:
        break;
    }
    return {};
}

QByteArray makeVideoMovie(const QByteArray& flv, int width, int height, double framesPerSecond)
{
    const FlvVideo video = readFlvVideo(flv);
    if (!video.ok)
        return {};
    SwfMovie movie(QSizeF(width, height), framesPerSecond);
    movie.setBackground(black);
    const int frames = static_cast<int>(video.frames.size());
    const int stream = movie.defineVideo(frames, width, height);
    for (int i = 0; i < frames; ++i) {
        movie.videoFrame(stream, i, video.frames[i]);
        if (i == 0)
            movie.root().place({1, stream, {}, 1, {}});
        else
            movie.root().setRatio(1, i);
        movie.root().showFrame();
    }
    return movie.finish();
}

} // namespace trevik::swf
