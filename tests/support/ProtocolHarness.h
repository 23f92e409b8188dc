#pragma once

#include "scanner/TProtocolo.h"
#include "support/ScannerFakes.h"
#include "support/ScannerSimProcess.h"
#include "support/ScriptedTransport.h"
#include "ui/TDezoFlx.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik::test {

// A protocol over the real transport (or a scripted one) with a chosen list of ports, a fake USB
// watcher, a scratch settings store and the fixed pauses shortened (the simulator answers at once).
class ProtocolHarness
{
    QTemporaryDir m_dir;
    TDezoFlx m_settings;
    FakeUsbWatcher* m_usb = nullptr;
    ScriptedTransport* m_scripted = nullptr;

    ProtocolHarness(TTipoEquip tipo, const QList<SerialPortInfo>& ports,
                    std::unique_ptr<SerialTransport> transport)
        : m_settings(m_dir.filePath(QStringLiteral("settings.ini"))),
          m_scripted(dynamic_cast<ScriptedTransport*>(transport.get()))
    {
        m_settings.SalvaTipoEquip(tipo);
        auto usb = std::make_unique<FakeUsbWatcher>();
        m_usb = usb.get();
        protocolo = std::make_unique<TProtocolo>(
            std::make_unique<TSerial>(std::move(transport), std::make_unique<FakePortEnumerator>(ports)),
            std::move(usb));
        protocolo->setSettingsStore(&m_settings);
        protocolo->setFixedPauses({0, 0});
        // Which port each byte went out on, in order (one entry per change of port).
        const auto note = [this] {
            const QString port = protocolo->PortaConectada();
            if (portsUsed.isEmpty() || portsUsed.back() != port)
                portsUsed.append(port);
        };
        protocolo->OnFrameEnv = [note](const TFrame&) { note(); };
        protocolo->OnByteEnv = [note](const QString&) { note(); };
    }

public:
    explicit ProtocolHarness(TTipoEquip tipo, const QList<SerialPortInfo>& ports = {})
        : ProtocolHarness(tipo, ports, makePlatformSerialTransport())
    {
    }

    // On a scripted port (port()), open as a successful locate leaves it.
    struct Scripted
    {
    };
    ProtocolHarness(TTipoEquip tipo, Scripted)
        : ProtocolHarness(tipo, {}, std::make_unique<ScriptedTransport>())
    {
        EXPECT_EQ(protocolo->serial().Conecta(QStringLiteral("scripted"), 57600), TRespostaSerial::OK_SERIAL);
    }

    // Opens the simulator's port directly, as a successful locate leaves it.
    void open(const ScannerSimProcess& sim)
    {
        ASSERT_EQ(protocolo->serial().Conecta(sim.port(), 57600), TRespostaSerial::OK_SERIAL);
    }

    TDezoFlx& settings() { return m_settings; }
    FakeUsbWatcher& usb() { return *m_usb; }
    ScriptedTransport& port() { return *m_scripted; }

    std::unique_ptr<TProtocolo> protocolo;
    QStringList portsUsed;
};

inline QList<SerialPortInfo> portsOf(std::initializer_list<const ScannerSimProcess*> sims,
                                     const QString& product = QStringLiteral("Communications Port"))
{
    QList<SerialPortInfo> ports;
    for (const ScannerSimProcess* sim : sims)
        ports.append({sim->port(), friendlyNameFor(product, sim->port())});
    return ports;
}

// The frames the scanner took in, without what it ignored while starting.
inline QStringList framesTaken(const ScannerSimProcess& sim)
{
    QStringList taken;
    for (const QString& frame : sim.frames(QStringLiteral("RX")))
        if (!frame.contains(QStringLiteral("ignored while starting")))
            taken.append(frame);
    return taken;
}

} // namespace trevik::test
