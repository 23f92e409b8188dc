/*
 * Names a terminal device by a chain of tests in which the first match wins, so their order
 * matters.
 */
#include "scanner/PortProduct.h"

#include "scanner/ScannerUsbId.h"

namespace trevik {

QString portProduct(const TtyDeviceAttributes& device)
{
    // Tested first, so a Bluetooth link is named even when it has no parent subsystem.
    if (device.sysName.startsWith(QStringLiteral("rfcomm")))
        return QStringLiteral("Standard Serial over Bluetooth link");
    if (device.parentSubsystem.isEmpty())
        return QString();
    // The 8250 driver registers every possible UART; type 0 means nothing is fitted.
    if (device.uartType == QStringLiteral("0"))
        return QString();
    if (!device.onUsb)
        return QStringLiteral("Communications Port");
    // Goes before the device's own text, so the name filterPorts() looks for does not depend on
    // it.
    if (isScannerUsbId(device.vendorId, device.productId))
        return QStringLiteral("SCANNER USBCDC");
    if (!device.productString.isEmpty())
        return device.productString;
    return device.model.isEmpty() ? QStringLiteral("USB Serial Device") : device.model;
}

} // namespace trevik
