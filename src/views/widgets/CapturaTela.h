#pragma once

#include <QPixmap>

namespace trevik {

// A copy of the whole primary screen as it is now; null when there is no screen.
QPixmap CapturaTela();

} // namespace trevik
