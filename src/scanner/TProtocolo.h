#pragma once

#include "scanner/ScannerCommand.h"
#include "scanner/TComponentUSB.h"
#include "scanner/TFrame.h"
#include "scanner/TResposta.h"
#include "scanner/TSerial.h"
#include "ui/TTipoEquip.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

namespace trevik {

class TDezoFlx;

// The program's one channel to the scanner: frames, waits and the device commands. Every wait keeps
// the interface alive through the event pump; an operation started from an event handler while
// another one waits is refused (NONE, nothing sent). Operations report failures as TResposta.
class TProtocolo
{
public:
    // The fixed pauses of the exchanges: after the wake-up byte, and before a program image.
    struct FixedPauses
    {
        int wakeUpMs = 7000;
        int beforeImageMs = 2000;
    };

    TProtocolo();
    TProtocolo(std::unique_ptr<TSerial> serial, std::unique_ptr<TComponentUSB> usb);
    ~TProtocolo();
    TProtocolo(const TProtocolo&) = delete;
    TProtocolo& operator=(const TProtocolo&) = delete;

    // Where the equipment type is read (at every operation) and the last port saved; without one the
    // type is NONE_EQUIP and nothing is saved.
    void setSettingsStore(TDezoFlx* settings) { m_settings = settings; }
    void setFixedPauses(const FixedPauses& pauses) { m_pauses = pauses; }

    // Frame layer.
    void Desconecta();
    void EnviaFrame(const TFrame& frame);
    TResposta AguardaResposta(const QString& comando, const QString& dados, QString& dadosRetorno,
                              int timeoutMs);
    TResposta AguardaResposta(const QString& comando, const QString& dados, int timeoutMs);
    TResposta AguardaInicializacao(bool realizandoCarga);
    void EnviaByte(const QString& value);
    int SendBytes(const char* buffer, int size);

    // Device commands.
    TResposta Conecta();
    TResposta LocalizaEquipamento();
    TResposta TestaComunicacao(const QString& porta);
    TResposta ResetScanner();
    TResposta GetNrSerie(int& NrSerie);
    TResposta GetVersaoFirmware(QString& versao);
    TResposta ConfiguraMA(const QString& progMA);
    TResposta CargaFlxMirbel(int sistema);

    // The program load exchange, after Conecta, ResetScanner and ConfiguraMA; the caller disconnects.
    // Its steps, for a caller that runs them one at a time from its event loop:
    // USB types: the scanner selects its stored program (B3 acknowledged within 4 s).
    TResposta selectStoredProgram(int system);
    // Other types: 2F acknowledged within 4 s; the image follows after the fixed pause.
    TResposta startImageTransfer();
    // One write of at most 16 bytes of the image from offset; returns the bytes written, 0 when the
    // port took none for the whole write time-out (or the operation was refused).
    int sendImagePiece(const QByteArray& image, int offset);
    // The loaded program starts (announcement; 5A is FLX_INVALIDO), then the closing 0F exchange.
    TResposta finishLoad();
    // The steps run in one go. The image: startImageTransfer, the fixed pause, then the pieces, each
    // starting where the last one ended. progress gets the bytes sent so far. A piece that cannot be
    // written ends it with ERRO_AO_ENVIAR_DADOS.
    TResposta transferImage(const QByteArray& image, const std::function<void(int sent)>& progress = {});
    // The whole exchange for the current equipment type: system code for USB types, image otherwise.
    TResposta loadProgram(int system, const QByteArray& image,
                          const std::function<void(int sent)>& progress = {});

    // True while an operation runs (and lets the interface run): a new one would be refused now.
    bool operationRunning() const { return m_depth > 0; }

    std::function<void(const TFrame&)> OnFrameLido;
    std::function<void(const TFrame&)> OnFrameEnv;
    std::function<void(const QString& msg, const QVariantList& values)> OnMsgUsuario;
    std::function<void(const QString&)> OnByteEnv;

    const TFrame& UltimoFrameEnv() const { return FUltimoFrameEnv; }
    QString PortaConectada() const { return vSerial->PortaConectada(); }
    int ComNumber() const;
    bool Localizado() const { return FLocalizado; }
    // The last search or port test met a port the user may not open (not in the dialout group).
    bool portPermissionRefused() const { return m_portPermissionRefused; }
    const QString& PortaCom() const { return FPortaCom; }
    // The serial number last read from the scanner on that port this run; empty when none was.
    QString knownSerialNumber(const QString& porta) const
    {
        return porta == m_serialNumberPort ? m_serialNumber : QString();
    }
    void setPortaCom(const QString& porta) { FPortaCom = porta; }
    int BoudRate() const { return FBaudrate; }
    void setBoudRate(int baud) { FBaudrate = baud; }
    int TipoPortaCom() const { return FTipoPortaCom; }
    void setTipoPortaCom(int tipo) { FTipoPortaCom = tipo; }
    TSerial& serial() { return *vSerial; }

private:
    // The operations' bodies, for use inside a running operation.
    void sendFrame(const TFrame& frame);
    TResposta waitReply(const QString& comando, const QString& dados, QString& dadosRetorno, int timeoutMs);
    TResposta waitReply(const QString& comando, const QString& dados, int timeoutMs);
    TResposta waitReply(ScannerCommand reply, QString& dadosRetorno, int timeoutMs);
    TResposta waitAcknowledgement(ScannerCommand acknowledged, int timeoutMs);
    TResposta waitAnnouncement(bool realizandoCarga);
    void sendByte(const QString& value);
    int sendRaw(const char* buffer, int size);
    TResposta locate();
    TResposta testPort(const QString& porta);
    TResposta probePresence();
    TResposta reset();
    void requestStoredProgram(int system);
    TResposta storedProgramExchange(int system);
    TResposta imageStart();
    int imagePiece(const QByteArray& image, int offset);
    TResposta imageExchange(const QByteArray& image, const std::function<void(int sent)>& progress);
    TResposta closingExchange();

    TFrame LeFrame(int timeoutMs);
    void NotificaUsuario(const QString& msg, const QVariantList& values = {});
    // A fixed pause that keeps the interface painted and accepts no input.
    void pause(int ms);
    TTipoEquip equipmentType() const;
    void sendCommand(ScannerCommand command, const QString& dados = QString());

    std::unique_ptr<TComponentUSB> vUSB;
    TFrame FUltimoFrameEnv;
    bool FLocalizado = false;
    bool m_portPermissionRefused = false;
    QString FPortaCom;
    QString m_serialNumber;
    QString m_serialNumberPort;
    int FBaudrate = 57600;
    int FTipoPortaCom = 0;
    std::unique_ptr<TSerial> vSerial;
    TDezoFlx* m_settings = nullptr;
    FixedPauses m_pauses;
    int m_depth = 0;
};

// Whether the type holds its programs itself and is only told which system to start: the USB types.
bool loadsBySystemCode(TTipoEquip tipo);
// The discovery filter of an equipment type: only the USB types look for the scanner's own port.
TTipo portFilterFor(TTipoEquip tipo);

// The program-wide instance, created on first use with the platform's transport, discovery and USB
// watcher: call it at start-up, after the Qt application and before any window.
TProtocolo& Protocolo();
// Closes the port and frees the instance; the close sequence calls it while the log still exists.
void releaseProtocolo();

} // namespace trevik
