/*
 * Lays out and paints the picture and caption of a tool button in place of the style. face gathers
 * the inputs and keeps the last layout, and both paintEvent and captionFont take the pixel size
 * from it, so the font reported is the font drawn. layOutButtonFace does the fitting and gets text
 * widths and line heights through the two functions built by measureWith.
 */
#include "ui/widgets/CaptionButton.h"

#include "ui/widgets/EnterKey.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace trevik {
namespace {

QFont sized(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

CaptionMeasure measureWith(const QFont& font)
{
    // Each function holds its own copy of the font, so neither depends on the caller's reference.
    return {[font](const QString& text, int pixelSize) {
                return QFontMetrics(sized(font, pixelSize)).horizontalAdvance(text);
            },
            [font](int pixelSize) { return QFontMetrics(sized(font, pixelSize)).height(); }};
}

} // namespace

CaptionButton::CaptionButton(QWidget* parent) : QToolButton(parent) {}

ButtonFace CaptionButton::face() const
{
    ButtonFaceInput input;
    input.caption = text();
    input.button = size();
    const bool textOnly = toolButtonStyle() == Qt::ToolButtonTextOnly || icon().isNull();
    // A default QSize is invalid and stands for a face without a picture, whether the style hides
    // it or no icon is set.
    input.icon = textOnly ? QSize() : iconSize();
    input.besideIcon = toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    input.basePixelSize = QFontInfo(font()).pixelSize();
    // Three steps down at most: below that a caption is no longer read at a glance.
    input.smallestPixelSize = std::max(8, input.basePixelSize - 3);
    // The two pixel sizes are left out because they follow from the font, which is compared.
    // Anything else added to the input must be compared here too, or an outdated face is returned.
    const bool same = m_hasFace && input.caption == m_laidOut.caption && input.button == m_laidOut.button &&
                      input.icon == m_laidOut.icon && input.besideIcon == m_laidOut.besideIcon &&
                      font() == m_laidOutFont;
    if (!same) {
        m_face = layOutButtonFace(input, measureWith(font()));
        m_laidOut = input;
        m_laidOutFont = font();
        m_hasFace = true;
    }
    return m_face;
}

QFont CaptionButton::captionFont() const
{
    return sized(font(), face().caption.pixelSize);
}

void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    if (isPlainEnter(*event) && isEnabled()) {
        click();
        // Accepting keeps the key from going on to the parent widget; other keys, and Enter on a
        // disabled button, are left to QToolButton.
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the panel and the focus mark; the picture and the caption are ours.
    option.text.clear();
    // The clearing has to follow initStyleOption, which fills the option from the button;
    // otherwise the style would draw both a second time.
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const ButtonFace f = face();
    if (f.icon.isValid()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        icon().paint(&painter, f.icon, Qt::AlignCenter, mode);
    }
    const QFont font = sized(this->font(), f.caption.pixelSize);
    painter.setFont(font);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::ButtonText));
    const int lineHeight = QFontMetrics(font).height();
    // Lines are stacked down from the top of the text area at its full width: with a line height
    // of 14, the second line starts 14 pixels below the first.
    QRect line(f.text.left(), f.text.top(), f.text.width(), lineHeight);
    for (const QString& text : f.caption.lines) {
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, text);
        line.translate(0, lineHeight);
    }
}

} // namespace trevik
