/*
 * Checks the conversions of an equipment type to and from its stored number, its name, its display
 * key and the text on screen. Numbers and names come from outside, so both conversions must cope
 * with unknown values: a number falls back to NONE_EQUIP, a name gives no value.
 */
#include "ui/LanguageDispatcher.h"
#include "ui/TTipoEquip.h"
#include "ui/TranslationTable.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(TipoEquip, StoredNumbersOutsideTheTypesReadAsNone)
{
    EXPECT_EQ(tipoEquipFromNumber(0), TTipoEquip::NONE_EQUIP);
    EXPECT_EQ(tipoEquipFromNumber(7), TTipoEquip::MIRBELUSB);
    EXPECT_EQ(tipoEquipFromNumber(8), TTipoEquip::WEXLORSCAN);
    // 8 is the highest type, so 9 is the first number refused; negative ones are refused too.
    for (int out : {9, 10, 255, -1, INT32_MIN, INT32_MAX})
        EXPECT_EQ(tipoEquipFromNumber(out), TTipoEquip::NONE_EQUIP) << out;
}

TEST(TipoEquip, NamesAndDisplayKeysRoundTrip)
{
    for (int n = 0; n <= 8; ++n) {
        const TTipoEquip type = tipoEquipFromNumber(n);
        EXPECT_EQ(tipoEquipFromName(tipoEquipName(type)), type);
        // Names are matched without regard to letter case.
        EXPECT_EQ(tipoEquipFromName(tipoEquipName(type).toLower()), type);
    }
    EXPECT_EQ(tipoEquipDisplayKey(TTipoEquip::NONE_EQUIP), QString());
    EXPECT_EQ(tipoEquipDisplayKey(TTipoEquip::TANU), QStringLiteral("strTanu"));
    EXPECT_EQ(tipoEquipDisplayKey(TTipoEquip::MIRBELUSB), QStringLiteral("strMIRBELUSB"));
    EXPECT_FALSE(tipoEquipFromName(QStringLiteral("SCANNER")).has_value());
}

TEST(TipoEquip, DisplayTextDependsOnTheScreensTable)
{
    const TranslationTable main(QStringLiteral("TfrmPrincipal"));
    const TranslationTable options(QStringLiteral("TfrmOutrasOpcoes"));
    // This type has an empty display key, yet the screen shows dashes. MIRBELUSB has one key but a
    // different wording in each of the two tables.
    EXPECT_EQ(tipoEquipDisplayText(TTipoEquip::NONE_EQUIP, main), QStringLiteral("-----"));
    EXPECT_EQ(tipoEquipDisplayText(TTipoEquip::MIRBELUSB, main), QStringLiteral("Mirbel USB"));
    EXPECT_EQ(tipoEquipDisplayText(TTipoEquip::MIRBELUSB, options), QStringLiteral("Mirbel V2"));
    EXPECT_EQ(tipoEquipDisplayText(TTipoEquip::SOLEN, options), QStringLiteral("Solen Interface"));
}

} // namespace
} // namespace trevik
