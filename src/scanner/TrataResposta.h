#pragma once

#include "scanner/TResposta.h"

#include <QString>

namespace trevik {

class TranslationTable;

// Which operation a result comes from; only changes the text for NOK.
enum class TContextoResposta { crGeral, crCargaFlx };

// The text the user is shown for a result; empty for OK.
QString textoResposta(TResposta resposta, const TranslationTable& tradutor, TContextoResposta contexto);
// Shows a result other than OK to the user as an error dialog, with the caller's translation table.
void TrataResposta(TResposta resposta, const TranslationTable& tradutor, TContextoResposta contexto);

} // namespace trevik
