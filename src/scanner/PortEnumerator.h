#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace trevik {

struct SerialPortInfo
{
    QString port;         // what TSerial::Conecta opens: a device path on Linux
    QString friendlyName; // "<product> (<port>)", what the filters look at
};

// Lists the serial ports present, in a stable order, without opening any of them.
class PortEnumerator
{
public:
    virtual ~PortEnumerator() = default;
    virtual QList<SerialPortInfo> ports() const = 0;
};

std::unique_ptr<PortEnumerator> makePlatformPortEnumerator();

} // namespace trevik
