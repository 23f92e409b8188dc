/*
 * Checks the characteristics page, which EscreveTextoParam builds as a list of formatted text runs
 * from the catalogue. Five opening runs come first, then one section for each non-zero group code
 * in TSistema: adjustments, actuators, VisualGraph parameters and continuous-mode parameters. The
 * fixture seeds a catalogue with these groups, and the tests compare the runs by text, colour,
 * size, weight and line start. The last test covers limitText, the formatting of parameter limits,
 * on its own.
 */
#include "views/CharacteristicsPage.h"

#include "app/TrevikError.h"
#include "selection/TSistema.h"
#include "ui/TranslationTable.h"

#include "ViewsCatalogue.h"

#include <gtest/gtest.h>

using namespace trevik;

namespace {

// The rows are entered out of alphabetical order, and some are incomplete on purpose. Adjustment 3
// has text in language 3 only, parameter 5 has neither title nor lower limit, and parameter 4 has
// a blank unit in language 1 although language 3 has "deg". Titles with blanks around them, such
// as ' AVANÇO ', show that the page trims them.
const char* const kCapabilities = R"SQL(
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (84, 1), (84, 2), (7, 3);
INSERT INTO TRADUCAO_AJUSTES VALUES (1, 1, 'Zerar adaptativos'), (1, 3, 'Reset'), (2, 1, 'Ajuste lenta'),
    (3, 3, 'Only English');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (83, 1);
INSERT INTO TRADUCAO_ATUADORES VALUES (1, 1, 'Bomba'), (1, 3, 'Pump');
INSERT INTO VISUALGRAPH VALUES (82, 1, 0, 5000), (82, 4, 0.5, 12.345), (82, 5, NULL, '250');
INSERT INTO PARAMETROS_POR_GRUPO VALUES (81, 1), (81, 6);
INSERT INTO TRADUCAO_PARAMETRO VALUES (1, 1, 'RPM DO MOTOR'), (4, 1, ' AVANÇO '), (6, 1, 'SONDA');
INSERT INTO UNIDADE_DOS_PARAMETROS VALUES (1, 1), (4, 4);
INSERT INTO TRADUCAO_UNIDADES VALUES (1, 1, 'rpm'), (4, 1, ' '), (4, 3, 'deg');
)SQL";

const QColor navy(0, 0, 128);
const QColor black(0, 0, 0);

// newLine tells whether the run starts a new line; with false it continues the line of the run
// before it, as limits and units do after a parameter's title.
TextRun run(const char* text, const QColor& colour, int size, bool bold, bool newLine)
{
    return {QString::fromUtf8(text), colour, "arial", size, bold, newLine};
}

// These runs lead each page whatever the groups are; the counts written as 5 + n below start from
// them.
TextRuns opening()
{
    return {run("***SISTEMA DE TESTES***", navy, 12, true, false), run("", navy, 10, true, true),
            run("- MODO TESTE FALHAS -", navy, 12, true, true),
            run("Permite recuperar os códigos de falha armazenados na memória.", black, 12, false, true),
            run("", navy, 12, true, true)};
}

// GoogleTest builds a new fixture for each TEST_F, so a test may drop a table from its catalogue
// without affecting the others.
class CharacteristicsPageTest : public ::testing::Test
{
protected:
    TextRuns page(const TSistema& sistema, const QLocale& locale = QLocale(QLocale::Portuguese, QLocale::Brazil))
    {
        TextRuns runs;
        // The runs are appended to a list the caller owns, so what was written before an exception
        // is still there afterwards.
        EscreveTextoParam(catalogue.db, sistema, locale, texts, runs);
        return runs;
    }

    test::ViewsCatalogue catalogue{QString::fromUtf8(kCapabilities)};
    TranslationTable texts{QStringLiteral("TfrmCarac")};
};

TEST_F(CharacteristicsPageTest, AllGroupsZeroGivesTheFiveOpeningRuns)
{
    EXPECT_EQ(page(TSistema{}), opening());
}

