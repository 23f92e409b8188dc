#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <cstdint>

namespace trevik::swf {

struct Rgba
{
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct GradientStop
{
    std::uint8_t ratio = 0; // 0..255 along the gradient
    Rgba color;
};

// Gradients span box: linear from its left to its right edge, radial from its centre to its edge.
struct FillStyle
{
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Rgba color;
    QVector<GradientStop> stops;
    QRectF box;
};

struct LineStyle
{
    double width = 1; // pixels
    Rgba color;
};

// One outline in pixels; fill and line are 1-based indices into the shape's styles, 0 for none.
struct ShapePath
{
    int fill = 0;
    int line = 0;
    QVector<QPointF> points;
    bool closed = true;
};

struct Shape
{
    QVector<FillStyle> fills;
    QVector<LineStyle> lines;
    QVector<ShapePath> paths;
};

// A text field drawn with the player's own sans font; bound to a movie variable when variable is set.
struct TextField
{
    enum class Align { Left = 0, Right = 1, Center = 2 };
    QRectF box;
    QString variable;
    QString text;
    double height = 14; // pixels
    Rgba color;
    Align align = Align::Left;
    bool multiline = false;
};

struct Placement
{
    int depth = 1;
    int character = 0;
    QPointF translate;
    double scale = 1;
    QString name;
};

} // namespace trevik::swf
