#pragma once

#include <QString>

class QFont;
class QIcon;
class QPushButton;
class QTextEdit;
class QWidget;

namespace trevik {

// Controls the repair-information views share.
namespace view_controls {

// The style sheet rule that gives the button bars (by object name) their gradient, e.g. "#pnlBotoes".
QString buttonBarStyle(const QString& selectors);
// A panel the view's style sheet paints by its object name (button bars with buttonBarStyle, white areas).
QWidget* styledPanel(QWidget* parent, const QString& name);
// A read-only plain-text area in that font with a vertical scroll bar.
QTextEdit* readOnlyText(QWidget* parent, const QString& name, const QFont& font);
// The same in bold Arial of that pixel size, the font of most of them.
QTextEdit* readOnlyText(QWidget* parent, const QString& name, int pixelSize);
// A push button of that size; its caption comes from the screen's table.
QPushButton* button(QWidget* parent, const QString& name, int width, int height);
// The full-view toggle's button (52 x 52, a frame symbol).
QPushButton* zoom100Button(QWidget* parent);
// The height of the primary screen's available area, what a window of its own may take (no limit without a
// screen).
int availableScreenHeight();
// A printer drawn for the print button (the fonts have no printer symbol).
QIcon printerIcon(int side);

} // namespace view_controls
} // namespace trevik
