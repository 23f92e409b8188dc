/*
 * Carries out one command of the scanner tool and returns its outcome as a TResposta, with the
 * text for the user going to m_out. run sends ports and load their own way, while info, reset and
 * ma need connect to succeed first and are followed by a disconnect. load checks the arguments,
 * reads an image if one is named and leaves the transfer to ExecutaCarga, giving it console
 * versions of the screen and the dialogs.
 */
#include "ScannerTool.h"

#include "ConsoleDownload.h"
#include "app/ProgramPaths.h"
#include "app/RegularFile.h"
#include "app/TNewIniFile.h"
#include "lib/ToolFlxKey.h"
#include "loading/DecodificaFlx.h"
#include "loading/ExecutaCarga.h"
#include "loading/FlxKey.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TranslationTable.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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
    // Returns before connect is called: load passes the protocol object and the port argument on
    // to ExecutaCarga instead.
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
    // Reached whether the command succeeded or failed; its result is already stored and is what
    // run returns.
    m_protocolo.Desconecta();
    return result;
}

TResposta ScannerTool::listPorts()
{
    TSerial& serial = m_protocolo.serial();
    serial.setTipo(portFilterFor(m_equipmentType));
    serial.BuscaPortasDisponiveis();
    for (const SerialPortInfo& info : serial.portsSeen()) {
        // portsSeen also holds ports that the type filter dropped, so each one is marked by
        // looking its name up among the available ports.
        const bool kept = serial.PortasDisp().contains(portFromFriendlyName(info.friendlyName));
        m_out << info.port << '\t' << info.friendlyName << '\t' << (kept ? "kept" : "filtered out")
              << Qt::endl;
    }
    // Depends on the kept ports alone: a list made up of filtered-out ports still gives
    // NENHUMA_PORTA.
    return serial.PortasDisp().isEmpty() ? TResposta::NENHUMA_PORTA : TResposta::OK;
}

TResposta ScannerTool::connect()
{
    // A named port is tested by itself; without one, Conecta does the search.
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
    // Both queries are made even if the first fails, so a readable firmware version is still
    // printed; the serial number's error takes precedence in the result.
    return serial != TResposta::OK ? serial : firmware;
}

bool ScannerTool::readImage(QByteArray& image)
{
    // Having no image file is not an error: image stays empty, and load goes on with the FLX file
    // or the system code.
    if (m_arguments.imageFile.isEmpty())
        return true;
    QFile file;
    QString reason;
    if (!openRegularFile(file, m_arguments.imageFile, &reason)) {
        m_out << "cannot open " << m_arguments.imageFile << ": " << reason << Qt::endl;
        return false;
    }
    // Just a short read fails. Bytes beyond kFlxImageSize in a longer file are not read.
    if ((image = file.read(kFlxImageSize)).size() == kFlxImageSize)
        return true;
    m_out << "cannot read " << kFlxImageSize << " bytes from " << m_arguments.imageFile << Qt::endl;
    return false;
}

TResposta ScannerTool::load()
{
    // Both sides are bools, so this catches either mismatch: a type that loads by system code
    // without --system, or an image type with it.
    if (loadsBySystemCode(m_equipmentType) != m_arguments.system.has_value()) {
        m_out << (m_arguments.system ? "this equipment type receives an image: use --image or --flx"
                                     : "this equipment type loads by system code: use --system")
              << Qt::endl;
        return TResposta::NONE;
    }
    QByteArray image;
    if (!readImage(image))
        return TResposta::NONE;
    // The program's own download sequence, handed its selection through a scratch file; the hand-over
    // for the diagnostic program goes there too, not beside the program folder.
    QTemporaryDir scratch;
    const QFileInfo flx(m_arguments.flxFile);
    // Only an FLX file needs the key; an image or a system code loads without one.
    const QString keyFile = m_arguments.flxFile.isEmpty() ? flxKeyFile(programPaths()) : toolFlxKeyFile();
    // The scratch folder is deleted when load returns, so the selection file lives just long
    // enough for carga.run to use it.
    TNewIniFile selecao(scratch.filePath(QStringLiteral("selecao.ini")));
    selecao.WriteString(QStringLiteral("assoc"), QStringLiteral("ma"), QString::fromLatin1(kNoMultiAdapter));
    selecao.WriteString(QStringLiteral("assoc"), QStringLiteral("flx"), flx.fileName());
    ConsoleDownloadScreen screen(m_out, m_terminal);
    ConsolePrompts prompts(m_out);
    // Registers a pointer to a local object, so it has to stay alive through run and be
    // unregistered before load returns.
    setUserPrompts(&prompts);
    silDispatcher().setLanguage(QStringLiteral("EN"));
    const TranslationTable table(QStringLiteral("TfrmDownload"));
    ExecutaCarga carga({m_protocolo, m_equipmentType, selecao.FileName(), flx.absolutePath() + QLatin1Char('/'),
                        keyFile, scratch.filePath(QStringLiteral("conf_geral.ini")),
                        QStringLiteral("trevik-scanner"), image, m_arguments.port},
                       table, screen);
    // The 0 stands in for image types, which the check at the top guarantees have no system code.
    const int result = carga.run(m_arguments.system.value_or(0));
    setUserPrompts(nullptr);
    if (result == ExecutaCarga::OK)
        m_out << "program loaded and started" << Qt::endl;
    // A load can fail although the scanner's last reply was OK; NONE is returned then, so that a
    // failed load does not come back as OK.
    return result == ExecutaCarga::OK ? TResposta::OK
                                       : (carga.deviceReply() == TResposta::OK ? TResposta::NONE : carga.deviceReply());
}

} // namespace trevik::tool
