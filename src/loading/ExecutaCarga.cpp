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
#include "scanner/TFrame.h"
#include "scanner/TProtocolo.h"
#include "scanner/TrataResposta.h"
#include "ui/TraduzChave.h"
#include "ui/GeneralErrorReport.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>

namespace trevik {
namespace {

const QString kSemMA = QStringLiteral("FFFFFFFF");
constexpr int kPedaco = 16;

bool comandoHexadecimal(const QString& ma)
{
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
    return hex.match(ma).hasMatch();
}

bool nomeSimples(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// A file that cannot be read as a whole image ends the download without a word, as any platform
// failure does; a file whose start value lies below the key offset is a corrupted program.
class FlxIlegivel : public std::exception
{
};

} // namespace

bool carregaPorCodigo(TTipoEquip tipo)
{
    return tipo == TTipoEquip::MIRBELUSB || tipo == TTipoEquip::WEXLORSCAN;
}

ExecutaCarga::ExecutaCarga(const Contexto& contexto, const TranslationTable& tradutor, DownloadScreen& screen)
    : m_c(contexto), m_tradutor(tradutor), m_screen(screen)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { advance(); });
}

void ExecutaCarga::start(int sistema)
{
    m_sistema = sistema;
    m_resultado = Cancel;
    m_resposta = TResposta::NONE;
    m_conectado = false;
    m_step = &ExecutaCarga::leSelecao;
    m_timer.start(0);
}

int ExecutaCarga::run(int sistema)
{
    QEventLoop loop;
    const auto previous = onFinished;
    onFinished = [&](int resultado) {
        if (previous)
            previous(resultado);
        loop.quit();
    };
    start(sistema);
    loop.exec();
    onFinished = previous;
    return m_resultado;
}

void ExecutaCarga::advance()
{
    int delay = kFim;
    try {
        delay = (this->*m_step)();
    } catch (const FlxIlegivel&) {
    } catch (const IniWriteError& error) {
        // The diagnostic program would start with the settings of another scanner: say so, and stop.
        m_resultado = Cancel;
        reportGeneralError(error.message());
    } catch (const TrevikError& error) {
        // A failure that names one of our texts shows it; any other platform failure shows nothing.
        const QString text = TraduzChave(m_tradutor, error.message());
        if (text != error.message())
            reportGeneralError(text);
    } catch (const std::exception&) {
    } catch (...) {
        failWith(QStringLiteral("strErroDownloadFlx"));
    }
    if (delay == kFim)
        finish();
    else
        m_timer.start(delay);
}

void ExecutaCarga::finish()
{
    m_step = nullptr;
    if (m_conectado) {
        m_c.protocolo.Desconecta();
        m_conectado = false;
    }
    if (onFinished)
        onFinished(m_resultado);
}

int ExecutaCarga::failWith(const QString& key, const QString& arg)
{
    QString text = key.isEmpty() ? QStringLiteral("%s") : TraduzChave(m_tradutor, key);
    text.replace(QLatin1String("%s"), arg);
    reportGeneralError(text);
    return kFim;
}

void ExecutaCarga::mensagem(const QString& key)
{
    m_screen.mostraMensagem(TraduzChave(m_tradutor, key));
}

int ExecutaCarga::leSelecao()
{
    const TNewIniFile selecao(m_c.selecaoIni);
    m_ma = selecao.ReadString(QStringLiteral("assoc"), QStringLiteral("ma"), QString());
    const QString flx = selecao.ReadString(QStringLiteral("assoc"), QStringLiteral("flx"), QString());
    // A command the multi-adapter cannot take is refused before anything goes to the scanner.
    if (m_ma != kSemMA && !comandoHexadecimal(m_ma))
        return failWith(QStringLiteral("strComandoMAInvalido"), m_ma);
    if (!carregaPorCodigo(m_c.tipo) && m_c.imagem.isEmpty()) {
        const QString file = m_c.flxFolder + flx;
        // A bare name: the catalogue's text must not lead the read out of the FLX folder.
        if (!nomeSimples(flx) || !QFileInfo(file).isFile())
            return failWith(QStringLiteral("strArqNExiste"), flx);
        // Read before the scanner is touched: a bad file must not cost the user a restart.
        m_image = leImagem(file);
    } else {
        m_image = m_c.imagem;
    }
    return localiza();
}

QByteArray ExecutaCarga::leImagem(const QString& file)
{
    FlxKey chave;
    try {
        chave = readFlxKey(m_c.flxKeyIni);
    } catch (const FlxError& error) {
        // The installation lacks its key setting: the message names the file to restore.
        failWith(QString(), error.message());
        throw FlxIlegivel();
    }
    QByteArray lidos;
    try {
        lidos = readFlxFile(file);
    } catch (const FlxError&) {
        throw FlxIlegivel();
    }
    try {
        return DecodificaFlx(lidos, chave);
    } catch (const FlxError&) {
        failWith(QStringLiteral("strErroDownloadFlx"));
        throw FlxIlegivel();
    }
}