TEST_F(CharacteristicsPageTest, EveryRunOfTheFourSections)
{
    TSistema s;
    s.codigo_grupo_ajustes = 84;
    s.codigo_grupo_atuadores = 83;
    s.codigo_grupo_visualgraph = 82;
    s.codigo_grupo_parametros = 81;
    TextRuns expected = opening();
    // Items are sorted by title, not by code: "Ajuste lenta" (2) comes before "Zerar adaptativos"
    // (1). For VisualGraph, parameter 4 has the limits 0.5 and 12.345, shown as ",50" and "12,35",
    // and its blank unit adds no run. Parameter 1 has the whole limits 0 and 5000, shown as they
    // are, then " (rpm)". The missing lower limit of parameter 5 reads as ",00". Each section ends
    // with an empty run of size 10.
    expected << run("- MODO TESTE AJUSTES -", navy, 12, true, true)
             << run("Esta opção é utilizada para realizar adaptações e/ou ajustes disponíveis no sistema testado. "
                    "Neste modo é possível realizar o(s) seguinte(s) ajuste(s):",
                    black, 12, false, true)
             << run("  . Ajuste lenta", black, 12, true, true) << run("  . Zerar adaptativos", black, 12, true, true)
             << run("", navy, 10, true, true)
             << run("- MODO TESTE ATUADORES -", navy, 12, true, true)
             << run("Os atuadores disponíveis para teste neste sistema são:", black, 12, false, true)
             << run("  . Bomba", black, 12, true, true) << run("", navy, 10, true, true)
             << run("- MODO CONTÍNUO VISUALGRAPH -", navy, 12, true, true)
             << run("Os parâmetros disponíveis neste sistema são:", black, 12, false, true)
             // A parameter without a title sorts first and reads as empty.
             << run("  . : ", black, 12, true, true) << run(",00 - ", black, 10, true, false)
             << run("250", black, 12, true, false)
             << run("  . AVANÇO: ", black, 12, true, true) << run(",50 - ", black, 10, true, false)
             << run("12,35", black, 12, true, false)
             << run("  . RPM DO MOTOR: ", black, 12, true, true) << run("0 - ", black, 10, true, false)
             << run("5000", black, 12, true, false) << run(" (rpm)", black, 12, true, false)
             << run("", navy, 10, true, true)
             << run("- MODO CONTÍNUO -", navy, 12, true, true)
             << run("Os parâmetros disponíveis neste sistema são:", black, 12, false, true)
             << run("  . RPM DO MOTOR", black, 12, true, true) << run(" (rpm)", black, 12, true, false)
             << run("  . SONDA", black, 12, true, true) << run("", navy, 10, true, true);
    const TextRuns runs = page(s);
    // An assertion rather than an expectation: with differing sizes the loop below would index
    // past the end of expected.
    ASSERT_EQ(runs.size(), expected.size());
    for (int i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], expected[i]) << i << ": " << runs[i].text.toStdString();
}

TEST_F(CharacteristicsPageTest, AGroupWithNoPortugueseRowKeepsItsHeading)
{
    TSistema s;
    s.codigo_grupo_ajustes = 7;
    const TextRuns runs = page(s);
    // The three extra runs are the heading, the introduction and the closing empty run. Adjustment
    // 3 adds no item, since its language 3 text is not used in place of the absent language 1 row.
    ASSERT_EQ(runs.size(), 5 + 3);
    EXPECT_EQ(runs[5].text, "- MODO TESTE AJUSTES -");
    EXPECT_EQ(runs[7], run("", navy, 10, true, true));
}

TEST_F(CharacteristicsPageTest, ACatalogueErrorKeepsTheRunsBeforeIt)
{
    // The second section will fail on this table, after the first has been written in full.
    catalogue.db.ExecutaSql(&catalogue.db.qry, "DROP TABLE TRADUCAO_ATUADORES");
    TSistema s;
    s.codigo_grupo_ajustes = 84;
    s.codigo_grupo_atuadores = 83;
    TextRuns runs;
    EXPECT_THROW(EscreveTextoParam(catalogue.db, s, QLocale::c(), texts, runs), TrevikError);
    // Group 84 adds five runs: heading, introduction, two items and the closing empty run. The
    // total leaves no room for an actuator heading, so a section's query has to succeed before its
    // heading is added.
    EXPECT_EQ(runs.size(), 5 + 5);
}

TEST(LimitTextTest, WholeNumbersAsReadOthersAsHashDotZeroZero)
{
    struct Case
    {
        double value;
        const char* pt;
        const char* en;
    } const cases[] = {
        {0.5, ",50", ".50"},     {12.345, "12,35", "12.35"}, {0.0, ",00", ".00"},   {8.5, "8,50", "8.50"},
        {-0.5, "-,50", "-.50"},  {1.005, "1,01", "1.01"},    {-40.25, "-40,25", "-40.25"},
        {0.994, ",99", ".99"},   {0.996, "1,00", "1.00"},
        // Either side of 1e14 cents, where the rounding is taken two ways.
        {123456789012.345, "123456789012,35", "123456789012.35"},
        {1e13, "10000000000000,00", "10000000000000.00"},
    };
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases) {
        EXPECT_EQ(limitText(c.value, pt), QString(c.pt)) << c.value;
        EXPECT_EQ(limitText(c.value, en), QString(c.en)) << c.value;
    }
}

} // namespace
