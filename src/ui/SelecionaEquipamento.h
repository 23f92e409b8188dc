#pragma once

#include "ui/UserPrompts.h"

namespace trevik {

class TDezoFlx;
class TranslationTable;

// The equipment dialog: offers the types of the installation's maker (GetFabricante), with the texts of
// the caller's table, and stores the chosen type at once. Cancel, or a dialog that failed, stores nothing.
void SelecionaEquipamento(bool comCancelar, const TranslationTable& table, TDezoFlx& settings,
                          UserPrompts& prompts = userPrompts());

} // namespace trevik
