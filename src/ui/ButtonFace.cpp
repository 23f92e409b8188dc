/*
 * Works out where a button's picture and caption go and at which font size the caption fits,
 * without painting anything. layOutButtonFace first lays the face out with the picture, then tries
 * again without it when the caption does not fit. Each layout gives the caption the area the
 * picture leaves over, and fitCaption steps down through the font sizes there, wrapping the words
 * afresh at each one. No state is kept between calls.
 */
#include "ui/ButtonFace.h"

#include <algorithm>

namespace trevik {
namespace {

constexpr int kIconGap = 2;

// Greedy wrapping at blanks; empty when a single word is wider than the area.
QStringList wrap(const QStringList& words, int width, int pixelSize, const CaptionMeasure& measure)
{
    QStringList lines;
    for (const QString& word : words) {
        // Words are never split, so one that is too wide rules out this size; the empty result
        // tells fitAt so.
        if (measure.width(word, pixelSize) > width)
            return {};
        if (!lines.isEmpty()) {
            const QString joined = lines.last() + QLatin1Char(' ') + word;
            if (measure.width(joined, pixelSize) <= width) {
                lines.last() = joined;
                continue;
            }
        }
        lines.append(word);
    }
    return lines;
}

CaptionFit fitAt(const QStringList& words, const QSize& area, int pixelSize, const CaptionMeasure& measure)
{
    CaptionFit fit;
    fit.pixelSize = pixelSize;
    fit.lines = wrap(words, area.width(), pixelSize, measure);
    const int lineHeight = measure.lineHeight(pixelSize);
    // One line is allowed even where the area is lower than a line, so the width alone decides
    // then, and layOutWithIcon clips the text's height. An area 32 high with lines of 15 takes 2
    // lines.
    const int maxLines = std::max(1, lineHeight > 0 ? area.height() / lineHeight : 1);
    fit.fits = !fit.lines.isEmpty() && fit.lines.size() <= maxLines;
    // A word was too wide for any wrapping: the whole caption goes on one line, so there is still
    // something to draw, and fits stays false.
    if (fit.lines.isEmpty())
        fit.lines = words.isEmpty() ? QStringList() : QStringList{words.join(QLatin1Char(' '))};
    int width = 0;
    for (const QString& line : std::as_const(fit.lines))
        width = std::max(width, measure.width(line, pixelSize));
    fit.size = QSize(width, lineHeight * int(fit.lines.size()));
    return fit;
}

ButtonFace layOutWithIcon(const ButtonFaceInput& input, const CaptionMeasure& measure)
{
    ButtonFace face;
    const QRect inner =
        QRect(QPoint(0, 0), input.button)
            .adjusted(kButtonFaceMargin, kButtonFaceMargin, -kButtonFaceMargin, -kButtonFaceMargin);
    const bool hasIcon = !input.icon.isEmpty();
    const int gap = hasIcon ? kIconGap : 0;
    const QSize icon = hasIcon ? input.icon : QSize(0, 0);
    if (input.besideIcon) {
        const QSize area(std::max(0, inner.width() - icon.width() - gap), inner.height());
        face.caption = fitCaption(input.caption, area, input.basePixelSize, input.smallestPixelSize, measure);
        // For a 100 by 40 button with a 24 by 24 picture and a caption 40 wide, inner is 92 wide
        // and the caption's area 66. The group takes 24 + 2 + 40 = 66, so the picture starts at x
        // 17 and the text at 43.
        const int group = icon.width() + gap + std::min(face.caption.size.width(), area.width());
        const int left = inner.left() + std::max(0, (inner.width() - group) / 2);
        face.icon = QRect(QPoint(left, inner.top() + (inner.height() - icon.height()) / 2), icon);
        const int textHeight = std::min(face.caption.size.height(), inner.height());
        face.text = QRect(left + icon.width() + gap, inner.top() + (inner.height() - textHeight) / 2,
                          std::min(face.caption.size.width(), area.width()), textHeight);
    } else {
        const QSize area(inner.width(), std::max(0, inner.height() - icon.height() - gap));
        face.caption = fitCaption(input.caption, area, input.basePixelSize, input.smallestPixelSize, measure);
        const int textHeight = std::min(face.caption.size.height(), area.height());
        const int group = icon.height() + gap + textHeight;
        const int top = inner.top() + std::max(0, (inner.height() - group) / 2);
        face.icon = QRect(QPoint(inner.left() + (inner.width() - icon.width()) / 2, top), icon);
        face.text = QRect(inner.left(), top + icon.height() + gap, inner.width(), textHeight);
    }
    if (!hasIcon)
        face.icon = QRect();
    return face;
}

} // namespace

CaptionFit fitCaption(const QString& caption, const QSize& area, int basePixelSize, int smallestPixelSize,
                      const CaptionMeasure& measure)
{
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A blank caption counts as fitting, so layOutButtonFace keeps the picture.
    if (words.isEmpty()) {
        CaptionFit empty;
        empty.pixelSize = basePixelSize;
        empty.fits = true;
        return empty;
    }
    CaptionFit fit;
    // The std::min makes the loop run at least once, even if the smallest size is above the base
    // size. When no size fits, fit is left holding the last one tried.
    for (int size = basePixelSize; size >= std::min(basePixelSize, smallestPixelSize); --size) {
        fit = fitAt(words, area, size, measure);
        if (fit.fits)
            break;
    }
    return fit;
}

ButtonFace layOutButtonFace(const ButtonFaceInput& input, const CaptionMeasure& measure)
{
    ButtonFace face = layOutWithIcon(input, measure);
    if (face.caption.fits || input.icon.isEmpty())
        return face;
    // A small button keeps its caption whole and gives up the picture; one beside the caption also when
    // even that is not enough, as the caption is then cut the least.
    ButtonFaceInput textOnly = input;
    textOnly.icon = QSize();
    const ButtonFace withoutIcon = layOutWithIcon(textOnly, measure);
    return withoutIcon.caption.fits || input.besideIcon ? withoutIcon : face;
}

} // namespace trevik
