#pragma once

#include <QByteArray>
#include <QHash>

namespace trevik {

enum class UsbEvent { None, ScannerArrival, ScannerRemoval };

// What one udev event of the usb subsystem means for us: the scanner's usb_device added or removed.
// properties are the event's udev properties (PRODUCT="461/33/100", ID_VENDOR_ID, ID_MODEL_ID, DEVTYPE).
UsbEvent usbEventFrom(const QByteArray& action, const QHash<QByteArray, QByteArray>& properties);

} // namespace trevik
