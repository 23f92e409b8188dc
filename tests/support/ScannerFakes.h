/*
 * Stands in for the serial port list and the USB watcher, so tests choose the ports and raise plug
 * and unplug notices themselves.
 */
#pragma once

#include "scanner/PortEnumerator.h"
#include "scanner/PortNames.h"
#include "scanner/TComponentUSB.h"

namespace trevik::test {

// Gives back the list it was built with on each call, so the ports stay fixed.
class FakePortEnumerator final : public PortEnumerator
{
public:
    explicit FakePortEnumerator(QList<SerialPortInfo> ports) : m_ports(std::move(ports)) {}
    QList<SerialPortInfo> ports() const override { return m_ports; }

private:
    QList<SerialPortInfo> m_ports;
};

// Ports by path, each named as a plain serial port.
inline std::unique_ptr<PortEnumerator> fakePorts(const QStringList& paths,
                                                 const QString& product = "Communications Port")
{
    QList<SerialPortInfo> ports;
    for (const QString& path : paths)
        ports.append({path, friendlyNameFor(product, path)});
    return std::make_unique<FakePortEnumerator>(ports);
}

// Raises the notices through the base class, so its listeners react without a device.
class FakeUsbWatcher final : public TComponentUSB
{
public:
    void plug() { notifyArrival(); }
    void unplug() { notifyRemoval(); }
};

} // namespace trevik::test
