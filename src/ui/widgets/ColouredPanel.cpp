/*
 * Gives a widget a plain background through the Window colour of its palette, which is painted
 * only with auto-fill on; palette() yields a copy, so it must be set back.
 */
#include "ui/widgets/ColouredPanel.h"

#include <QFrame>

namespace trevik {

void fillBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QFrame* colouredPanel(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    fillBackground(panel, colour);
    return panel;
}

} // namespace trevik
