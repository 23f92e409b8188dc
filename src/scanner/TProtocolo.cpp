/*
 * Sends frames and raw bytes to the scanner and waits for its replies, running the event pump
 * between reads. A public operation such as EnviaFrame takes an OperationScope on m_depth and then
 * calls a private body such as sendFrame; the bodies take no scope, because a second one inside a
 * running operation would be refused. A wait reads frame after frame until one matches, the
 * scanner reports a failure, the port is closed or the time is up.
 */
#include "scanner/TProtocolo.h"

#include "app/TLog.h"
#include "scanner/OperationScope.h"
#include "ui/uConversoes.h"

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace trevik {
namespace {

constexpr int kAnnouncementWaitMs = 30000;

bool isCommand(const QString& comando, ScannerCommand command)
{
    return comando == commandText(command);
}

// More than ms milliseconds, to the nanosecond: a read that gave up just past its time-out must count.
bool hasPassed(const QElapsedTimer& clock, int ms)
{
    // Widened before the multiplication: 30000 ms is 30,000,000,000 ns, more than a 32-bit int
    // holds.
    return clock.nsecsElapsed() > qint64(ms) * 1000000;
}

void logStartup(const QString& value)
{
    TLog::GetInstance().AdicionaLog({QStringLiteral("AguardaInicializacao")}, {value});
}

} // namespace

TProtocolo::TProtocolo() : TProtocolo(std::make_unique<TSerial>(), makePlatformUsbWatcher()) {}

TProtocolo::TProtocolo(std::unique_ptr<TSerial> serial, std::unique_ptr<TComponentUSB> usb)
    : vUSB(std::move(usb)), vSerial(std::move(serial))
{
    vUSB->OnUSBRemove = [this] { Desconecta(); };
    vUSB->OnUSBArrival = [] {};
}

TProtocolo::~TProtocolo()
{
    if (vSerial->PortaAberta())
        Desconecta();
}

void TProtocolo::pause(int ms)
{
    // The window keeps painting and a USB removal is still noticed, but clicks and keys wait: the
    // exchange must not be interrupted by the user during a fixed pause.
    QElapsedTimer clock;
    clock.start();
    // The time left is taken from the clock each round, so time spent in the pump counts towards
    // the pause. Zero or a negative ms returns at once.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        std::this_thread::sleep_for(std::min(std::chrono::milliseconds(left), kPumpInterval));
        vSerial->pump(PumpMode::NoUserInput);
    }
}

// Takes no scope, so a USB removal noticed by the pump can close the port while an operation
// waits; the wait then finds the port closed and ends.
void TProtocolo::Desconecta()
{
    vSerial->Desconecta();
}

void TProtocolo::EnviaFrame(const TFrame& frame)
{
    const OperationScope scope(m_depth);
    if (!scope.refused())
        sendFrame(frame);
}

void TProtocolo::sendFrame(const TFrame& frame)
{
    // Converted before the port is touched: bad hex throws here, with nothing purged or sent.
    const QByteArray bytes = frameBytes(frame);
    // Drops input left from an earlier exchange, which the next wait could take for the reply to
    // this frame.
    vSerial->Purge();
    vSerial->EnviaBytes(bytes);
    FUltimoFrameEnv = frame;
    if (OnFrameEnv)
        OnFrameEnv(frame);
}

TFrame TProtocolo::LeFrame(int timeoutMs)
{
    TFrame frame;
    frame.QtdBytes = vSerial->LerBytes(1, timeoutMs);
    if (!frame.QtdBytes.isEmpty()) {
        const int length = HexParaInt(frame.QtdBytes);
        frame.Comando = vSerial->LerBytes(1, timeoutMs);
        // The length includes the command: 02 55 B3 has one data byte, while length 1 means no
        // data. Each read gets the full timeoutMs, so a slow frame can take longer in all.
        if (length > 1)
            frame.Dados = vSerial->LerBytes(std::uint32_t(length - 1), timeoutMs);
        frame.CKS1 = vSerial->LerBytes(1, timeoutMs);
        frame.CKS2 = vSerial->LerBytes(1, timeoutMs);
        // A length of 0 leaves no room for a command, and announced data that did not come makes
        // the frame useless: both count as nothing received.
        if (length == 0 || (length > 1 && frame.Dados.isEmpty()))
            frame = TFrame();
    }
    if (OnFrameLido)
        OnFrameLido(frame);
    return frame;
}

TResposta TProtocolo::AguardaResposta(const QString& comando, const QString& dados, QString& dadosRetorno,
                                      int timeoutMs)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : waitReply(comando, dados, dadosRetorno, timeoutMs);
}

