/*
 * Compares the ids as numbers, so "461" and "0461" are equal; text that does not parse as
 * hexadecimal gives false.
 */
#include "scanner/ScannerUsbId.h"

namespace trevik {

bool isScannerUsbId(const QString& vendorHex, const QString& productHex)
{
    bool vendorOk = false;
    bool productOk = false;
    const int vendor = vendorHex.toInt(&vendorOk, 16);
    const int product = productHex.toInt(&productOk, 16);
    return vendorOk && productOk && vendor == kScannerVendorId && product == kScannerProductId;
}

} // namespace trevik
