// The device commands of TProtocolo, on top of its frame layer.
#include "scanner/OperationScope.h"
#include "scanner/TProtocolo.h"
#include "ui/uConversoes.h"
#include "ui/TDezoFlx.h"

namespace trevik {
namespace {

bool hasVersionlessFirmware(TTipoEquip tipo)
{
    return tipo == TTipoEquip::MIRBEL || tipo == TTipoEquip::QX710;
}

// For these types probePresence sends two probes and judges by the second answer alone, while the
// others get the wake-up byte first.
bool answersTwoProbes(TTipoEquip tipo)
{
    return tipo == TTipoEquip::TANU || tipo == TTipoEquip::SOLEN || tipo == TTipoEquip::MIRBELUSB ||
           tipo == TTipoEquip::WEXLORSCAN;
}

// Digits d1 d2 d3 d4 as "d1d2.d3d4", d1 left out when it is 0; a reply shorter than two bytes is shown
// as its digits.
QString versionText(const QString& digits)
{
    // Guards the at() and mid() calls below. "0123" gives "1.23", "1234" gives "12.34" and "0012"
    // gives "0.12".
    if (digits.size() < 4)
        return digits;
    const QString major = digits.at(0) == QLatin1Char('0') ? digits.mid(1, 1) : digits.left(2);
    return major + QLatin1Char('.') + digits.mid(2, 2);
}

constexpr int kMaxResetProbes = 11;
constexpr int kProbeWaitMs = 1500;
constexpr int kTwoProbesWaitMs = 5000;
constexpr int kSerialNumberWaitMs = 1500;
constexpr int kFirmwareWaitMs = 2000;
constexpr int kMultiAdapterWaitMs = 10000;
// The stored program's file name as the scanner takes it: "01234.flx", the whole name up to code 99999.
constexpr int kStoredProgramNameLength = 9;

} // namespace

bool loadsBySystemCode(TTipoEquip tipo)
{
    // The same test picks the port filter in portFilterFor, so a type added here also changes
    // which ports locate() finds.
    return tipo == TTipoEquip::MIRBELUSB || tipo == TTipoEquip::WEXLORSCAN;
}

TTipo portFilterFor(TTipoEquip tipo)
{
    return loadsBySystemCode(tipo) ? TTipo::tsNEW : TTipo::tsOLD;
}

TTipoEquip TProtocolo::equipmentType() const
{
    // Without settings the type is NONE_EQUIP, which none of the type tests here match, so the
    // commands then take their general branch.
    return m_settings ? m_settings->GetTipoEquipFlx() : TTipoEquip::NONE_EQUIP;
}

void TProtocolo::sendCommand(ScannerCommand command, const QString& dados)
{
    sendFrame(MontaFrame(commandText(command), dados));
}

int TProtocolo::ComNumber() const
{
    return portNumber(FPortaCom);
}

TResposta TProtocolo::Conecta()
{
    // The public commands take a scope on m_depth and return NONE when it is refused, before
    // anything is sent. The helpers locate, testPort and reset take none, so a command can call
    // them inside the scope it already holds.
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    if (vSerial->PortaAberta())
        Desconecta();
    return locate();
}

TResposta TProtocolo::LocalizaEquipamento()
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : locate();
}

// Tries the last good port first and then the whole list in order, stopping at the first scanner
// that answers. If none does, the result is that of the last port tested, not a summary of all of
// them.
TResposta TProtocolo::locate()
{
    m_portPermissionRefused = false;
    // The filter has to be set before the discovery, which applies it to the ports it finds.
    vSerial->setTipo(portFilterFor(equipmentType()));
    vSerial->BuscaPortasDisponiveis();
    // A copy, so the loop below keeps its own list even if a discovery runs while the probes wait.
    const QStringList ports = vSerial->PortasDisp();
    if (!FPortaCom.isEmpty() && ports.contains(FPortaCom, Qt::CaseInsensitive) &&
        testPort(FPortaCom) == TResposta::OK)
        return TResposta::OK;
    if (ports.isEmpty()) {
        FLocalizado = false;
        return TResposta::NENHUMA_PORTA;
    }
    TResposta result = TResposta::NONE;
    for (const QString& port : ports) {
        result = testPort(port);
        if (result == TResposta::OK)
            break;
    }
    return result;
}

TResposta TProtocolo::probePresence()
{
    if (answersTwoProbes(equipmentType())) {
        sendCommand(ScannerCommand::Probe);
        // This answer is dropped on purpose: only the second probe decides. A silent port can
        // therefore cost both waits, 10 seconds in all.
        waitAcknowledgement(ScannerCommand::Probe, kTwoProbesWaitMs);
        sendCommand(ScannerCommand::SecondProbe);
        return waitAcknowledgement(ScannerCommand::SecondProbe, kTwoProbesWaitMs);
    }
    sendByte(commandText(ScannerCommand::WakeUp));
    pause(m_pauses.wakeUpMs);
    // The announcement's result is ignored too; a scanner that was already awake may still
    // acknowledge the probe that follows.
    waitAnnouncement(false);
    sendCommand(ScannerCommand::Probe);
    return waitAcknowledgement(ScannerCommand::Probe, kProbeWaitMs);
}

TResposta TProtocolo::TestaComunicacao(const QString& porta)
{
    const OperationScope scope(m_depth);
    m_portPermissionRefused = false;
    return scope.refused() ? TResposta::NONE : testPort(porta);
}

