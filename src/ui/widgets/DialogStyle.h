#pragma once

#include "ui/CustomMsgSettings.h"

#include <QColor>
#include <QRect>
#include <QWidget>
#include <optional>

class QPainter;

namespace trevik {

// The look the message dialogs and the wait window share.

// A fixed single border with a title and no minimise, maximise or close button.
Qt::WindowFlags dialogWindowFlags(bool stayOnTop);

// Fills the window's background with colour.
void setWindowColour(QWidget* window, const QColor& colour);

// Gives a control one of the dialog fonts; an unset font leaves the control's own.
void applyDialogFont(QWidget* widget, const std::optional<DialogFont>& font);

// The lowered frame drawn inside the client area: a shadow line with a light line one pixel below
// and to the right of it.
void drawLoweredBevel(QPainter& painter, const QRect& rect, const QPalette& palette);

} // namespace trevik
