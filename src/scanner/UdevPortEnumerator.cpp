/*
 * Lists the serial ports found among udev's tty devices. For each device with a node, attributesOf
 * gathers the facts, portProduct decides from them whether the port counts, and friendlyNameFor
 * builds the name shown. Every call to ports() creates its own udev context and releases it before
 * returning, so calls share no state. A failed set-up gives an empty list, the same as a machine
 * without ports.
 */
#include "scanner/UdevPortEnumerator.h"

#include "scanner/PortNames.h"
#include "scanner/PortProduct.h"

#include <libudev.h>

namespace trevik {
namespace {

// A null device or a missing attribute gives an empty string, so callers need no test of their
// own.
QString attribute(udev_device* device, const char* name)
{
    const char* value = device ? udev_device_get_sysattr_value(device, name) : nullptr;
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

QString property(udev_device* device, const char* name)
{
    const char* value = udev_device_get_property_value(device, name);
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

// What portProduct needs to know of a tty, read from udev and sysfs.
TtyDeviceAttributes attributesOf(udev_device* tty, const QString& sysName)
{
    TtyDeviceAttributes device;
    device.sysName = sysName;
    // libudev ties parent devices to their child: they take no unref here and are valid only as
    // long as tty is.
    udev_device* parent = udev_device_get_parent(tty);
    // Without a parent only sysName is filled in; the other fields keep their defaults.
    if (!parent)
        return device;
    const char* subsystem = udev_device_get_subsystem(parent);
    device.parentSubsystem = subsystem ? QString::fromUtf8(subsystem) : QStringLiteral("unknown");
    device.uartType = attribute(tty, "type");
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(tty, "usb", "usb_device");
    device.onUsb = usb != nullptr;
    if (usb) {
        device.vendorId = attribute(usb, "idVendor");
        device.productId = attribute(usb, "idProduct");
        device.productString = attribute(usb, "product");
        device.model = property(tty, "ID_MODEL");
    }
    return device;
}

} // namespace

QList<SerialPortInfo> UdevPortEnumerator::ports() const
{
    QList<SerialPortInfo> found;
    udev* context = udev_new();
    if (!context)
        return found;
    udev_enumerate* enumerate = udev_enumerate_new(context);
    if (enumerate && udev_enumerate_add_match_subsystem(enumerate, "tty") >= 0 &&
        udev_enumerate_scan_devices(enumerate) >= 0) {
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
        {
            // This creates a reference that the loop must give back with the unref at its end; the
            // early continue has nothing to release.
            udev_device* tty = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            if (!tty)
                continue;
            const char* node = udev_device_get_devnode(tty);
            const QString sysName = QString::fromUtf8(udev_device_get_sysname(tty));
            const QString product = node ? portProduct(attributesOf(tty, sysName)) : QString();
            if (!product.isEmpty()) {
                // The node's text belongs to tty, so it is copied before the device is released.
                const QString port = QString::fromUtf8(node);
                found.append({port, friendlyNameFor(product, port)});
            }
            udev_device_unref(tty);
        }
    }
    if (enumerate)
        udev_enumerate_unref(enumerate);
    udev_unref(context);
    return found;
}

std::unique_ptr<PortEnumerator> makePlatformPortEnumerator()
{
    return std::make_unique<UdevPortEnumerator>();
}

} // namespace trevik
