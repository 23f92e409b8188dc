/*
 * Holds the window flags, colours, fonts and bevel that the dialogs apply to their widgets.
 */
#include "ui/widgets/DialogStyle.h"

#include <QPainter>

namespace trevik {

Qt::WindowFlags dialogWindowFlags(bool stayOnTop)
{
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

void setWindowColour(QWidget* window, const QColor& colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void applyDialogFont(QWidget* widget, const std::optional<DialogFont>& font)
{
    if (!font)
        return;
    widget->setFont(font->font);
    if (font->color.isValid()) {
        QPalette palette = widget->palette();
        // Both roles are set because labels draw their text with WindowText and push buttons with
        // ButtonText.
        palette.setColor(QPalette::WindowText, font->color);
        palette.setColor(QPalette::ButtonText, font->color);
        widget->setPalette(palette);
    }
}

void drawLoweredBevel(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette.color(QPalette::Dark));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width. For a rect
    // 10 wide at 0, the dark frame covers pixels 0 to 8 and the light one 1 to 9, so both stay
    // inside.
    painter.drawRect(rect.adjusted(0, 0, -2, -2));
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace trevik
