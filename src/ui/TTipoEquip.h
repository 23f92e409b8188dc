#pragma once

#include <QString>

#include <optional>

namespace trevik {

class TranslationTable;

// The scanner model the user has; stored by its number.
enum class TTipoEquip : int {
    NONE_EQUIP = 0,
    MIRBEL = 1,
    CUVA = 2,
    PRASKO = 3,
    TANU = 4,
    QX710 = 5,
    SOLEN = 6,
    MIRBELUSB = 7,
    WEXLORSCAN = 8,
};

// The type for a stored number; anything outside 0..8 is NONE_EQUIP.
TTipoEquip tipoEquipFromNumber(int number);
// Translation key of the type's display text ("strMirbel"...); empty for NONE_EQUIP.
QString tipoEquipDisplayKey(TTipoEquip type);
// What the user sees for the type: "-----" for NONE_EQUIP, otherwise its key's text in table.
QString tipoEquipDisplayText(TTipoEquip type, const TranslationTable& table);
// Enumerator name ("MIRBELUSB"), and back (case-insensitive); for tools and logs.
QString tipoEquipName(TTipoEquip type);
std::optional<TTipoEquip> tipoEquipFromName(const QString& name);

} // namespace trevik
