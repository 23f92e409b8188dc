#pragma once

#include "scanner/PortEnumerator.h"

namespace trevik {

// Serial ports from udev's tty devices: real hardware (a parent device; 8250 ports only when a UART
// is there) and Bluetooth rfcomm links. Friendly names come from the USB product string, or from the
// kind of port; the scanner's own vendor/product pair is named as its Windows driver names it.
class UdevPortEnumerator final : public PortEnumerator
{
public:
    QList<SerialPortInfo> ports() const override;
};

} // namespace trevik
