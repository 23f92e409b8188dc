// The device commands of TProtocolo, on top of its frame layer.
#include "scanner/OperationScope.h"
#include "scanner/TProtocolo.h"
#include "scanner/uConversoes.h"
#include "ui/TDezoFlx.h"

namespace trevik {
namespace {

bool hasVersionlessFirmware(TTipoEquip tipo)
{
    return tipo == TTipoEquip::MIRBEL || tipo == TTipoEquip::QX710;
}

bool answersTwoProbes(TTipoEquip tipo)
{
    return tipo == TTipoEquip::TANU || tipo == TTipoEquip::SOLEN || tipo == TTipoEquip::MIRBELUSB ||
           tipo == TTipoEquip::WEXLORSCAN;
}

// Digits d1 d2 d3 d4 as "d1d2.d3d4", d1 left out when it is 0; a reply shorter than two bytes is shown
// as its digits.
QString versionText(const QString& digits)
{
    if (digits.size() < 4)
        return digits;
    const QString major = digits.at(0) == QLatin1Char('0') ? digits.mid(1, 1) : digits.left(2);
    return major + QLatin1Char('.') + digits.mid(2, 2);
}

constexpr int kMaxResetProbes = 11;

} // namespace

TTipo filtroDePortas(TTipoEquip tipo)
{
    return tipo == TTipoEquip::MIRBELUSB || tipo == TTipoEquip::WEXLORSCAN ? TTipo::tsNEW : TTipo::tsOLD;
}

TTipoEquip TProtocolo::tipoEquip() const
{
    return m_settings ? m_settings->GetTipoEquipFlx() : TTipoEquip::NONE_EQUIP;
}

void TProtocolo::enviaComando(const QString& comando, const QString& dados)
{
    sendFrame(MontaFrame(comando, dados));
}

int TProtocolo::ComNumber() const
{
    return portNumber(FPortaCom);
}

TResposta TProtocolo::Conecta()
{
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

TResposta TProtocolo::locate()
{
    vSerial->setTipo(filtroDePortas(tipoEquip()));
    vSerial->BuscaPortasDisponiveis();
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
    if (answersTwoProbes(tipoEquip())) {
        enviaComando(QStringLiteral("80"));
        waitReply(QStringLiteral("55"), QStringLiteral("80"), 5000);
        enviaComando(QStringLiteral("6A"));
        return waitReply(QStringLiteral("55"), QStringLiteral("6A"), 5000);
    }
    sendByte(QStringLiteral("AA"));
    pause(m_pauses.wakeUpMs);
    waitAnnouncement(false);
    enviaComando(QStringLiteral("80"));
    return waitReply(QStringLiteral("55"), QStringLiteral("80"), 1500);
}

TResposta TProtocolo::TestaComunicacao(const QString& porta)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : testPort(porta);
}

TResposta TProtocolo::testPort(const QString& porta)
{
    if (vSerial->Conecta(porta, std::uint32_t(FBaudrate)) != TRespostaSerial::OK_SERIAL)
        return TResposta::NONE;
    const TResposta result = probePresence();
    if (result != TResposta::OK) {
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

TResposta TProtocolo::reset()
{
    NotificaUsuario(QStringLiteral("strResetEquip"));
    if (hasVersionlessFirmware(tipoEquip())) {
        sendByte(QStringLiteral("AA"));
        const TResposta announced = waitAnnouncement(false);
        if (announced != TResposta::OK)
            return announced;
    } else {
        enviaComando(QStringLiteral("74"));
    }
    // Only the first ten probes count; the eleventh ends the loop whatever its answer.
    for (int attempt = 1;; ++attempt) {
        enviaComando(QStringLiteral("80"));
        const TResposta answer = waitReply(QStringLiteral("55"), QStringLiteral("80"), 1500);
        if (attempt == kMaxResetProbes)
            return TResposta::TIMEOUT;
        if (answer == TResposta::OK)
            return TResposta::OK;
    }
}

TResposta TProtocolo::GetNrSerie(int& NrSerie)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    const QString command = hasVersionlessFirmware(tipoEquip()) ? QStringLiteral("5D") : QStringLiteral("69");
    QString data;
    vSerial->Purge();
    enviaComando(command);
    TResposta result = waitReply(command, QString(), data, 1500);
    if (result == TResposta::FRAME_ERROR) {
        result = reset();
        if (result != TResposta::OK)
            return result;
        enviaComando(command);
        result = waitReply(command, QString(), data, 1500);
    }
    if (result != TResposta::OK)
        return result;
    if (data.isEmpty())
        return TResposta::NOK;
    NrSerie = HexParaInt(data);
    return TResposta::OK;
}

TResposta TProtocolo::GetVersaoFirmware(QString& versao)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    if (hasVersionlessFirmware(tipoEquip()))
        return TResposta::OK;
    versao.clear();
    QString data;
    enviaComando(QStringLiteral("72"));
    const TResposta result = waitReply(QStringLiteral("72"), QString(), data, 2000);
    if (result == TResposta::OK)
        versao = versionText(data);
    return result;
}

TResposta TProtocolo::ConfiguraMA(const QString& progMA)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    if (progMA == QLatin1String("FFFFFFFF"))
        return TResposta::OK;
    NotificaUsuario(QStringLiteral("strConfigurandoMA"));
    enviaComando(QStringLiteral("60"), progMA);
    const TResposta result = waitReply(QStringLiteral("55"), QStringLiteral("60"), 10000);
    return result == TResposta::FRAME_ERROR ? TResposta::NOK : result;
}

TResposta TProtocolo::CargaFlxMirbel(int sistema)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    requestStoredProgram(sistema);
    return TResposta::OK;
}

void TProtocolo::requestStoredProgram(int sistema)
{
    const auto code = static_cast<unsigned>(sistema);
    QString data = ByteParaHex(std::uint8_t(code % 256)) + ByteParaHex(std::uint8_t(code / 256 % 256));
    const QByteArray name = QString::asprintf("%.05d.flx", sistema).left(9).toLatin1();
    for (const char c : name)
        data += ByteParaHex(std::uint8_t(c));
    data += ByteParaHex(0);
    enviaComando(QStringLiteral("B3"), data);
}

} // namespace trevik
