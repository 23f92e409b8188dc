#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace trevik {

// How wide a text is and how high one line is, at a font's pixel size: the fitting rules below measure
// through this, so the screens pass their real fonts and tests a table.
struct CaptionMeasure
{
    std::function<int(const QString& text, int pixelSize)> width;
    std::function<int(int pixelSize)> lineHeight;
};

// A caption laid into an area: its lines and the font size they use.
struct CaptionFit
{
    QStringList lines;
    int pixelSize = 0;
    QSize size;        // of the text block
    bool fits = false; // false: even the smallest size leaves a word or a line outside the area
};

// Fits a caption into the area without eliding it: at the largest size from basePixelSize down to
// smallestPixelSize at which it fits, wrapped at blanks onto as many lines as the area holds. Where nothing
// fits, the smallest size's lines (fits false): a cut caption is still better than a wrong one.
CaptionFit fitCaption(const QString& caption, const QSize& area, int basePixelSize, int smallestPixelSize,
                      const CaptionMeasure& measure);

// Where a picture button draws its picture and its caption; the two are centred together.
struct ButtonFace
{
    QRect icon;
    QRect text;
    CaptionFit caption;
};

struct ButtonFaceInput
{
    QString caption;
    QSize button;
    QSize icon;              // empty: no picture
    bool besideIcon = false; // picture left of the caption, otherwise above it
    int basePixelSize = 12;
    int smallestPixelSize = 8;
};

// The margin kept free inside a button's edge, where its outline and focus mark are drawn.
inline constexpr int kButtonFaceMargin = 4;

ButtonFace layOutButtonFace(const ButtonFaceInput& input, const CaptionMeasure& measure);

} // namespace trevik
