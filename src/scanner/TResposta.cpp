/*
 * Turns a scanner result into the text of its enumerator with one switch, falling back to "NONE"
 * for a value outside the enumeration.
 */
#include "scanner/TResposta.h"

namespace trevik {

QString responseName(TResposta resposta)
{
    // There is no default label, so a compiler with switch warnings on can point out a newly added
    // result that has no name here.
    switch (resposta) {
    case TResposta::NONE:
        return QStringLiteral("NONE");
    case TResposta::OK:
        return QStringLiteral("OK");
    case TResposta::NOK:
        return QStringLiteral("NOK");
    case TResposta::TIMEOUT:
        return QStringLiteral("TIMEOUT");
    case TResposta::NENHUMA_PORTA:
        return QStringLiteral("NENHUMA_PORTA");
    case TResposta::EQUIP_N_ENCONTRADO:
        return QStringLiteral("EQUIP_N_ENCONTRADO");
    case TResposta::ERRO_AO_ENVIAR_DADOS:
        return QStringLiteral("ERRO_AO_ENVIAR_DADOS");
    case TResposta::FRAME_ERROR:
        return QStringLiteral("FRAME_ERROR");
    case TResposta::FLX_INVALIDO:
        return QStringLiteral("FLX_INVALIDO");
    }
    return QStringLiteral("NONE");
}

} // namespace trevik
