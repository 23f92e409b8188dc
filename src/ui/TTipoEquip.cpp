/*
 * Translates equipment types to and from numbers, names and display texts, all through one
 * constant table. Lookups by type use its numeric value as the row index, while the lookup by name
 * searches the rows.
 */
#include "ui/TTipoEquip.h"

#include "ui/TraduzChave.h"

#include <array>

namespace trevik {
namespace {

struct TypeInfo
{
    TTipoEquip type;
    const char* name;
    const char* displayKey;
};

// Rows must stand in the order of the enum's numeric values, because infoOf reads row 5 for value
// 5 without comparing the type field.
constexpr std::array<TypeInfo, 9> kTypes{{
    {TTipoEquip::NONE_EQUIP, "NONE_EQUIP", ""},
    {TTipoEquip::MIRBEL, "MIRBEL", "strMirbel"},
    {TTipoEquip::CUVA, "CUVA", "strCuva"},
    {TTipoEquip::PRASKO, "PRASKO", "strPrasko"},
    {TTipoEquip::TANU, "TANU", "strTanu"},
    {TTipoEquip::QX710, "QX710", "strQx710"},
    {TTipoEquip::SOLEN, "SOLEN", "strSolen"},
    {TTipoEquip::MIRBELUSB, "MIRBELUSB", "strMIRBELUSB"},
    {TTipoEquip::WEXLORSCAN, "WEXLORSCAN", "strWEXLORSCAN"},
}};

const TypeInfo& infoOf(TTipoEquip type)
{
    // The value must lie between 0 and 8. tipoEquipFromNumber returns only such values, so convert
    // stored numbers with it and not with a plain cast.
    return kTypes[static_cast<std::size_t>(type)];
}

} // namespace

TTipoEquip tipoEquipFromNumber(int number)
{
    // Compared with the table's size, so a new row widens the accepted range by itself; with nine
    // rows, 9 gives NONE_EQUIP.
    if (number < 0 || number >= static_cast<int>(kTypes.size()))
        return TTipoEquip::NONE_EQUIP;
    return static_cast<TTipoEquip>(number);
}

QString tipoEquipDisplayKey(TTipoEquip type)
{
    return QString::fromLatin1(infoOf(type).displayKey);
}

QString tipoEquipDisplayText(TTipoEquip type, const TranslationTable& table)
{
    // No type has a fixed text, the same in every language.
    if (type == TTipoEquip::NONE_EQUIP)
        return QStringLiteral("-----");
    return TraduzChave(table, tipoEquipDisplayKey(type));
}

QString tipoEquipName(TTipoEquip type)
{
    return QString::fromLatin1(infoOf(type).name);
}

std::optional<TTipoEquip> tipoEquipFromName(const QString& name)
{
    for (const TypeInfo& info : kTypes) {
        // The whole name must match apart from letter case, so "mirbel" finds MIRBEL and not
        // MIRBELUSB. An unknown name gives nothing, unlike an unknown number, which gives
        // NONE_EQUIP.
        if (name.compare(QLatin1String(info.name), Qt::CaseInsensitive) == 0)
            return info.type;
    }
    return std::nullopt;
}

} // namespace trevik
