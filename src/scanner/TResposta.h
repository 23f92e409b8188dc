#pragma once

#include <QString>

namespace trevik {

// Result of every scanner operation.
enum class TResposta {
    NONE,
    OK,
    NOK,
    TIMEOUT,
    NENHUMA_PORTA,
    EQUIP_N_ENCONTRADO,
    ERRO_AO_ENVIAR_DADOS,
    FRAME_ERROR,
    FLX_INVALIDO,
};

// The member's name ("FRAME_ERROR").
QString responseName(TResposta resposta);

} // namespace trevik
