#pragma once

#include <QString>

namespace trevik {

// What the system tells of one terminal device, read from udev and sysfs by the port enumerator.
struct TtyDeviceAttributes
{
    QString sysName;         // "ttyACM0", "rfcomm0", "ttyS0"
    QString parentSubsystem; // "usb", "pnp", "platform", ...; empty for consoles, ptys and other virtual ttys
    QString uartType;        // the tty's "type" attribute (serial UARTs), empty when it has none
    bool onUsb = false;      // the tty hangs under a USB device, whose attributes follow
    QString vendorId;        // "idVendor", hexadecimal text
    QString productId;       // "idProduct", hexadecimal text
    QString productString;   // "product"
    QString model;           // the tty's ID_MODEL property, where the device has no product string
};

// The product text of the port, from which its friendly name "<product> (<port>)" is built: "SCANNER
// USBCDC" for the scanner's USB CDC interface, the Bluetooth serial link's and a plain COM port's names,
// another USB device's own name. Empty when the device is no port that is there.
QString portProduct(const TtyDeviceAttributes& device);

} // namespace trevik
