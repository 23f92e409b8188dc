#pragma once

#include <QFrame>
#include <QString>

class QColor;

namespace trevik {

// Fills the widget's background with one colour, whatever the style draws under it.
void fillBackground(QWidget* widget, const QColor& colour);
// A frameless panel of one colour (the main window's regions, the screens' bands and white areas).
QFrame* colouredPanel(QWidget* parent, const QString& name, const QColor& colour);

} // namespace trevik
