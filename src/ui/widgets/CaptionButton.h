#pragma once

#include "ui/ButtonFace.h"

#include <QToolButton>

namespace trevik {

// A picture button whose caption is never elided: it wraps onto more lines or takes a smaller font step
// until it fits (layOutButtonFace). text() stays the caption, so the translation tables and the code
// read and write it as on any button.
class CaptionButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CaptionButton(QWidget* parent = nullptr);

    // Where the picture and the caption go at the button's present size, font and style.
    ButtonFace face() const;
    // The font the caption is drawn in.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The face is measured again only when something it depends on has changed: a button is painted
    // far more often than its caption, size or font change.
    mutable ButtonFaceInput m_laidOut;
    mutable QFont m_laidOutFont;
    mutable ButtonFace m_face;
    mutable bool m_hasFace = false;
};

} // namespace trevik
