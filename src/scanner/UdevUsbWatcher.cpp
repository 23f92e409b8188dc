/*
 * Turns udev's USB device events into arrival and removal notices. The constructor builds a chain
 * of context, monitor and socket notifier and stops at the first step that fails, leaving the
 * later pointers null for the destructor to skip. When the monitor's socket becomes readable,
 * readEvents takes the waiting events and lets usbEventFrom decide which concern the scanner.
 */
#include "scanner/UdevUsbWatcher.h"

#include "scanner/UsbEvent.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <libudev.h>

namespace trevik {
namespace {

// Copies names and values, so the result outlives the device; a property without a value becomes
// an empty one.
QHash<QByteArray, QByteArray> propertiesOf(udev_device* device)
{
    QHash<QByteArray, QByteArray> properties;
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_device_get_properties_list_entry(device))
    {
        const char* value = udev_list_entry_get_value(entry);
        properties.insert(udev_list_entry_get_name(entry), value ? value : "");
    }
    return properties;
}

} // namespace

UdevUsbWatcher::UdevUsbWatcher()
{
    // A failed set-up yields no events, as a failed notification registration would.
    if (!QCoreApplication::instance())
        return;
    m_udev = udev_new();
    if (!m_udev)
        return;
    // The "udev" source delivers events after udev has processed its rules, unlike the "kernel"
    // source.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device") < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0)
        return;
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevUsbWatcher::readEvents);
}

UdevUsbWatcher::~UdevUsbWatcher()
{
    // The notifier goes first, because it watches a descriptor that the monitor owns.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void UdevUsbWatcher::readEvents()
{
    // One activation can stand for several queued events, so the loop runs until none is returned.
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const char* action = udev_device_get_action(device);
        const UsbEvent event = usbEventFrom(action ? action : "", propertiesOf(device));
        // The event is already worked out, so the device can be released before the handlers run.
        udev_device_unref(device);
        if (event == UsbEvent::ScannerArrival)
            notifyArrival();
        else if (event == UsbEvent::ScannerRemoval)
            notifyRemoval();
    }
}

std::unique_ptr<TComponentUSB> makePlatformUsbWatcher()
{
    return std::make_unique<UdevUsbWatcher>();
}

} // namespace trevik
