#pragma once

#include "scanner/TComponentUSB.h"

#include <QObject>

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace trevik {

// A libudev monitor of the usb subsystem read through a QSocketNotifier, so events arrive on the GUI
// thread whenever its event loop (or a scanner wait's pump) runs.
class UdevUsbWatcher final : public QObject, public TComponentUSB
{
    Q_OBJECT
public:
    UdevUsbWatcher();
    ~UdevUsbWatcher() override;

private:
    void readEvents();

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace trevik