// Opens the port and probes it. Success leaves the port open for the commands that follow and
// remembers it in FPortaCom and the settings; failure closes it, so the next candidate can be
// opened.
TResposta TProtocolo::testPort(const QString& porta)
{
    if (vSerial->Conecta(porta, std::uint32_t(FBaudrate)) != TRespostaSerial::OK_SERIAL) {
        // Accumulates over the ports of one search, so a single refusal stays known even when
        // later ports fail for another reason. The callers clear it before they start.
        m_portPermissionRefused |= vSerial->lastFailure() == PortFailure::NoPermission;
        return TResposta::NONE;
    }
    const TResposta result = probePresence();
    if (result != TResposta::OK) {
        // The port may already be closed here, since a USB removal handled during the probe's wait
        // can close it.
        if (vSerial->PortaAberta())
            vSerial->Desconecta();
        return result;
    }
    FLocalizado = true;
    FPortaCom = porta;
    if (m_settings)
        m_settings->SalvaUltPortaComunicacao(portNumber(porta));
    return TResposta::OK;
}

TResposta TProtocolo::ResetScanner()
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : reset();
}

// Restarts the scanner and then probes until it acknowledges. Answers other than OK only lead to
// the next probe, so past the announcement the caller sees just OK or TIMEOUT.
TResposta TProtocolo::reset()
{
    NotificaUsuario(QStringLiteral("strResetEquip"));
    if (hasVersionlessFirmware(equipmentType())) {
        sendByte(commandText(ScannerCommand::WakeUp));
        // For these types a missing announcement ends the reset at once, unlike in probePresence.
        const TResposta announced = waitAnnouncement(false);
        if (announced != TResposta::OK)
            return announced;
    } else {
        sendCommand(ScannerCommand::Restart);
    }
    // Only the first ten probes count; the eleventh ends the loop whatever its answer.
    for (int attempt = 1;; ++attempt) {
        sendCommand(ScannerCommand::Probe);
        const TResposta answer = waitAcknowledgement(ScannerCommand::Probe, kProbeWaitMs);
        if (attempt == kMaxResetProbes)
            return TResposta::TIMEOUT;
        if (answer == TResposta::OK)
            return TResposta::OK;
    }
}

// Asks for the serial number, with one reset and one repeat after a damaged frame. NrSerie,
// m_serialNumber and m_serialNumberPort are written only once a non-empty reply has arrived; on
// every other path they keep their old values.
TResposta TProtocolo::GetNrSerie(int& NrSerie)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    const ScannerCommand command = hasVersionlessFirmware(equipmentType())
                                       ? ScannerCommand::SerialNumberWakeUpTypes
                                       : ScannerCommand::SerialNumber;
    QString data;
    // Drops bytes left from earlier traffic, which could otherwise be read as the start of this
    // reply.
    vSerial->Purge();
    sendCommand(command);
    TResposta result = waitReply(command, data, kSerialNumberWaitMs);
    // Only FRAME_ERROR is worth a reset; a time-out or refusal goes straight back to the caller. A
    // second FRAME_ERROR is returned as it is.
    if (result == TResposta::FRAME_ERROR) {
        result = reset();
        if (result != TResposta::OK)
            return result;
        sendCommand(command);
        result = waitReply(command, data, kSerialNumberWaitMs);
    }
    if (result != TResposta::OK)
        return result;
    if (data.isEmpty())
        return TResposta::NOK;
    NrSerie = HexParaInt(data);
    // 0 is what a scanner without a serial number answers.
    m_serialNumber = NrSerie != 0 ? QString::number(NrSerie) : QString();
    // Kept beside the number to tell which port it was read from.
    m_serialNumberPort = FPortaCom;
    return TResposta::OK;
}

TResposta TProtocolo::GetVersaoFirmware(QString& versao)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    // OK without any traffic, and versao stays as the caller passed it. For the other types it is
    // cleared first, so a failed request leaves it empty.
    if (hasVersionlessFirmware(equipmentType()))
        return TResposta::OK;
    versao.clear();
    QString data;
    sendCommand(ScannerCommand::FirmwareVersion);
    const TResposta result = waitReply(ScannerCommand::FirmwareVersion, data, kFirmwareWaitMs);
    if (result == TResposta::OK)
        versao = versionText(data);
    return result;
}

TResposta TProtocolo::ConfiguraMA(const QString& progMA)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    if (progMA == QLatin1String(kNoMultiAdapter))
        return TResposta::OK;
    NotificaUsuario(QStringLiteral("strConfigurandoMA"));
    sendCommand(ScannerCommand::MultiAdapter, progMA);
    const TResposta result = waitAcknowledgement(ScannerCommand::MultiAdapter, kMultiAdapterWaitMs);
    // Callers get a damaged reply as a plain refusal.
    return result == TResposta::FRAME_ERROR ? TResposta::NOK : result;
}

TResposta TProtocolo::CargaFlxMirbel(int sistema)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    // OK means only that the request was issued: no reply is awaited here.
    requestStoredProgram(sistema);
    return TResposta::OK;
}

// Builds the data as hex text: the code's low byte, its high byte, the file name's characters and
// a closing zero byte. Code 1234 gives the bytes 210 and 4 (4 * 256 + 210), then "01234.flx", then
// 0: twelve bytes in all.
void TProtocolo::requestStoredProgram(int system)
{
    const auto code = static_cast<unsigned>(system);
    QString data = ByteParaHex(std::uint8_t(code % 256)) + ByteParaHex(std::uint8_t(code / 256 % 256));
    // The precision pads the code to five digits. Code 123456 would give ten characters, and the
    // cut leaves "123456.fl".
    const QByteArray name = QString::asprintf("%.05d.flx", system).left(kStoredProgramNameLength).toLatin1();
    for (const char c : name)
        data += ByteParaHex(std::uint8_t(c));
    data += ByteParaHex(0);
    sendCommand(ScannerCommand::StoredProgram, data);
}

} // namespace trevik
