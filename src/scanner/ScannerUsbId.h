#pragma once

#include <QString>

namespace trevik {

// The scanner's USB CDC interface: vendor 0461, product 0033.
inline constexpr int kScannerVendorId = 0x0461;
inline constexpr int kScannerProductId = 0x0033;

// True for the scanner's ids given as hexadecimal text, with or without leading zeros.
bool isScannerUsbId(const QString& vendorHex, const QString& productHex);

} // namespace trevik
