/*
 * Reads the scanner's serial number and firmware version and shows them, or the reason they could
 * not be read. The work runs in a fixed order: wait message, connection and requests,
 * disconnection, result. Failures reported by return value and those thrown as exceptions both
 * pass through finish() before anything is shown.
 */
#include "program/DeviceInformation.h"

#include "app/TrevikError.h"
#include "scanner/TProtocolo.h"
#include "ui/CustomMsgSettings.h"
#include "ui/GeneralErrorReport.h"
#include "ui/SelecionaEquipamento.h"
#include "ui/TDezoFlx.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <exception>

namespace trevik {
namespace {

struct Outcome
{
    // Chooses the way of showing: reportError when true, an information message when false.
    bool error;
    QString text;
};

class DeviceInformation
{
public:
    // Keeps references only, so the object must not outlive the call that made it.
    DeviceInformation(const TranslationTable& table, TProtocolo& protocolo, UserPrompts& prompts)
        : m_table(table), m_protocolo(protocolo), m_prompts(prompts)
    {
    }

    void run()
    {
        try {
            m_prompts.MostraAguarde(text("strLendoInfo"), text("strAguarde"));
            const Outcome outcome = read();
            // The scanner is released and the wait message closed before the result appears. If
            // show() throws, showFailure calls finish() again, so both of its calls must bear
            // repeating.
            finish();
            show(outcome);
        } catch (const TrevikError& failure) {
            showFailure(failure.message());
        } catch (const std::exception& failure) {
            showFailure(QString::fromLocal8Bit(failure.what()));
        } catch (...) {
            showFailure(QString());
        }
    }

private:
    QString text(const char* key) const { return TraduzChave(m_table, QLatin1String(key)); }

    Outcome read()
    {
        // The permission question is asked only after a failed connection, to tell a refused port
        // from a scanner that was not found.
        if (m_protocolo.Conecta() != TResposta::OK)
            return {true, text(m_protocolo.portPermissionRefused() ? "strPortNeedsDialout"
                                                                   : "strEquipNEncontrado")};
        int serial = 0;
        QString version;
        // A scanner that answers but not to these requests is of another type than the one stored.
        if (m_protocolo.GetNrSerie(serial) != TResposta::OK ||
            m_protocolo.GetVersaoFirmware(version) != TResposta::OK)
            return {false, text("strEquipInvalido")};
        // A request can succeed and still leave 0, which counts as a serial number not read; the
        // firmware version already fetched is then not shown.
        if (serial == 0)
            return {true, text("strNrSerieNaoLido")};
        // Serial 1234 and version "2.1" give two lines, split by the carriage return: the first
        // label with ": 1234", the second with ": 2.1".
        return {false, text("strNrSerie") + QStringLiteral(": ") + QString::number(serial) +
                           QLatin1Char('\r') + text("strVerFirmware") + QStringLiteral(": ") + version};
    }

    void finish()
    {
        m_protocolo.Desconecta();
        m_prompts.FechaAguarde();
    }

    void show(const Outcome& outcome)
    {
        if (outcome.error)
            reportError(m_prompts, outcome.text);
        else
            m_prompts.MostraMensagem(outcome.text, text("strInfo"), true, customMsgSettings().ImagemInforma,
                                     0);
    }

    // Only a failure that carries one of the table's keys speaks to the user; one without a message
    // still gets the general text.
    void showFailure(const QString& message)
    {
        // An exception in read() skips the finish() in run(), so the wait message would stay open
        // without this call. It comes before the tests because a message that is no key shows
        // nothing.
        finish();
        if (message.isEmpty())
            show({true, text("strFalhaLerInfo")});
        else if (m_table.data().find(TranslationSection::Strings, message))
            show({true, TraduzChave(m_table, message)});
    }

    const TranslationTable& m_table;
    TProtocolo& m_protocolo;
    UserPrompts& m_prompts;
};

} // namespace

void showDeviceInformation(const TranslationTable& table, TDezoFlx& settings, TProtocolo& protocolo,
                           UserPrompts& prompts)
{
    // Going on would end in finish(), which disconnects the scanner under the operation still
    // using it.
    if (protocolo.operationRunning())
        return;
    // The type is asked for before the connection attempt, and only when none is stored.
    if (settings.GetTipoEquipFlx() == TTipoEquip::NONE_EQUIP)
        SelecionaEquipamento(false, table, settings, prompts);
    DeviceInformation(table, protocolo, prompts).run();
}

} // namespace trevik
