#include "loading/ExecutaCarga.h"

#include "app/IniWriteError.h"
#include "app/TNewIniFile.h"
#include "app/TrevikError.h"
#include "loading/ConfGeral.h"
#include "loading/DecodificaFlx.h"
#include "loading/DownloadScreen.h"
#include "loading/FlxError.h"
#include "loading/FlxFile.h"
#include "loading/FlxKey.h"
#include "scanner/ScannerCommand.h"
#include "scanner/TProtocolo.h"
#include "scanner/TrataResposta.h"
#include "ui/GeneralErrorReport.h"
#include "ui/TraduzChave.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>

namespace trevik {
namespace {

bool isHexCommand(const QString& ma)
{
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
    return hex.match(ma).hasMatch();
}

bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// A file that cannot be read as a whole image ends the download without a word, as any platform
// failure does; a file whose start value lies below the key offset is a corrupted program.
class UnreadableFlx : public std::exception
{
};

} // namespace

ExecutaCarga::ExecutaCarga(const Context& context, const TranslationTable& table, DownloadScreen& screen)
    : m_context(context), m_table(table), m_screen(screen)
{
}

void ExecutaCarga::start(int system)
{
    m_system = system;
    m_result = Cancel;
    m_reply = TResposta::NONE;
    m_failure.clear();
    m_port.clear();
    m_connected = false;
    m_step = &ExecutaCarga::readSelection;
    advanceAfter(0);
}

int ExecutaCarga::run(int system)
{
    QEventLoop loop;
    const auto previous = onFinished;
    onFinished = [&](int result) {
        if (previous)
            previous(result);
        loop.quit();
    };
    start(system);
    loop.exec();
    onFinished = previous;
    return m_result;
}

void ExecutaCarga::advance()
{
    int delay = kEnd;
    try {
        delay = (this->*m_step)();
    } catch (const UnreadableFlx&) {
    } catch (const IniWriteError& error) {
        // The diagnostic program would start with the settings of another scanner: say so, and stop.
        m_result = Cancel;
        report(error.message());
    } catch (const TrevikError& error) {
        // A failure that names one of our texts shows it; any other platform failure shows nothing.
        const QString text = TraduzChave(m_table, error.message());
        if (text != error.message())
            report(text);
    } catch (const std::exception&) {
    } catch (...) {
        failWith(QStringLiteral("strErroDownloadFlx"));
    }
    if (delay == kEnd)
        finish();
    else
        advanceAfter(delay);
}

void ExecutaCarga::advanceAfter(int ms)
{
    m_clock->after(ms, [this] { advance(); });
}

void ExecutaCarga::finish()
{
    m_step = nullptr;
    if (m_connected) {
        m_context.protocol.Desconecta();
        m_connected = false;
    }
    if (onFinished)
        onFinished(m_result);
}

int ExecutaCarga::failWith(const QString& key, const QString& arg)
{
    QString text = key.isEmpty() ? QStringLiteral("%s") : TraduzChave(m_table, key);
    text.replace(QLatin1String("%s"), arg);
    report(text);
    return kEnd;
}

void ExecutaCarga::report(const QString& text)
{
    if (text.isEmpty())
        return;
    m_failure = text;
    reportGeneralError(text);
}

DownloadOutcome ExecutaCarga::outcome() const
{
    return {m_result, m_failure, m_port, m_context.protocol.knownSerialNumber(m_port)};
}

void ExecutaCarga::showMessage(const QString& key)
{
    m_screen.showMessage(TraduzChave(m_table, key));
}

int ExecutaCarga::readSelection()
{
    const TNewIniFile selectionFile(m_context.selectionIni);
    m_multiAdapter = selectionFile.ReadString(QStringLiteral("assoc"), QStringLiteral("ma"), QString());
    const QString flx = selectionFile.ReadString(QStringLiteral("assoc"), QStringLiteral("flx"), QString());
    // A command the multi-adapter cannot take is refused before anything goes to the scanner.
    if (m_multiAdapter != QLatin1String(kNoMultiAdapter) && !isHexCommand(m_multiAdapter))
        return failWith(QStringLiteral("strComandoMAInvalido"), m_multiAdapter);
    if (!loadsBySystemCode(m_context.type) && m_context.image.isEmpty()) {
        const QString file = m_context.flxFolder + flx;
        // A bare name: the catalogue's text must not lead the read out of the FLX folder.
        if (!isBareName(flx) || !QFileInfo(file).isFile())
            return failWith(QStringLiteral("strArqNExiste"), flx);
        // Read before the scanner is touched: a bad file must not cost the user a restart.
        m_image = readImage(file);
    } else {
        m_image = m_context.image;
    }
    return locate();
}

QByteArray ExecutaCarga::readImage(const QString& file)
{
    FlxKey chave;
    try {
        chave = readFlxKey(m_context.flxKeyIni);
    } catch (const FlxError& error) {
        // The installation lacks its key setting: the message names the file to restore.
        failWith(QString(), error.message());
        throw UnreadableFlx();
    }
    QByteArray lidos;
    try {
        lidos = readFlxFile(file);
    } catch (const FlxError&) {
        throw UnreadableFlx();
    }
    try {
        return DecodificaFlx(lidos, chave);
    } catch (const FlxError&) {
        failWith(QStringLiteral("strErroDownloadFlx"));
        throw UnreadableFlx();
    }
}

int ExecutaCarga::locate()
{
    showMessage(QStringLiteral("strLocalizandoEquip"));
    m_step = &ExecutaCarga::connectScanner;
    return m_pauses.afterMessageMs;
}

int ExecutaCarga::connectScanner()
{
    TProtocolo& protocol = m_context.protocol;
    m_reply = m_context.port.isEmpty() ? protocol.Conecta() : protocol.TestaComunicacao(m_context.port);
    if (m_reply != TResposta::OK)
        return failWith(protocol.portPermissionRefused() ? QStringLiteral("strPortNeedsDialout")
                                                         : QStringLiteral("strEquipNEncontrado"));
    m_connected = true;
    m_port = protocol.PortaCom();
    showMessage(QStringLiteral("strResetEquip"));
    m_step = &ExecutaCarga::restartScanner;
    return m_pauses.afterMessageMs;
}

int ExecutaCarga::restartScanner()
{
    m_reply = m_context.protocol.ResetScanner();
    if (m_reply != TResposta::OK)
        return failWith(QStringLiteral("strEquipNEncontrado"));
    m_step = &ExecutaCarga::afterRestart;
    return m_pauses.afterMessageMs;
}

int ExecutaCarga::afterRestart()
{
    if (m_multiAdapter == QLatin1String(kNoMultiAdapter))
        return startLoad();
    showMessage(QStringLiteral("strConfigurandoMA"));
    m_step = &ExecutaCarga::configureMultiAdapter;
    return m_pauses.afterMessageMs;
}

int ExecutaCarga::configureMultiAdapter()
{
    const bool configured = m_context.protocol.ConfiguraMA(m_multiAdapter) == TResposta::OK;
    showMessage(configured ? QStringLiteral("strMAConfigurado") : QStringLiteral("strMANaoPresente"));
    return startLoad();
}

int ExecutaCarga::startLoad()
{
    showMessage(QStringLiteral("strIniciandoCargaFlx"));
    m_step = loadsBySystemCode(m_context.type) ? &ExecutaCarga::loadBySystem : &ExecutaCarga::startImage;
    return m_pauses.afterMessageMs;
}

int ExecutaCarga::loadBySystem()
{
    m_reply = m_context.protocol.selectStoredProgram(m_system);
    if (m_reply != TResposta::OK)
        return failWith(QStringLiteral("strSistemaNaoEncontrado"));
    return awaitStartup();
}

int ExecutaCarga::startImage()
{
    m_reply = m_context.protocol.startImageTransfer();
    if (m_reply != TResposta::OK)
        return kEnd;
    m_screen.showProgress(0);
    m_offset = 0;
    m_step = &ExecutaCarga::sendImage;
    return m_pauses.beforeImageMs;
}

int ExecutaCarga::sendImage()
{
    const int written = m_context.protocol.sendImagePiece(m_image, m_offset);
    if (written <= 0) {
        // The port took nothing for the whole write time-out: the scanner stopped reading.
        m_reply = TResposta::ERRO_AO_ENVIAR_DADOS;
        report(textoResposta(m_reply, m_table, TContextoResposta::crCargaFlx));
        return kEnd;
    }
    m_offset += written;
    m_screen.showProgress(m_offset);
    if (m_offset < m_image.size())
        return 0;
    return awaitStartup();
}

int ExecutaCarga::awaitStartup()
{
    showMessage(QStringLiteral("strAguardandoInicializacao"));
    m_step = &ExecutaCarga::conclude;
    return 0;
}

int ExecutaCarga::conclude()
{
    TProtocolo& protocol = m_context.protocol;
    m_reply = protocol.finishLoad();
    const int com = protocol.ComNumber();
    const QString port = protocol.PortaCom();
    protocol.Desconecta();
    m_connected = false;
    if (m_reply != TResposta::OK) {
        report(textoResposta(m_reply, m_table, TContextoResposta::crCargaFlx));
        return kEnd;
    }
    // Written before the success is shown: a hand-over that cannot be written is no success.
    if (com > 0)
        writeConfGeral(m_context.handOverIni, {com, port, m_multiAdapter, m_context.type, m_context.title});
    m_result = OK;
    showMessage(QStringLiteral("strCargaOK"));
    return kEnd;
}

} // namespace trevik
