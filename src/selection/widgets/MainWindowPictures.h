#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace trevik {

// The main window's own pictures, drawn flat at run time: the header's title bar, the bottom bar's
// background, the start picture of the main area and the buttons' icons.
namespace MainWindowPictures {

QPixmap tituloBar(int height);
QPixmap fundoBarraInferior(int height);
QPixmap inicio(int size);
// The icon of a navigator or bottom-bar button by its name, with pictures of 24, 32 and 48 pixels; a
// null icon for any other name.
QIcon icone(const QString& buttonName);
// One of those pictures at any side; a null picture for any other name.
QPixmap iconePicture(const QString& buttonName, int side);

} // namespace MainWindowPictures

} // namespace trevik
