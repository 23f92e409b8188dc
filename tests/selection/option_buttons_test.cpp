/*
 * Checks which option buttons are enabled and which one is highlighted, for a selection built by
 * hand. ListarOpcoes reads the chosen system's groups and enables the matching buttons,
 * DesabilitaBotoesOpcoes takes that back, and Destaca moves the highlight. The buttons hold state
 * between calls, so each case starts with a new object.
 */
#include "selection/OptionButtons.h"
#include "selection/TSelecao.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

// The result follows the order of names(), so an expected list has to be in that order to compare
// equal.
QStringList enabledButtons(const OptionButtons& buttons)
{
    QStringList on;
    for (const QString& name : OptionButtons::names()) {
        if (buttons.enabled(name))
            on << name;
    }
    return on;
}

// The parameter is a plain function pointer, so the lambdas passed in cannot capture anything. The
// code 100 marks a system as chosen; without it ListarOpcoes would ignore the groups.
TSelecao systemWith(void (*groups)(TSistema&))
{
    TSelecao selecao;
    selecao.Sistema.Codigo = 100;
    groups(selecao.Sistema);
    return selecao;
}

TEST(OptionButtonsTest, EverythingIsOffAtStart)
{
    const OptionButtons buttons;
    EXPECT_TRUE(enabledButtons(buttons).isEmpty());
    for (const QString& name : OptionButtons::names())
        EXPECT_FALSE(buttons.highlighted(name)) << name.toStdString();
}

TEST(OptionButtonsTest, ListarOpcoesEnablesTheButtonsWithInformation)
{
    // These three need no group: a chosen system is enough to enable them.
    const QStringList always = {"btnDiagnostico", "btnConectores", "btnCaracteristicas"};
    const struct
    {
        const char* name;
        void (*groups)(TSistema&);
        QStringList extra;
    } cases[] = {
        {"no groups", [](TSistema&) {}, {}},
        {"only symptoms", [](TSistema& s) { s.id_grupo_sintomas = 5; }, {"btnSintomas"}},
        {"wiring", [](TSistema& s) { s.id_grupo_ee = 1; }, {"btnEsquema"}},
        {"faults", [](TSistema& s) { s.codigo_grupo_falhas = 1; }, {"btnFalhas"}},
        {"components", [](TSistema& s) { s.id_grupo_componentes = 1; }, {"btnComponentes"}},
        {"checks", [](TSistema& s) { s.id_grupo_verificacoes = 1; }, {"btnVerificacoes"}},
        {"signals", [](TSistema& s) { s.id_grupo_terminais_sinais = 1; }, {"btnSinais"}},
        {"negative groups count as none",
         [](TSistema& s) {
             // A group enables its button only when it is above zero, so -3 and -1 act like 0.
             s.id_grupo_ee = -3;
             s.id_grupo_sintomas = -1;
         },
         {}},
        {"groups that enable nothing",
         [](TSistema& s) {
             s.id_grupo_info_falhas = 4;
             s.codigo_grupo_atuadores = 2;
         },
         {}},
    };
    for (const auto& c : cases) {
        OptionButtons buttons;
        buttons.ListarOpcoes(systemWith(c.groups));
        QStringList expected;
        // Walking names() puts the expected buttons in the order that enabledButtons returns.
        for (const QString& name : OptionButtons::names()) {
            if (always.contains(name) || c.extra.contains(name))
                expected << name;
        }
        EXPECT_EQ(enabledButtons(buttons), expected) << c.name;
    }
}

TEST(OptionButtonsTest, ListarOpcoesWithoutASystemChangesNothing)
{
    OptionButtons buttons;
    TSelecao none;
    // A group is set but no system code, as happens when a cleared selection keeps its old groups;
    // that must not enable btnEsquema.
    none.Sistema.id_grupo_ee = 3;
    buttons.ListarOpcoes(none);
    EXPECT_TRUE(enabledButtons(buttons).isEmpty());
}

TEST(OptionButtonsTest, DisablingLeavesOnlyCharacteristicsAndClearsTheHighlight)
{
    OptionButtons buttons;
    buttons.ListarOpcoes(systemWith([](TSistema& s) {
        s.id_grupo_ee = 1;
        s.id_grupo_sintomas = 1;
    }));
    buttons.Destaca("btnSintomas");
    buttons.DesabilitaBotoesOpcoes();
    // Disabling is not a return to the starting state, where this button is off as well.
    EXPECT_EQ(enabledButtons(buttons), QStringList({"btnCaracteristicas"}));
    EXPECT_FALSE(buttons.highlighted("btnSintomas"));
}

TEST(OptionButtonsTest, TheHighlightMovesAndNeverLandsOnConnectors)
{
    OptionButtons buttons;
    buttons.Destaca("btnFalhas");
    EXPECT_TRUE(buttons.highlighted("btnFalhas"));
    buttons.Destaca("btnSintomas");
    EXPECT_FALSE(buttons.highlighted("btnFalhas"));
    EXPECT_TRUE(buttons.highlighted("btnSintomas"));
    // Asking for connectors still removes the highlight from btnSintomas, so afterwards no button
    // has it.
    buttons.Destaca("btnConectores");
    for (const QString& name : OptionButtons::names())
        EXPECT_FALSE(buttons.highlighted(name)) << name.toStdString();
    EXPECT_FALSE(buttons.highlighted("btnTools"));
}

} // namespace
} // namespace trevik
