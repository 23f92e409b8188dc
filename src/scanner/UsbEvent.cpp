#include "scanner/UsbEvent.h"

#include "scanner/ScannerUsbId.h"

#include <QString>

namespace trevik {
namespace {

bool isScanner(const QHash<QByteArray, QByteArray>& properties)
{
    // The kernel's PRODUCT is always there, also on removal, when udev's own ids may be missing.
    const QList<QByteArray> product = properties.value("PRODUCT").split('/');
    if (product.size() >= 2)
        return isScannerUsbId(QString::fromLatin1(product[0]), QString::fromLatin1(product[1]));
    return isScannerUsbId(QString::fromLatin1(properties.value("ID_VENDOR_ID")),
                          QString::fromLatin1(properties.value("ID_MODEL_ID")));
}

} // namespace

UsbEvent usbEventFrom(const QByteArray& action, const QHash<QByteArray, QByteArray>& properties)
{
    // Interfaces of the same device come with their own events; the device itself counts once.
    if (properties.value("DEVTYPE") != "usb_device" || !isScanner(properties))
        return UsbEvent::None;
    if (action == "add")
        return UsbEvent::ScannerArrival;
    if (action == "remove")
        return UsbEvent::ScannerRemoval;
    return UsbEvent::None;
}

} // namespace trevik
