#pragma once

#include <functional>
#include <memory>

namespace trevik {

// Reports the arrival and removal of the scanner's USB device on the GUI thread. The platform watcher
// derives from it; tests drive a fake one.
class TComponentUSB
{
public:
    virtual ~TComponentUSB() = default;

    std::function<void()> OnUSBArrival;
    std::function<void()> OnUSBRemove;

protected:
    // Runs the handler; an error it raises goes to the general error report, not to the watcher.
    void notifyArrival();
    void notifyRemoval();
};

// The libudev watcher; without a running Qt application (or without udev) it reports nothing.
std::unique_ptr<TComponentUSB> makePlatformUsbWatcher();

} // namespace trevik
