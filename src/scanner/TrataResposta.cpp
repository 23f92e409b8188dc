/*
 * Turns a scanner result into the text the user reads and, through TrataResposta, into an error
 * dialog. The result and its context first select a translation key and a suffix, then the key is
 * translated and the suffix added as it stands. Success travels through all steps as emptiness: an
 * empty key gives an empty text, and an empty text opens no dialog.
 */
#include "scanner/TrataResposta.h"

#include "ui/TraduzChave.h"
#include "ui/GeneralErrorReport.h"

namespace trevik {
namespace {

// The translation key and untranslated suffix of a result's message; an empty key for OK.
struct ResultMessage
{
    QString key;
    QString suffix;
};

ResultMessage resultMessage(TResposta response, TContextoResposta context)
{
    switch (response) {
    case TResposta::OK:
        return {};
    case TResposta::NONE:
        return {QStringLiteral("strErroNaoEsperado"), {}};
    // The one result whose text depends on the context: during a program load it reads the same as
    // FLX_INVALIDO.
    case TResposta::NOK:
        if (context == TContextoResposta::crCargaFlx)
            return {QStringLiteral("strErroDownloadFlx"), {}};
        return {QStringLiteral("strErroNaoEsperado"), QStringLiteral(" Tipo: NOK")};
    case TResposta::TIMEOUT:
        return {QStringLiteral("strTimeout"), {}};
    case TResposta::NENHUMA_PORTA:
        return {QStringLiteral("strNenhumaPorta"), {}};
    case TResposta::EQUIP_N_ENCONTRADO:
        return {QStringLiteral("strEquipNEncontrado"), {}};
    case TResposta::ERRO_AO_ENVIAR_DADOS:
        return {QStringLiteral("strErroEnviarDados"), {}};
    case TResposta::FRAME_ERROR:
        return {QStringLiteral("strErroNaoEsperado"), QStringLiteral(" Tipo: FRAME_ERROR")};
    case TResposta::FLX_INVALIDO:
        return {QStringLiteral("strErroDownloadFlx"), {}};
    }
    // Reached only by a value outside the enumerators, which a cast can produce. With no default
    // label in the switch, compilers can warn when a new enumerator has no case.
    return {QStringLiteral("strErroNaoEsperado"), {}};
}

} // namespace

QString textoResposta(TResposta resposta, const TranslationTable& tradutor, TContextoResposta contexto)
{
    const ResultMessage message = resultMessage(resposta, contexto);
    return message.key.isEmpty() ? QString() : TraduzChave(tradutor, message.key) + message.suffix;
}

void TrataResposta(TResposta resposta, const TranslationTable& tradutor, TContextoResposta contexto)
{
    const QString text = textoResposta(resposta, tradutor, contexto);
    if (!text.isEmpty())
        reportGeneralError(text);
}

} // namespace trevik
