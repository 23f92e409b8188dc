#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The button icons of the main window and the other-options screen: a symbol of the DejaVu font in white on a
// coloured disc, legible at 24, 32 and 48 pixels and on every button colour.
QStringList iconButtonNames();
QImage paintIcon(const QString& buttonName, int side);
