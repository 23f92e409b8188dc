#pragma once

#include "scanner/TResposta.h"
#include "ui/TTipoEquip.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace trevik {

class DownloadScreen;
class TProtocolo;
class TranslationTable;


// Whether the type holds its programs itself and is only told which system to start.
bool carregaPorCodigo(TTipoEquip tipo);

// The download of the selected system's program into the scanner, one step at a time on the event loop:
// between steps (and between the 16-byte writes of the image) the interface paints, and the fixed pauses
// are timer delays, not sleeps. The screen and the technician's tool run this same sequence.
class ExecutaCarga
{
public:
    enum Resultado { OK = 1, Cancel = 2 };

    struct Contexto
    {
        TProtocolo& protocolo;
        TTipoEquip tipo;
        QString selecaoIni;           // where "ma" and "flx" are read
        QString flxFolder;            // where the FLX file is looked for
        QString flxKeyIni;            // the installation's key setting
        QString confGeralIni;         // written after success
        QString titulo;               // the main window's title, for the diagnostic program
        QByteArray imagem;            // an image given as it is (the tool's): no FLX file is read
        QString porta;                // the tool's --port: only this port is tried instead of every one
    };

    struct Pausas
    {
        int aposMensagemMs = 100;
        int antesDaImagemMs = 2000;
    };

    // tradutor: the download screen's table, for every message.
    ExecutaCarga(const Contexto& contexto, const TranslationTable& tradutor, DownloadScreen& screen);
    ExecutaCarga(const ExecutaCarga&) = delete;
    ExecutaCarga& operator=(const ExecutaCarga&) = delete;

    void setPausas(const Pausas& pausas) { m_pausas = pausas; }
    // Called once when the sequence has ended, the scanner disconnected, every message shown.
    std::function<void(int resultado)> onFinished;

    // Starts the sequence on the event loop for the selected system (its code goes to the USB types'
    // stored-program selection); returns at once.
    void start(int sistema);
    // Starts it and waits in a local event loop until it ends; for callers without a modal screen.
    int run(int sistema);
    bool running() const { return m_step != nullptr; }
    int resultado() const { return m_resultado; }
    // The last device result; what a tool prints.
    TResposta resposta() const { return m_resposta; }

private:
    using Step = int (ExecutaCarga::*)();
    static constexpr int kFim = -1;

    void advance();
    void finish();
    int failWith(const QString& key, const QString& arg = {});
    void mensagem(const QString& key);

    // The image of the FLX file; throws after the message (if any) has been shown.
    QByteArray leImagem(const QString& file);
    int leSelecao();
    int localiza();
    int conecta();
    int reinicia();
    int aposReinicio();
    int configuraMA();
    int resultadoMA();
    int iniciaCarga();
    int carregaPorSistema();
    int enviaInicioImagem();
    int enviaImagem();
    int aguardaInicializacao();
    int conclui();

    Contexto m_c;
    const TranslationTable& m_tradutor;
    DownloadScreen& m_screen;
    Pausas m_pausas;
    QTimer m_timer;
    Step m_step = nullptr;
    int m_resultado = Cancel;
    TResposta m_resposta;
    bool m_conectado = false;
    QString m_ma;
    QByteArray m_image;
    int m_offset = 0;
    int m_sistema = 0;
};

} // namespace trevik
