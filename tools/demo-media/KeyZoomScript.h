#pragma once

#include <QByteArray>
#include <QString>

namespace trevik::swf {

// Frame script that scales the sprite named target on key presses: keypad "+" (107) by 1.25,
// keypad "-" (109) by 0.8, keypad "1" (97) back to 100 %.
QByteArray keyZoomScript(const QString& target);

} // namespace trevik::swf
