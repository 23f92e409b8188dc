/*
 * Asks the user for an equipment type and saves the answer. The maker's number selects a list of
 * types, their display texts become the dialog's options in the same order, and the pressed
 * option's position leads back to the type.
 */
#include "ui/SelecionaEquipamento.h"

#include "ui/ChoiceDialogDefaults.h"
#include "ui/DialogFlags.h"
#include "ui/GetFabricante.h"
#include "ui/TDezoFlx.h"
#include "ui/TTipoEquip.h"
#include "ui/TraduzChave.h"

#include <QStringList>
#include <vector>

namespace trevik {
namespace {

// The order here is the order of the options on screen. Any number other than 1 and 2 gets the
// last list.
std::vector<TTipoEquip> typesOfMaker(int fabricante)
{
    switch (fabricante) {
    case 1:
        return {TTipoEquip::QX710, TTipoEquip::SOLEN};
    case 2:
        return {TTipoEquip::WEXLORSCAN};
    default:
        return {TTipoEquip::MIRBEL, TTipoEquip::TANU, TTipoEquip::MIRBELUSB};
    }
}

} // namespace

void SelecionaEquipamento(bool comCancelar, const TranslationTable& table, TDezoFlx& settings,
                          UserPrompts& prompts)
{
    const std::vector<TTipoEquip> types = typesOfMaker(GetFabricante());
    QStringList options;
    for (TTipoEquip type : types)
        options << tipoEquipDisplayText(type, table);
    if (comCancelar)
        options << TraduzChave(table, QStringLiteral("strCancelar"));
    // Option results start at 11, so a result of 12 becomes index 1.
    const int chosen = prompts.MostraOpcoes(TraduzChave(table, QStringLiteral("strSelecioneEquip")),
                                            TraduzChave(table, QStringLiteral("strConfirma")), QString(),
                                            options.join(QLatin1Char('|')), kChoiceDefaultButton) -
                       optionResult(1);
    // Cancel comes after the types, so its index equals types.size() and fails this test: with two
    // types it returns 13, which is index 2. Results below 11 become negative and fail too.
    if (chosen >= 0 && chosen < int(types.size()))
        settings.SalvaTipoEquip(types[size_t(chosen)]);
}

} // namespace trevik
