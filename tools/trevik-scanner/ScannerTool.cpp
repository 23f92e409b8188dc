#include "ScannerTool.h"

#include "loading/DecodificaFlx.h"
#include "loading/FlxError.h"
#include "loading/FlxFile.h"
#include "loading/FlxKey.h"

#include <QFile>
#include <unistd.h>

namespace trevik::tool {

ScannerTool::ScannerTool(const ToolArguments& arguments, TProtocolo& protocolo, TTipoEquip tipo,
                         QTextStream& out)
    : m_arguments(arguments), m_protocolo(protocolo), m_equipmentType(tipo), m_out(out),
      m_terminal(::isatty(STDOUT_FILENO))
{
}

TResposta ScannerTool::run()
{
    m_out << "equipment: " << tipoEquipName(m_equipmentType) << Qt::endl;
    if (m_arguments.command == "ports")
        return listPorts();
    if (m_arguments.command == "load")
        return load();
    TResposta result = connect();
    if (result != TResposta::OK)
        return result;
    if (m_arguments.command == "info")
        result = info();
    else if (m_arguments.command == "reset")
        result = m_protocolo.ResetScanner();
    else if (m_arguments.command == "ma")
        result = m_protocolo.ConfiguraMA(m_arguments.maProgram.toUpper());
    m_protocolo.Desconecta();
    return result;
}

TResposta ScannerTool::listPorts()
{
    TSerial& serial = m_protocolo.serial();
    serial.setTipo(portFilterFor(m_equipmentType));
    serial.BuscaPortasDisponiveis();
    for (const SerialPortInfo& info : serial.portsSeen()) {
        const bool kept = serial.PortasDisp().contains(portFromFriendlyName(info.friendlyName));
        m_out << info.port << '\t' << info.friendlyName << '\t' << (kept ? "kept" : "filtered out")
              << Qt::endl;
    }
    return serial.PortasDisp().isEmpty() ? TResposta::NENHUMA_PORTA : TResposta::OK;
}

TResposta ScannerTool::connect()
{
    const bool single = !m_arguments.port.isEmpty();
    const TResposta result = single ? m_protocolo.TestaComunicacao(m_arguments.port) : m_protocolo.Conecta();
    if (result == TResposta::OK)
        m_out << "scanner found on " << m_protocolo.PortaCom() << Qt::endl;
    else if (result == TResposta::NONE)
        m_out << "cannot open " << (single ? m_arguments.port : QStringLiteral("the port")) << ": "
              << m_protocolo.serial().failureReason() << Qt::endl;
    else if (result == TResposta::NENHUMA_PORTA)
        m_out << "no serial port found" << Qt::endl;
    else
        m_out << "no scanner answered" << Qt::endl;
    return result;
}

TResposta ScannerTool::info()
{
    int serialNumber = 0;
    const TResposta serial = m_protocolo.GetNrSerie(serialNumber);
    if (serial == TResposta::OK)
        m_out << "serial number: " << serialNumber << Qt::endl;
    QString version;
    const TResposta firmware = m_protocolo.GetVersaoFirmware(version);
    if (firmware == TResposta::OK)
        m_out << "firmware version: "
              << (version.isEmpty() ? QStringLiteral("(not reported by this type)") : version) << Qt::endl;
    return serial != TResposta::OK ? serial : firmware;
}

void ScannerTool::showProgress(int sent, int total)
{
    if (!m_terminal)
        return;
    constexpr int width = 40;
    const int filled = int(qint64(sent) * width / total);
    m_out << "\r[" << QString(filled, '#') << QString(width - filled, '.') << "] " << sent << '/' << total;
    m_out.flush();
}

bool ScannerTool::readImage(QByteArray& image)
{
    if (!m_arguments.flxFile.isEmpty()) {
        try {
            image = readFlxImage(m_arguments.flxFile, readFlxKey(flxKeyFile()));
            return true;
        } catch (const FlxError& failure) {
            m_out << failure.message() << Qt::endl;
            return false;
        }
    }
    if (m_arguments.imageFile.isEmpty())
        return true;
    QFile file(m_arguments.imageFile);
    if (file.open(QIODevice::ReadOnly) && (image = file.read(kFlxImageSize)).size() == kFlxImageSize)
        return true;
    m_out << "cannot read " << kFlxImageSize << " bytes from " << m_arguments.imageFile << Qt::endl;
    return false;
}

TResposta ScannerTool::load()
{
    QByteArray image;
    if (!readImage(image))
        return TResposta::NONE;
    TResposta result = connect();
    if (result == TResposta::OK)
        result = m_protocolo.ResetScanner();
    if (result == TResposta::OK) {
        if (m_protocolo.loadsBySystemCode() != m_arguments.system.has_value()) {
            m_out << (m_arguments.system ? "this equipment type receives an image: use --image or --flx"
                                         : "this equipment type loads by system code: use --system")
                  << Qt::endl;
            m_protocolo.Desconecta();
            return TResposta::NONE;
        }
        result = m_protocolo.loadProgram(m_arguments.system.value_or(0), image,
                                         [this](int sent) { showProgress(sent, kFlxImageSize); });
        if (m_terminal && !m_arguments.system)
            m_out << Qt::endl;
        if (result == TResposta::OK)
            m_out << "program loaded and started" << Qt::endl;
    }
    m_protocolo.Desconecta();
    return result;
}

} // namespace trevik::tool
