#pragma once

#include "scanner/PortEnumerator.h"
#include "scanner/PortNames.h"
#include "scanner/SerialTransport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace trevik {

// The longest the interface goes without its events during a wait: well under 50 ms, with room for a busy
// machine's scheduling.
inline constexpr std::chrono::milliseconds kPumpInterval{30};

enum class TRespostaSerial { NONE_SERIAL, NENHUMA_PORTA_SERIAL, OK_SERIAL, ERRO_SERIAL };

// What the interface may do while a scanner operation waits: everything, or paint without taking input
// (the fixed pauses, which the user must not interrupt).
enum class PumpMode { AllEvents, NoUserInput };

// One serial port: open, configure, read with an overall time-out, write, purge, and port discovery.
// Every wait runs in slices with the pump called at least every 30 ms, so the interface stays alive
// and a USB removal handled by the pump can close the port in the middle of a read.
class TSerial
{
public:
    explicit TSerial(std::unique_ptr<SerialTransport> transport = makePlatformSerialTransport(),
                     std::unique_ptr<PortEnumerator> enumerator = makePlatformPortEnumerator());

    TRespostaSerial Conecta(const QString& NomePorta, std::uint32_t baudRate);
    void Desconecta();
    void Purge();
    // Exactly qtdBytes bytes as upper-case hex text, or empty on time-out (what arrived is dropped).
    // A port that is lost or closed ends the read at once: nothing can arrive any more.
    QString LerBytes(std::uint32_t qtdBytes, int timeoutMs);
    void EnviaBytes(const QByteArray& buffer);
    // The count written; 0 when the write failed.
    std::uint32_t EnviaByte(const QByteArray& buffer);
    void BuscaPortasDisponiveis();

    const QStringList& PortasDisp() const { return FPortasDisp; }
    // Every port the last discovery saw, before filtering (for the technician's tool).
    const QList<SerialPortInfo>& portsSeen() const { return m_found; }
    const QString& PortaConectada() const { return FPortaConectada; }
    bool Conectada() const { return FConectada; }
    // Whether a port is open; unlike Handle, false after a failed open.
    bool PortaAberta() const { return m_transport->isOpen(); }
    // The native handle; 0 when closed, the platform's invalid value after a failed open.
    std::uintptr_t Handle() const { return FHandle; }
    TTipo Tipo() const { return fTipo; }
    void setTipo(TTipo tipo) { fTipo = tipo; }
    // Why the last Conecta failed, in words; empty after a success.
    const QString& failureReason() const { return m_failureReason; }
    PortFailure lastFailure() const { return m_lastFailure; }

    // The one pump of every scanner wait, called between wait slices and by the protocol's waits. The
    // default runs the program's event pump, and Qt's events without input for NoUserInput.
    void setPump(std::function<void(PumpMode)> pump) { m_pump = std::move(pump); }
    void pump(PumpMode mode) { m_pump(mode); }

private:
    std::uint32_t write(const QByteArray& buffer);
    void portLost();
    // Pumps when the last pump is a whole interval ago; waits are cut so that this comes in time.
    void pumpIfDue();
    std::chrono::nanoseconds sliceUntil(std::chrono::nanoseconds left) const;

    std::unique_ptr<SerialTransport> m_transport;
    std::unique_ptr<PortEnumerator> m_enumerator;
    std::function<void(PumpMode)> m_pump;
    std::chrono::steady_clock::time_point m_lastPump{};
    std::uintptr_t FHandle = 0;
    QStringList FPortasDisp;
    QList<SerialPortInfo> m_found;
    bool FConectada = false;
    QString FPortaConectada;
    TTipo fTipo = TTipo::tsOLD;
    QString m_failureReason;
    PortFailure m_lastFailure = PortFailure::None;
};

} // namespace trevik
