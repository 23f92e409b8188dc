#pragma once

#include <QString>

class QAbstractButton;
class QFont;
class QIcon;
class QLabel;
class QPushButton;
class QRect;
class QTableWidget;
class QTextEdit;
class QWidget;

namespace trevik {

class ListFilter;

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
// A push button Tab reaches and Enter or Space presses; a click leaves the focus where it was.
QPushButton* keyButton(QWidget* parent, const QString& name);
// One of that size; its caption comes from the screen's table.
QPushButton* button(QWidget* parent, const QString& name, int width, int height);
// A grid that Tab leaves for the next control (the arrows move inside it).
void keyboardGrid(QTableWidget* grid);
// The line under a grid that shows what was typed to filter it (hidden while nothing is).
QLabel* filterLine(QWidget* parent);
// Lays the filter line over the foot of the grid's area.
void placeFilterLine(QLabel* line, const QRect& grid);
// Hides the grid's rows the filter leaves out; the first row still shown, -1 when none is.
int showFilteredRows(QTableWidget* grid, const ListFilter& filter);
// Esc in the view, where its control does not take it, presses that button (the one that goes back or
// closes).
void closeOnEscape(QWidget* view, QAbstractButton* button);
// The full-view toggle's button (52 x 52, a frame symbol).
QPushButton* zoom100Button(QWidget* parent);
// The height of the primary screen's available area, what a window of its own may take (no limit without a
// screen).
int availableScreenHeight();
// The file save dialog, started in the user's documents folder (home while there is none) with that name
// suggested; empty when the user gave none.
QString saveFileName(QWidget* parent, const QString& suggestedName, const QString& filter);
// A printer drawn for the print button (the fonts have no printer symbol).
QIcon printerIcon(int side);

} // namespace view_controls
} // namespace trevik
