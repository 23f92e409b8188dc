#include "scanner/UdevPortEnumerator.h"

#include "scanner/PortNames.h"
#include "scanner/ScannerUsbId.h"

#include <libudev.h>

namespace trevik {
namespace {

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

// The product text of a port, or empty when the tty is no port that is there.
QString productOf(udev_device* tty, const QString& sysName)
{
    if (sysName.startsWith(QStringLiteral("rfcomm")))
        return QStringLiteral("Standard Serial over Bluetooth link");
    udev_device* parent = udev_device_get_parent(tty);
    if (!parent)
        return QString(); // consoles, ptys and other virtual terminals
    // The 8250 driver registers every possible UART; type 0 means nothing is fitted.
    const QString uartType = attribute(tty, "type");
    if (!uartType.isEmpty() && uartType == QStringLiteral("0"))
        return QString();
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(tty, "usb", "usb_device");
    if (!usb)
        return QStringLiteral("Communications Port");
    if (isScannerUsbId(attribute(usb, "idVendor"), attribute(usb, "idProduct")))
        return QStringLiteral("SCANNER USBCDC");
    QString product = attribute(usb, "product");
    if (product.isEmpty())
        product = property(tty, "ID_MODEL");
    return product.isEmpty() ? QStringLiteral("USB Serial Device") : product;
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
            udev_device* tty = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            if (!tty)
                continue;
            const char* node = udev_device_get_devnode(tty);
            const QString sysName = QString::fromUtf8(udev_device_get_sysname(tty));
            const QString product = node ? productOf(tty, sysName) : QString();
            if (!product.isEmpty()) {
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
