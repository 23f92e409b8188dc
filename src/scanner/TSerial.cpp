/*
 * Runs one serial port through a SerialTransport, cutting reads and writes into short slices so
 * that m_pump can run between them. LerBytes and write collect partial transfers until the count
 * is reached, the time is up or the port is gone, and they share m_lastPump, so the pump keeps one
 * rhythm across calls. The pump can run handlers that close the port, which is why both loops test
 * isOpen again on every round. Conecta has to succeed before data can flow, and setTipo has to
 * precede BuscaPortasDisponiveis, which filters by it.
 */
#include "scanner/TSerial.h"

#include "app/EventPump.h"
#include "app/TLog.h"
#include "ui/uConversoes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <vector>

namespace trevik {
namespace {

using namespace std::chrono_literals;

// What the port's write time-outs allow: 10 s plus 1 ms per byte.
constexpr std::chrono::milliseconds kWriteConstant = 10000ms;

// The two lists are matched by position, so the reason adds an entry to both or to neither.
void logConnect(const QString& text, std::uintptr_t handle, const QString& reason = QString())
{
    QStringList fields{QStringLiteral("Serial.Conecta"), QStringLiteral("handle")};
    QStringList values{text, QString::number(static_cast<qulonglong>(handle))};
    if (!reason.isEmpty()) {
        fields.append(QStringLiteral("motivo"));
        values.append(reason);
    }
    TLog::GetInstance().AdicionaLog(fields, values);
}

// Without an application object the NoUserInput mode does nothing. With one, key and mouse events
// are held back rather than dropped, and Qt delivers them at the next processing that allows
// input.
void defaultPump(PumpMode mode)
{
    if (mode == PumpMode::AllEvents)
        pumpEvents();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TSerial::TSerial(std::unique_ptr<SerialTransport> transport, std::unique_ptr<PortEnumerator> enumerator)
    : m_transport(std::move(transport)), m_enumerator(std::move(enumerator)), m_pump(&defaultPump)
{
}

TRespostaSerial TSerial::Conecta(const QString& NomePorta, std::uint32_t baudRate)
{
    // A port still open is closed first: its handle would otherwise be lost, and a failed open must not
    // leave the old port looking connected.
    if (m_transport->isOpen())
        Desconecta();
    const SerialTransport::OpenResult opened = m_transport->open(NomePorta, baudRate);
    // Set before the outcomes are told apart, so both failure branches can log it.
    m_failureReason = portFailureText(opened.failure);
    if (!opened.detail.isEmpty() && opened.failure != PortFailure::None)
        m_failureReason += QStringLiteral(" (") + opened.detail + QLatin1Char(')');
    if (!opened.opened) {
        FHandle = opened.handle;
        logConnect(QStringLiteral("Handle invalida ") + NomePorta, FHandle, m_failureReason);
        return TRespostaSerial::ERRO_SERIAL;
    }
    // Opened together with a failure means that the port opened but could not be configured. The
    // handle is only logged; FHandle becomes 0.
    if (opened.failure != PortFailure::None) {
        logConnect(QStringLiteral("Falha ao configurar ") + NomePorta, opened.handle, m_failureReason);
        FHandle = 0;
        return TRespostaSerial::ERRO_SERIAL;
    }
    FHandle = opened.handle;
    FPortaConectada = NomePorta;
    FConectada = true;
    logConnect(QStringLiteral("Conectou na porta ") + NomePorta, FHandle);
    return TRespostaSerial::OK_SERIAL;
}

void TSerial::Desconecta()
{
    // Logged first, because the lines below wipe the port name and the handle.
    TLog::GetInstance().AdicionaLog({QStringLiteral("Desconecta"), QStringLiteral("Handle")},
                                    {FPortaConectada, QString::number(static_cast<qulonglong>(FHandle))});
    m_transport->close();
    FHandle = 0;
    FPortaConectada.clear();
    FConectada = false;
}

void TSerial::portLost()
{
    if (m_transport->isOpen())
        Desconecta();
}

void TSerial::Purge()
{
    m_transport->purge();
}

void TSerial::pumpIfDue()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPump < kPumpInterval)
        return;
    // The time is stored before the call, so a handler that itself reads or writes does not find
    // the pump due again at once.
    m_lastPump = now;
    m_pump(PumpMode::AllEvents);
}

// Gives the shorter of the time left and the time until the next pump, held between 0 and 30 ms.
// With 100 ms left and the last pump 10 ms ago the slice is 20 ms; with 5 ms left it is 5 ms. An
// overdue pump gives 0 instead of a negative wait.
std::chrono::nanoseconds TSerial::sliceUntil(std::chrono::nanoseconds left) const
{
    const auto untilPump = kPumpInterval - (std::chrono::steady_clock::now() - m_lastPump);
    return std::clamp(std::min(left, std::chrono::nanoseconds(untilPump)), std::chrono::nanoseconds::zero(),
                      std::chrono::nanoseconds(kPumpInterval));
}

QString TSerial::LerBytes(std::uint32_t qtdBytes, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Computed in 64 bits, since 10000 ms is already 10,000,000,000 ns and would overflow 32 bits.
    const qint64 limitNs = qint64(timeoutMs) * 1000000;
    // At least one element, so the buffer has storage even for a request of 0 bytes, which skips
    // the loop and returns empty text.
    std::vector<std::uint8_t> buffer(std::max<std::uint32_t>(qtdBytes, 1));
    std::size_t got = 0;
    while (got < qtdBytes) {
        pumpIfDue();
        // The pump just before may have closed the port.
        if (!m_transport->isOpen())
            return QString();
        // One nanosecond past the limit: the wait gives up only once the time-out has passed.
        const auto left = std::chrono::nanoseconds(limitNs - clock.nsecsElapsed()) + 1ns;
        const auto read = m_transport->readSome(buffer.data() + got, qtdBytes - got, sliceUntil(left));
        got += read.count;
        if (read.lost) {
            portLost();
            return QString();
        }
        // The clock is checked after the read, so bytes from the last slice still complete the
        // request, and a time-out of 0 still gets one attempt.
        if (got < qtdBytes && clock.nsecsElapsed() > limitNs)
            return QString();
    }
    QString hex;
    hex.reserve(int(qtdBytes) * 2);
    for (std::size_t i = 0; i < qtdBytes; ++i)
        hex += ByteParaHex(buffer[i]);
    return hex;
}

std::uint32_t TSerial::write(const QByteArray& buffer)
{
    QElapsedTimer clock;
    clock.start();
    // For example, 1000 bytes may take 10 s + 1 s = 11 s.
    const auto limit = kWriteConstant + std::chrono::milliseconds(buffer.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.constData());
    std::size_t written = 0;
    while (written < std::size_t(buffer.size()) && m_transport->isOpen()) {
        const auto left = limit - std::chrono::nanoseconds(clock.nsecsElapsed());
        if (left <= 0ns)
            break;
        const auto wrote = m_transport->writeSome(data + written, buffer.size() - written, sliceUntil(left));
        written += wrote.count;
        if (wrote.lost) {
            portLost();
            break;
        }
        pumpIfDue();
    }
    // A time-out or a lost port ends the loop early, so the count can be smaller than the buffer.
    return static_cast<std::uint32_t>(written);
}

void TSerial::EnviaBytes(const QByteArray& buffer)
{
    write(buffer);
}

std::uint32_t TSerial::EnviaByte(const QByteArray& buffer)
{
    return write(buffer);
}

void TSerial::BuscaPortasDisponiveis()
{
    m_found = m_enumerator->ports();
    // Ports named in this environment variable join the ones the system reports and go through the
    // same filter.
    m_found += parseExtraPorts(qEnvironmentVariable("TREVIK_EXTRA_PORTS"));
    QStringList names;
    for (const SerialPortInfo& info : std::as_const(m_found))
        names.append(info.friendlyName);
    FPortasDisp = filterPorts(names, fTipo);
}

} // namespace trevik
