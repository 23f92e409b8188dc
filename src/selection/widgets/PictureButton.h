#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace trevik {

// A button drawn like the main window's: the picture of its name (MainWindowPictures::icone) above a
// bold caption that wraps to fit; it takes the keyboard focus.
QToolButton* pictureButton(QWidget* parent, const QString& name, int iconSize);

} // namespace trevik