int ExecutaCarga::localiza()
{
    mensagem(QStringLiteral("strLocalizandoEquip"));
    m_step = &ExecutaCarga::conecta;
    return m_pausas.aposMensagemMs;
}

int ExecutaCarga::conecta()
{
    m_resposta = m_c.porta.isEmpty() ? m_c.protocolo.Conecta() : m_c.protocolo.TestaComunicacao(m_c.porta);
    if (m_resposta != TResposta::OK)
        return failWith(QStringLiteral("strEquipNEncontrado"));
    m_conectado = true;
    mensagem(QStringLiteral("strResetEquip"));
    m_step = &ExecutaCarga::reinicia;
    return m_pausas.aposMensagemMs;
}

int ExecutaCarga::reinicia()
{
    m_resposta = m_c.protocolo.ResetScanner();
    if (m_resposta != TResposta::OK)
        return failWith(QStringLiteral("strEquipNEncontrado"));
    m_step = &ExecutaCarga::aposReinicio;
    return m_pausas.aposMensagemMs;
}

int ExecutaCarga::aposReinicio()
{
    if (m_ma == kSemMA)
        return iniciaCarga();
    mensagem(QStringLiteral("strConfigurandoMA"));
    m_step = &ExecutaCarga::configuraMA;
    return m_pausas.aposMensagemMs;
}

int ExecutaCarga::configuraMA()
{
    const bool configurado = m_c.protocolo.ConfiguraMA(m_ma) == TResposta::OK;
    mensagem(configurado ? QStringLiteral("strMAConfigurado") : QStringLiteral("strMANaoPresente"));
    return iniciaCarga();
}

int ExecutaCarga::iniciaCarga()
{
    mensagem(QStringLiteral("strIniciandoCargaFlx"));
    m_step = carregaPorCodigo(m_c.tipo) ? &ExecutaCarga::carregaPorSistema
                                                   : &ExecutaCarga::enviaInicioImagem;
    return m_pausas.aposMensagemMs;
}

int ExecutaCarga::carregaPorSistema()
{
    m_resposta = m_c.protocolo.CargaFlxMirbel(m_sistema);
    if (m_resposta == TResposta::OK)
        m_resposta = m_c.protocolo.AguardaResposta(QStringLiteral("55"), QStringLiteral("B3"), 4000);
    if (m_resposta != TResposta::OK)
        return failWith(QStringLiteral("strSistemaNaoEncontrado"));
    return aguardaInicializacao();
}

int ExecutaCarga::enviaInicioImagem()
{
    m_c.protocolo.EnviaFrame(MontaFrame(QStringLiteral("2F"), QString()));
    m_resposta = m_c.protocolo.AguardaResposta(QStringLiteral("55"), QStringLiteral("2F"), 4000);
    if (m_resposta != TResposta::OK)
        return kFim;
    m_screen.mostraProgresso(0);
    m_offset = 0;
    m_step = &ExecutaCarga::enviaImagem;
    return m_pausas.antesDaImagemMs;
}

int ExecutaCarga::enviaImagem()
{
    const int count = std::min(kPedaco, int(m_image.size()) - m_offset);
    const int written = m_c.protocolo.SendBytes(m_image.constData() + m_offset, count);
    if (written <= 0) {
        // The port took nothing for the whole write time-out: the scanner stopped reading.
        m_resposta = TResposta::ERRO_AO_ENVIAR_DADOS;
        TrataResposta(m_resposta, m_tradutor, TContextoResposta::crCargaFlx);
        return kFim;
    }
    m_offset += written;
    m_screen.mostraProgresso(m_offset);
    if (m_offset < m_image.size())
        return 0;
    return aguardaInicializacao();
}

int ExecutaCarga::aguardaInicializacao()
{
    mensagem(QStringLiteral("strAguardandoInicializacao"));
    m_step = &ExecutaCarga::conclui;
    return 0;
}

int ExecutaCarga::conclui()
{
    m_resposta = m_c.protocolo.AguardaInicializacao(true);
    if (m_resposta == TResposta::OK) {
        m_c.protocolo.EnviaFrame(MontaFrame(QStringLiteral("0F"), QString()));
        m_resposta = m_c.protocolo.AguardaResposta(QStringLiteral("0F"), QString(), 10000);
    }
    const int com = m_c.protocolo.ComNumber();
    const QString porta = m_c.protocolo.PortaCom();
    m_c.protocolo.Desconecta();
    m_conectado = false;
    if (m_resposta != TResposta::OK) {
        TrataResposta(m_resposta, m_tradutor, TContextoResposta::crCargaFlx);
        return kFim;
    }
    // Written before the success is shown: a hand-over that cannot be written is no success.
    if (com > 0)
        gravaConfGeral(m_c.confGeralIni, {com, porta, m_ma, m_c.tipo, m_c.titulo});
    m_resultado = OK;
    mensagem(QStringLiteral("strCargaOK"));
    return kFim;
}

} // namespace trevik
