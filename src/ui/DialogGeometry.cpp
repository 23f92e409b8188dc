/*
 * Computes, in pixels and without touching a widget, where a dialog's image, text and buttons go
 * and how large its client area must be. layoutDialog works from top to bottom: placeImage fixes
 * the image and the text's corner, the label is measured and wrapped if too wide, and the buttons
 * follow in rows below it. The client size comes last because it depends on where the rows ended.
 * Text sizes come only from the metrics passed in, so equal input and metrics give an equal
 * layout.
 */
#include "ui/DialogGeometry.h"

#include <algorithm>

namespace trevik {
namespace {

// The corner where the text starts, and the height it is centred against.
struct Cursor
{
    int x = 0;
    int y = 0;
    int h = 0; // the image's height, or 32 without one
};

Cursor placeImage(const DialogGeometryInput& input, DialogGeometry& out)
{
    if (!input.imageSize)
        return {18, 18, 32};
    const int w = input.imageSize->width();
    const int h = input.imageSize->height();
    int top = h / 2 + 2;
    int left = w / 2 + 2;
    // The text starts half an image width to the right of the image: a 32x32 icon sits at (18, 18)
    // and its text at x = 18 + 32 + 16 = 66.
    Cursor at{left + w + w / 2, top, h};
    // at.x was computed from the old left, so the two are moved separately. A 16x16 image ends at
    // (18, 18) with its text at (50, 18).
    if (w <= 16) {
        at.x += 16;
        left += 8;
    }
    if (h <= 16) {
        at.y += 8;
        top += 8;
    }
    out.image = QRect(left, top, w, h);
    return at;
}

// The row start moves right so that a row narrower than the text sits under it.
int rowStart(int n, int x, int r, int b, int g)
{
    // Here x is the text's left edge, r its right edge, b the button width and g the gap. With x
    // 18, r 300, b 75 and g 12, a single button starts at (18 + 300 - 75) / 2 = 121; a row too
    // wide for the text starts at x.
    if (n == 1)
        return b + g < r ? (x + r - b) / 2 : x;
    if (n == 2 || n == 4)
        return 2 * b + 2 * g < r ? (x + r - 2 * b - g) / 2 : x;
    if (n <= 9)
        return 3 * b + 3 * g < r ? (x + r - 3 * b - 3 * g) / 2 : x;
    if (n <= 255)
        return 4 * b + 4 * g < r ? (x + r - 4 * b - 4 * g) / 2 : x;
    return x;
}

int buttonsPerRow(int n)
{
    // Four buttons form two rows of two; otherwise rows hold three, or four from ten buttons on.
    // rowStart groups its cases the same way, so change both together.
    if (n == 4)
        return 2;
    return n > 9 ? 4 : 3;
}

} // namespace

DialogGeometry layoutDialog(const DialogGeometryInput& input, const DialogTextMetrics& metrics)
{
    DialogGeometry out;
    Cursor at = placeImage(input, out);

    // The gap stays 12 even when the input sets another button height.
    const int g = kDefaultButtonHeight / 2;
    QSize labelSize = metrics.messageSize(input.message);
    // A text that fits keeps the usual geometry; a wider one wraps, so the window, which is then
    // r + 2g wide, stays on the screen.
    if (input.maxClientWidth > 0 && at.x + labelSize.width() + 2 * g > input.maxClientWidth) {
        // With a limit of 800 and the text at x 66, the lines get 800 - 66 - 24 = 710 pixels. The
        // lower bound of 1 keeps the width positive when the image leaves no room.
        labelSize =
            metrics.wrappedMessageSize(input.message, std::max(1, input.maxClientWidth - at.x - 2 * g));
        out.wrapped = true;
    }
    // A text lower than the image is centred beside it: height 16 next to a 32-pixel icon at y 18
    // starts at 26. A taller one starts at the cursor's y.
    const int labelTop = labelSize.height() < at.h ? at.h / 2 + at.y - labelSize.height() / 2 : at.y;
    out.label = QRect(QPoint(at.x, labelTop), labelSize);
    int y = labelTop + labelSize.height();
    const int r = labelSize.width() + at.x;

    const int b = input.buttonWidth > 0 ? input.buttonWidth : kDefaultButtonWidth;
    const int bh = input.buttonHeight > 0 ? input.buttonHeight : kDefaultButtonHeight;
    const int n = input.buttonCount;

    y += g;
    const int start = rowStart(n, at.x, r, b, g);
    const int perRow = buttonsPerRow(n);
    int x = start;
    int width = x;
    int rightmostEdge = 0;
    for (int i = 1; i <= n; ++i) {
        out.buttons.emplace_back(x, y, b, bh);
        rightmostEdge = std::max(rightmostEdge, x + b);
        // The last button moves y down in either branch, so y ends one gap below the last row
        // whether that row is full or not.
        if (i % perRow != 0) {
            x += b + g;
            if (i == n)
                y += bh + g;
        } else {
            y += bh + g;
            x = start;
        }
        width = std::max(width, x);
    }
    // A full row resets x before its end is recorded, so width only reaches the start of its last
    // button; this adds that button and two gaps. Three buttons from x 18 give 192 + 75 + 24 =
    // 291.
    if (n > 2 && n != 4)
        width += b + 2 * g;
    // Two rows of two would otherwise cut the second column off.
    width = std::max(width, rightmostEdge + g);
    if (width < r + g)
        width = r + 2 * g;

    // Measured against the default width, even when the input sets a wider button.
    for (const QString& caption : input.optionCaptions)
        out.smallFont.push_back(metrics.defaultFontWidth(caption) > kDefaultButtonWidth);
    out.client = QSize(width, y);
    return out;
}

QPoint centredPosition(const QRect& area, const QSize& size, const QRect& available)
{
    QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    if (!available.isValid())
        return at;
    // The right limit is applied first and the left one last, so a window wider than the screen
    // keeps its left edge visible: 900 on 800 gives -100, then 0. The height works the same way.
    at.setX(
        std::max(available.left(), std::min(at.x(), available.left() + available.width() - size.width())));
    at.setY(
        std::max(available.top(), std::min(at.y(), available.top() + available.height() - size.height())));
    return at;
}

WaitWindowGeometry layoutWaitWindow(const QSize& labelSize)
{
    // A margin of 20 on each side: a 200x16 label gives a 240x56 client area.
    return {QRect(QPoint(20, 20), labelSize), labelSize + QSize(40, 40)};
}

} // namespace trevik
