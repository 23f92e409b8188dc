#pragma once

#include <functional>

namespace trevik {

// Lets the user interface process its pending events in the middle of a long core operation (log
// writes, scanner waits). The program installs a Qt event pump; tests and tools leave it empty.
void pumpEvents();
void setEventPump(std::function<void()> pump);

} // namespace trevik
