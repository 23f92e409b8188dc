#pragma once

#include "scanner/PortEnumerator.h"

#include <QStringList>

namespace trevik {

// Discovery filter: tsOLD keeps every port, tsNEW only the scanner's USB CDC port or Bluetooth ports.
enum class TTipo { tsOLD, tsNEW };

// The port a friendly name carries in parentheses: a device path "(/dev/...)" as written, or a Windows
// name "(COMn)" in upper case. Empty when it carries none.
QString portFromFriendlyName(const QString& friendlyName);

// The discovery filters applied to friendly names in enumeration order; returns the port names kept.
QStringList filterPorts(const QStringList& friendlyNames, TTipo tipo);

// Port number of a port name: COM12 gives 12 (the text after the first three characters, 0 when that is
// no decimal number); a device path gives its trailing number plus one, as COMn pairs with ttyS(n-1)
// (/dev/ttyACM0 gives 1), 0 when it has none or the number exceeds 255.
int portNumber(const QString& port);

// The extra ports of a "Friendly name=/path;..." setting (TREVIK_EXTRA_PORTS); an entry without a name
// is taken as a bare path.
QList<SerialPortInfo> parseExtraPorts(const QString& setting);

QString friendlyNameFor(const QString& product, const QString& port);

} // namespace trevik
