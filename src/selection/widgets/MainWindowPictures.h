#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace trevik {

// The main window's own pictures, flat: the header's title bar, the bottom bar's background and the start
// picture of the main area, drawn at run time, and the buttons' icons.
namespace MainWindowPictures {

QPixmap titleBar(const QSize& size);
QPixmap fundoBarraInferior(const QSize& size);
QPixmap inicio(int size);
// The icon of a navigator or bottom-bar button by its name, with pictures of 24, 32 and 48 pixels; a
// null icon for any other name.
QIcon icone(const QString& buttonName);
// One of those pictures (sides 24, 32 and 48); a null picture for any other name or side.
QPixmap iconePicture(const QString& buttonName, int side);

} // namespace MainWindowPictures

} // namespace trevik
