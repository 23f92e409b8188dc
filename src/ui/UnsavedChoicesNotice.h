#pragma once

#include <QString>

namespace trevik {

class TDezoFlx;
class TranslationTable;

// When the settings store refused a save and nobody has said so yet: the store's message followed by the
// table's strEscolhasNaoGuardadas line (the program works, but will not remember the choices). Empty
// otherwise, so that the user hears of it once a run.
QString unsavedChoicesNotice(TDezoFlx& settings, const TranslationTable& table);

} // namespace trevik