// Takes no scope itself, since the overload it calls takes one and would then be refused.
TResposta TProtocolo::AguardaResposta(const QString& comando, const QString& dados, int timeoutMs)
{
    QString ignored;
    return AguardaResposta(comando, dados, ignored, timeoutMs);
}

TResposta TProtocolo::waitReply(const QString& comando, const QString& dados, int timeoutMs)
{
    QString ignored;
    return waitReply(comando, dados, ignored, timeoutMs);
}

TResposta TProtocolo::waitReply(ScannerCommand reply, QString& dadosRetorno, int timeoutMs)
{
    return waitReply(commandText(reply), QString(), dadosRetorno, timeoutMs);
}

TResposta TProtocolo::waitAcknowledgement(ScannerCommand acknowledged, int timeoutMs)
{
    return waitReply(commandText(ScannerCommand::Acknowledgement), commandText(acknowledged), timeoutMs);
}

// Frames that do not match are passed over. An empty dados accepts any data; dadosRetorno is
// written only on OK.
TResposta TProtocolo::waitReply(const QString& comando, const QString& dados, QString& dadosRetorno,
                                int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        vSerial->pump(PumpMode::AllEvents);
        const TFrame frame = LeFrame(timeoutMs);
        if (isCommand(frame.Comando, ScannerCommand::Error))
            return TResposta::FRAME_ERROR;
        // Skips the time check below, so a busy scanner can stretch the wait past timeoutMs. The
        // clock is not restarted: after that time, the first empty or unrelated frame ends the
        // wait.
        if (isCommand(frame.Comando, ScannerCommand::Busy))
            continue; // busy: the scanner is still working, the wait goes on
        if (!frame.Comando.isEmpty() && frame.Comando == comando &&
            (dados.isEmpty() || frame.Dados == dados)) {
            dadosRetorno = frame.Dados;
            return TResposta::OK;
        }
        // A closed port (unplugged) can bring nothing more: no point in spinning to the time-out.
        if (hasPassed(clock, timeoutMs) || !vSerial->Conectada())
            return TResposta::TIMEOUT;
    }
}

TResposta TProtocolo::AguardaInicializacao(bool realizandoCarga)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : waitAnnouncement(realizandoCarga);
}

TResposta TProtocolo::waitAnnouncement(bool realizandoCarga)
{
    logStartup(QStringLiteral("Entrou"));
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        vSerial->pump(PumpMode::AllEvents);
        if (!vSerial->Conectada()) {
            logStartup(QStringLiteral("Saiu por falta de conexão"));
            return TResposta::TIMEOUT;
        }
        const TFrame frame = LeFrame(kAnnouncementWaitMs);
        if (isCommand(frame.Comando, ScannerCommand::Announcement) ||
            isCommand(frame.Comando, ScannerCommand::AlternateAnnouncement)) {
            logStartup(QStringLiteral("Saiu por resposta"));
            return TResposta::OK;
        }
        // Outside a program load this code is passed over like any unrelated frame, and the wait
        // goes on.
        if (isCommand(frame.Comando, ScannerCommand::ProgramRejected) && realizandoCarga)
            return TResposta::FLX_INVALIDO;
        if (hasPassed(clock, kAnnouncementWaitMs))
            return TResposta::TIMEOUT;
    }
}

void TProtocolo::EnviaByte(const QString& value)
{
    const OperationScope scope(m_depth);
    if (!scope.refused())
        sendByte(value);
}

void TProtocolo::sendByte(const QString& value)
{
    vSerial->EnviaByte(QByteArray(1, char(HexParaInt(value))));
    if (OnByteEnv)
        OnByteEnv(value);
}

int TProtocolo::SendBytes(const char* buffer, int size)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? 0 : sendRaw(buffer, size);
}

int TProtocolo::sendRaw(const char* buffer, int size)
{
    // A negative size must not reach QByteArray, which would then read the buffer as a
    // null-terminated string.
    return size <= 0 ? 0 : int(vSerial->EnviaByte(QByteArray(buffer, size)));
}

void TProtocolo::NotificaUsuario(const QString& msg, const QVariantList& values)
{
    if (!OnMsgUsuario)
        return;
    // The pump afterwards lets the interface show the message before the exchange goes on.
    OnMsgUsuario(msg, values);
    vSerial->pump(PumpMode::AllEvents);
}

namespace {
TProtocolo*& instance()
{
    static TProtocolo* protocolo = nullptr;
    return protocolo;
}
} // namespace

TProtocolo& Protocolo()
{
    if (!instance())
        instance() = new TProtocolo();
    return *instance();
}

void releaseProtocolo()
{
    delete instance();
    // Cleared so that a second release deletes nothing and a later Protocolo() creates a new
    // instance.
    instance() = nullptr;
}

} // namespace trevik
