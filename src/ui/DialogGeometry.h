#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace trevik {

// Measures texts the way the dialog will draw them; the widgets measure with the real fonts, tests
// give exact sizes.
class DialogTextMetrics
{
public:
    virtual ~DialogTextMetrics() = default;
    // Size of the message label holding text in the message font.
    virtual QSize messageSize(const QString& text) const = 0;
    // The same, with the lines wrapped at word boundaries to at most width (a longer word overflows).
    virtual QSize wrappedMessageSize(const QString& text, int width) const = 0;
    // Width of a caption in the platform's default 8-point interface font.
    virtual int defaultFontWidth(const QString& caption) const = 0;
};

struct DialogGeometryInput
{
    std::optional<QSize> imageSize; // the picture's or the icon's size; none without both
    QString message;
    int buttonCount = 0;
    QStringList optionCaptions; // one per button in an option dialog, empty for a standard one
    int buttonWidth = 0;        // LarguraBotao; 0 keeps the default width
    int buttonHeight = 0;       // AlturaBotao; 0 keeps the default height
    int maxClientWidth = 0;     // what the screen allows; 0: no limit
};

struct DialogGeometry
{
    std::optional<QRect> image;
    QRect label;
    bool wrapped = false; // the text was wider than the screen allows: its lines wrap in the label
    std::vector<QRect> buttons;
    // Option buttons whose caption is too wide for the default button: their font becomes 10 point.
    std::vector<bool> smallFont;
    QSize client;

    // The lowered frame drawn 3 pixels inside the client area.
    QRect bevel() const { return QRect(QPoint(0, 0), client).adjusted(3, 3, -3, -3); }
};

constexpr int kDefaultButtonWidth = 75;
constexpr int kDefaultButtonHeight = 25;
constexpr int kSmallOptionPointSize = 10;

DialogGeometry layoutDialog(const DialogGeometryInput& input, const DialogTextMetrics& metrics);

// The top left of a window of that size centred on area, moved as little as it takes to lie inside available
// (the screen's free area; at its top left when larger than it). An invalid available leaves it centred.
QPoint centredPosition(const QRect& area, const QSize& size, const QRect& available);

struct WaitWindowGeometry
{
    QRect label;
    QSize client;
    QRect bevel() const { return QRect(QPoint(0, 0), client).adjusted(3, 3, -3, -3); }
};

WaitWindowGeometry layoutWaitWindow(const QSize& labelSize);

} // namespace trevik
