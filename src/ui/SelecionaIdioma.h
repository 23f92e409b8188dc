#pragma once

#include "ui/UserPrompts.h"

#include <QString>

namespace trevik {

class TDezoFlx;
class TranslationTable;

// The language dialog, with its texts from the caller's table: "PT", "ES" or "EN", stored at once, or
// the empty code for Cancel or a dialog that failed (then nothing is stored). The caller applies the code.
QString SelecionaIdioma(bool comCancelar, const TranslationTable& table, TDezoFlx& settings,
                        UserPrompts& prompts = userPrompts());

} // namespace trevik
