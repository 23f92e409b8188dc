/*
 * Drives the three linked lists of makes, models and systems against a small catalogue written
 * anew for each fixture test. The navigator reads rows through db, shows them as entries and
 * writes what is chosen into selection, so a test looks at the list, the selection and the
 * captions returned by choose. A list has to be opened before an entry is chosen, because choose
 * takes a position in the list on display. Tests that need other rows change the tables through
 * db.ibqAux first and open the list afterwards. The first two tests need no catalogue and check
 * only how names and years become text.
 */
#include "support/SelectionCatalogue.h"
#include "support/TestApplication.h"
#include "app/TLog.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/TvBdDezo.h"
#include "ui/ScreenText.h"
#include "selection/SelectionNavigator.h"
#include "selection/SystemEntryText.h"
#include "support/FileHelpers.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TranslationTable.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <thread>
#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(SystemEntryTextTest, YearTextMarksOpenEnds)
{
    // The text "--" marks an open end and becomes an arrow: as the last year it also takes the
    // place of the hyphen, giving "(2005 ->)", while as the first year it keeps it, giving "(-> -
    // 2010)". A blank year is not an open end; it stays blank beside the hyphen, as in "( -
    // 2010)".
    const struct
    {
        const char* de;
        const char* ate;
        const char* text;
    } cases[] = {{"2005", "2010", "(2005 - 2010)"}, {"2005", "--", "(2005 ->)"},
                 {"--", "2010", "(-> - 2010)"},     {"--", "--", "(-> ->)"},
                 {"", "2010", "( - 2010)"},         {"1997", "", "(1997 - )"}};
    for (const auto& c : cases)
        EXPECT_EQ(systemYearText(c.de, c.ate), QString::fromUtf8(c.text)) << c.de << " " << c.ate;
}

TEST(SystemEntryTextTest, NameTextStopsAtTheFirstBraceInUpperCase)
{
    // The text ends before the first brace, whatever follows, so "ABS{a}{b}" gives "ABS" and a
    // name that begins with a brace gives nothing. Accented letters have to be raised as well:
    // "injeção" becomes "INJEÇÃO".
    const struct
    {
        const char* name;
        const char* text;
    } cases[] = {{"INJEÇÃO MPFI{2}", "INJEÇÃO MPFI"},
                 {"injeção mpfi", "INJEÇÃO MPFI"},
                 {"ABS{a}{b}", "ABS"},
                 {"{x}", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(systemNameText(QString::fromUtf8(c.name)), QString::fromUtf8(c.text)) << c.name;
    // The entry joins both rules: the name loses its brace part before the years are added, so the
    // "{2}" never comes between them.
    EXPECT_EQ(systemEntryText(QString::fromUtf8("INJEÇÃO MPFI{2}"), "1997", "--"),
              QString::fromUtf8("INJEÇÃO MPFI (1997 ->)"));
}

// Gives each test its own database file, connection, selection and navigator, so rows inserted or
// tables dropped by one test do not reach the next.
class NavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dispatcher is shared by the whole process, so the language is set here instead of
        // relying on what an earlier test left; the expected entries and captions are Portuguese.
        silDispatcher().setLanguage("PT");
        file = dir.filePath("Database/catalogo.db");
        // The file has to be written before connect opens it.
        test::writeSelectionCatalogue(file);
        db.connect(file);
    }

    // Makes "FIAT", model "PALIO" and the system at entry `system` of its list (3: INJEÇÃO MPFI).
    void chooseFullSelection(int system = 3)
    {
        // Positions count the two fixed entries, VOLTAR at 0 and the empty one at 1, so 2 is the
        // first row of the catalogue. The default path gives the codes 1, 10 and 100; system 2
        // gives code 101 instead. The order is fixed, since the models depend on the chosen make
        // and the systems on the chosen model.
        nav.openList(TTipoLista::Montadora);
        nav.choose(2);
        nav.openList(TTipoLista::Modelo);
        nav.choose(2);
        nav.openList(TTipoLista::Sistema);
        nav.choose(system);
    }

    // The directory is declared first and so destroyed last, after the connection to the file
    // inside it.
    QTemporaryDir dir;
    QString file;
    TvBdDezo db;
    TSelecao selection;
    TranslationTable table{QStringLiteral("TfrmPrincipal")};
    // Declared after db, selection and table because its initialiser takes them. It works on this
    // very selection, which is why tests can read the result of choose there.
    SelectionNavigator nav{db, selection, table};
};

TEST_F(NavigatorTest, MakesListHoldsTheCompanysReleasedMakesInUpperCase)
{
    const NavigatorList& list = nav.openList(TTipoLista::Montadora);
    EXPECT_EQ(nav.listOnDisplay(), TTipoLista::Montadora);
    EXPECT_EQ(list.entries, QStringList({"VOLTAR", "", "FIAT", "RENAULT", "VOLKSWAGEN"}));
    // Codes run parallel to entries, with -1 for the two fixed ones, so one position serves both
    // lists.
    EXPECT_EQ(list.codes, QList<int>({-1, -1, 1, 2, 3}));
    // The makes open with nothing selected, unlike the models, which open on entry 0.
    EXPECT_EQ(list.selected, -1);
}

TEST_F(NavigatorTest, ListsSortByNameIgnoringCaseAndAccents)
{
    // A new make also needs its row for company 0 in assoc_empresa_montadora, or the company
    // filter keeps it out of the list. The new models belong to make 1 and appear only after that
    // make is chosen.
    for (const char* sql :
         {"INSERT INTO MONTADORAS VALUES (6, 'rovenza', 'S', 'N'), (7, 'ÉLAN', 'S', 'N'), "
          "(8, 'Zeta', 'S', 'N'), (9, 'Ômega', 'S', 'N')",
          "INSERT INTO assoc_empresa_montadora VALUES (0, 6), (0, 7), (0, 8), (0, 9)",
          "INSERT INTO MODELOS VALUES (13, 1, 'ámbar', 'S', 'N'), (14, 1, 'Série 10', 'S', 'N'), "
          "(15, 1, 'série 9', 'S', 'N')"})
        db.ExecutaSql(&db.ibqAux, QString::fromUtf8(sql));
    // Accents and case carry no weight in the order: É files under E and Ô under O, and the make
    // stored in lower case stands among the others instead of behind them.
    EXPECT_EQ(nav.openList(TTipoLista::Montadora).entries,
              QStringList({"VOLTAR", "", QString::fromUtf8("ÉLAN"), "FIAT", QString::fromUtf8("ÔMEGA"),
                           "RENAULT", "ROVENZA", "VOLKSWAGEN", "ZETA"}));
    // Position 3 and not 2, because the inserted É name now comes before it.
    nav.choose(3); // FIAT
    // Digits inside a name compare as a number, so "SÉRIE 9" comes before "SÉRIE 10"; compared as
    // plain text, "1" would put 10 first.
    EXPECT_EQ(nav.openList(TTipoLista::Modelo).entries,
              QStringList({"VOLTAR", "", QString::fromUtf8("ÁMBAR"), "PALIO", QString::fromUtf8("SÉRIE 9"),
                           QString::fromUtf8("SÉRIE 10"), "UNO"}));
}

TEST_F(NavigatorTest, AMakeNameOfMegabytesReachesTheListCutToWhatAScreenShows)
{
    // 3 * 1024 * 1024 is 3145728 characters. The entry keeps the first kScreenTextLength of them
    // in upper case and ends in one ellipsis character, so it is kScreenTextLength + 1 long.
    const QString huge(3 * 1024 * 1024, u'r');
    db.ExecutaSql(&db.ibqAux, "UPDATE MONTADORAS SET NOME_MONTADORA = ? WHERE CODIGO_MONTADORA = 2", {huge});
    const NavigatorList& list = nav.openList(TTipoLista::Montadora);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.entries.at(3), QString(kScreenTextLength, u'R') + QChar(0x2026));
}

TEST_F(NavigatorTest, HomologationListsEntriesInDevelopmentWithoutTheCompanyFilter)
{
    // The flag decides what the next openList reads: with it on, the released makes give way to
    // those in development.
    nav.setHomologation(true);
    const NavigatorList& makes = nav.openList(TTipoLista::Montadora);
    EXPECT_EQ(makes.entries, QStringList({"VOLTAR", "", "CHERY"}));
    EXPECT_EQ(makes.codes, QList<int>({-1, -1, 5}));

    // Released makes are not listed in homologation, so the make is chosen with the flag off. The
    // choice survives switching the flag on again, and the models in development are then read for
    // that make.
    nav.setHomologation(false);
    nav.openList(TTipoLista::Montadora);
    nav.choose(2); // FIAT
    nav.setHomologation(true);
    EXPECT_EQ(nav.openList(TTipoLista::Modelo).entries, QStringList({"VOLTAR", "", "TIPO"}));
}

TEST_F(NavigatorTest, ACompanyWithoutMakesGivesOnlyTheFixedEntries)
{
    // Without any make for company 0 the read is still a success: the list opens with its two
    // fixed entries and no exception.
    db.ExecutaSql(&db.ibqAux, "DELETE FROM assoc_empresa_montadora WHERE id_empresa = ?", {0});
    const NavigatorList& list = nav.openList(TTipoLista::Montadora);
    EXPECT_EQ(list.entries, QStringList({"VOLTAR", ""}));
    EXPECT_EQ(list.codes, QList<int>({-1, -1}));
}

TEST_F(NavigatorTest, ModelsListOpensOnVoltarAndHoldsReleasedModelsOnly)
{
    nav.openList(TTipoLista::Montadora);
    nav.choose(2); // FIAT
    const NavigatorList& fiat = nav.openList(TTipoLista::Modelo);
    EXPECT_EQ(fiat.entries, QStringList({"VOLTAR", "", "PALIO", "UNO"}));
    EXPECT_EQ(fiat.codes, QList<int>({-1, -1, 10, 11}));
    EXPECT_EQ(fiat.selected, 0);

    // Choosing another make means opening the makes again, since choose would otherwise take a
    // position in the list of models.
    nav.openList(TTipoLista::Montadora);
    nav.choose(3); // RENAULT: its only model is not released
    EXPECT_EQ(nav.openList(TTipoLista::Modelo).entries, QStringList({"VOLTAR", ""}));
}

TEST_F(NavigatorTest, SystemsListShowsNameAndYearsWithTheirGroupRows)
{
    nav.openList(TTipoLista::Montadora);
    nav.choose(2);
    nav.openList(TTipoLista::Modelo);
    nav.choose(2); // PALIO
    const NavigatorList& list = nav.openList(TTipoLista::Sistema);
    EXPECT_EQ(list.entries,
              QStringList({"VOLTAR", "", "ABS (2005 - 2010)", QString::fromUtf8("INJEÇÃO MPFI (1997 ->)")}));
    // Systems carry a whole record for each entry where makes and models carry a code. The fixed
    // entries have records too, which keeps positions equal; the size is asserted first because
    // the lines below index up to 3.
    ASSERT_EQ(list.systems.size(), 4u);
    EXPECT_EQ(list.systems[0], TSistemaRec());
    EXPECT_EQ(list.systems[1].id_sistema, -1);
    // All the numbers differ, so a group read from another group's column fails the comparison.
    const TSistemaRec abs{101, 8, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 24, QStringLiteral("C40")};
    EXPECT_EQ(list.systems[2], abs);
    EXPECT_EQ(list.systems[3].id_grupo_componentes, 0) << "a null group reads as none";

    nav.openList(TTipoLista::Modelo);
    // A null year reads as blank and not as an open end, so the text has no arrow.
    nav.choose(3); // UNO: a null start year
    EXPECT_EQ(nav.openList(TTipoLista::Sistema).entries.at(2), "ABS ( - 2001)");
}

TEST_F(NavigatorTest, SystemsSortByTheShownNameThenTheFirstYearAsANumberThenAsStored)
{
    // Inserted out of order; the connector places tell the rows apart.
    for (const char* sql :
         {"INSERT INTO SISTEMAS VALUES (200, 'MOTOR 2', 'S', 'N'), (201, 'Motor{1}', 'S', 'N'), "
          "(202, 'MOTOR{2}', 'S', 'N'), (203, 'motor{3}', 'S', 'N')",
          "INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ANO_DE, ANO_ATE, LOCAL_CONECT) "
          "VALUES (11, 200, '1999', '2004', 'A'), (11, 203, '2001', '2002', 'D'),"
          " (11, 201, '2001', '--', 'B'), (11, 202, '998', '--', 'C'), (11, 201, '--', '1990', 'E')"})
        db.ExecutaSql(&db.ibqAux, QString::fromUtf8(sql));
    nav.openList(TTipoLista::Montadora);
    nav.choose(2);
    nav.openList(TTipoLista::Modelo);
    nav.choose(3); // UNO
    const NavigatorList& list = nav.openList(TTipoLista::Sistema);
    // Four stored spellings show as "MOTOR" once the braces are cut and case is raised, so the
    // first year decides among them: the open start comes first, then 998, then 2001, where text
    // order would put "2001" before "998". The two rows of 2001 keep their stored order, system
    // 203 before 201, although their last years differ. "MOTOR 2" is a longer name and follows
    // them all.
    EXPECT_EQ(list.entries, QStringList({"VOLTAR", "", "ABS ( - 2001)", "MOTOR (-> - 1990)", "MOTOR (998 ->)",
                                         "MOTOR (2001 - 2002)", "MOTOR (2001 ->)", "MOTOR 2 (1999 - 2004)"}));
    QStringList places;
    // Starts behind the fixed entries, whose records hold no row of the catalogue. The entries
    // alone would still look right if the records had not been moved along with them in the sort.
    for (size_t i = NavigatorList::kFirstCatalogueEntry; i < list.systems.size(); ++i)
        places << list.systems[i].local_conect;
    EXPECT_EQ(places, QStringList({"", "E", "C", "D", "B", "A"})) << "each row stays with its entry";
}

TEST_F(NavigatorTest, ChoosingASystemCopiesItsRowIntoTheSelection)
{
    chooseFullSelection(2);
    // No list is opened in between: the systems stay on display after a choice, so the same
    // position can be chosen again.
    const SelectionNavigator::Choice again = nav.choose(2);
    EXPECT_TRUE(again.systemChosen) << "the same system chosen again sets the options again";
    const TSistema& s = selection.Sistema;
    // The expected numbers are those of the record at entry 2. Since they differ from one another,
    // a group copied into the wrong member shows up here.
    EXPECT_EQ(s.Codigo, 101);
    EXPECT_EQ(s.Nome, "ABS (2005 - 2010)");
    EXPECT_EQ(s.id_caracteristica, 8);
    EXPECT_EQ(s.id_grupo_componentes, 21);
    EXPECT_EQ(s.id_grupo_ee, 22);
    EXPECT_EQ(s.id_grupo_info_falhas, 23);
    EXPECT_EQ(s.codigo_grupo_falhas, 24);
    EXPECT_EQ(s.id_grupo_sintomas, 25);
    EXPECT_EQ(s.id_grupo_terminais_sinais, 26);
    EXPECT_EQ(s.id_grupo_verificacoes, 27);
    EXPECT_EQ(s.codigo_grupo_parametros, 28);
    EXPECT_EQ(s.codigo_grupo_visualgraph, 29);
    EXPECT_EQ(s.codigo_grupo_atuadores, 30);
    EXPECT_EQ(s.codigo_grupo_ajustes, 31);
    EXPECT_EQ(s.local_conect, "C40");
    EXPECT_TRUE(selection.IsSistema());
}

// Each case starts from FIAT / PALIO / INJEÇÃO MPFI, opens one list and chooses one entry.
TEST_F(NavigatorTest, EntryChoiceTable)
{
    using Captions = QList<QPair<QString, QString>>;
    const QString injecao = QString::fromUtf8("INJEÇÃO MPFI (1997 ->)");
    const struct
    {
        const char* name;
        TTipoLista list;
        int index;
        // A level with nothing chosen reads -1 for the make but 0 for the model and the system.
        int make, model, system;
        // The models need a chosen make and the systems a chosen model; systemChosen is true only
        // when a real system was picked, not for Voltar or the empty entry.
        bool modelsEnabled, systemsEnabled, systemChosen;
        // Holds the button of the opened list and those of the levels below it, from top to
        // bottom. Levels above are left out because their choice stands.
        Captions captions;
    } cases[] = {
        {"makes Voltar",
         TTipoLista::Montadora,
         0,
         -1,
         0,
         0,
         false,
         false,
         false,
         {{"smbMontadora", "MONTADORAS"}, {"smbModelo", "MODELOS"}, {"smbSistema", "SISTEMAS"}}},
        {"makes empty entry",
         TTipoLista::Montadora,
         1,
         -1,
         0,
         0,
         false,
         false,
         false,
         {{"smbMontadora", "MONTADORAS"}, {"smbModelo", "MODELOS"}, {"smbSistema", "SISTEMAS"}}},
        {"makes no entry",
         TTipoLista::Montadora,
         -1,
         -1,
         0,
         0,
         false,
         false,
         false,
         {{"smbMontadora", "MONTADORAS"}, {"smbModelo", "MODELOS"}, {"smbSistema", "SISTEMAS"}}},
        {"a make",
         TTipoLista::Montadora,
         4,
         3,
         0,
         0,
         true,
         false,
         false,
         {{"smbMontadora", "VOLKSWAGEN"}, {"smbModelo", "MODELOS"}, {"smbSistema", "SISTEMAS"}}},
        {"models Voltar",
         TTipoLista::Modelo,
         0,
         1,
         0,
         0,
         true,
         false,
         false,
         {{"smbModelo", "MODELOS"}, {"smbSistema", "SISTEMAS"}}},
        {"models empty entry",
         TTipoLista::Modelo,
         1,
         1,
         0,
         0,
         true,
         false,
         false,
         {{"smbModelo", "MODELOS"}, {"smbSistema", "SISTEMAS"}}},
        {"a model",
         TTipoLista::Modelo,
         3,
         1,
         11,
         0,
         true,
         true,
         false,
         {{"smbModelo", "UNO"}, {"smbSistema", "SISTEMAS"}}},
        {"systems Voltar", TTipoLista::Sistema, 0, 1, 10, 0, true, true, false, {{"smbSistema", "SISTEMAS"}}},
        {"systems empty entry",
         TTipoLista::Sistema,
         1,
         1,
         10,
         0,
         true,
         true,
         false,
         {{"smbSistema", "SISTEMAS"}}},
        {"a system", TTipoLista::Sistema, 3, 1, 10, 100, true, true, true, {{"smbSistema", injecao}}},
    };
    // A choice clears everything below its level: make entry 4 turns 1/10/100 into 3/0/0, and
    // model entry 3 turns it into 1/11/0. The full selection is therefore made again for each
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseFullSelection();
        // Proves that a system was set beforehand; otherwise a 0 after the choice could simply be
        // left over from the previous case.
        ASSERT_EQ(selection.Sistema.Codigo, 100);
        nav.openList(c.list);
        const SelectionNavigator::Choice choice = nav.choose(c.index);
        EXPECT_EQ(selection.Montadora.Codigo, c.make);
        EXPECT_EQ(selection.Modelo.Codigo, c.model);
        EXPECT_EQ(selection.Sistema.Codigo, c.system);
        EXPECT_EQ(nav.modelsEnabled(), c.modelsEnabled);
        EXPECT_EQ(nav.systemsEnabled(), c.systemsEnabled);
        EXPECT_EQ(choice.systemChosen, c.systemChosen);
        EXPECT_EQ(choice.captions, c.captions);
    }
}

TEST_F(NavigatorTest, NamesFollowTheirEntriesAndClearedLevelsAreEmpty)
{
    chooseFullSelection();
    EXPECT_EQ(selection.Montadora.Nome, "FIAT");
    EXPECT_EQ(selection.Modelo.Nome, "PALIO");
    nav.openList(TTipoLista::Montadora);
    nav.choose(4);
    EXPECT_EQ(selection.Montadora.Nome, "VOLKSWAGEN")
        << "a make stored in lower case is chosen in upper case";
    EXPECT_TRUE(selection.Modelo.Nome.isEmpty());
    EXPECT_TRUE(selection.Sistema.Nome.isEmpty());
    // Only the code and the name are reset, so a group identifier that is still set does not show
    // that a system is chosen. Codigo has to be asked for that.
    EXPECT_EQ(selection.Sistema.id_grupo_sintomas, 5) << "clearing keeps the group identifiers";
}

TEST_F(NavigatorTest, ACatalogueErrorLeavesListAndSelectionAsTheyWere)
{
    chooseFullSelection();
    // Removing the table makes the read itself fail, which has to come out as an exception and not
    // as an empty list.
    db.ExecutaSql(&db.ibqAux, "DROP TABLE ASSOCIACAO_MODELO_GRUPOS");
    EXPECT_THROW(nav.openList(TTipoLista::Sistema), CatalogueError);
    EXPECT_EQ(nav.listOnDisplay(), TTipoLista::Sistema);
    EXPECT_EQ(nav.list().count(), 4);
    EXPECT_EQ(selection.Sistema.Codigo, 100);

    db.ExecutaSql(&db.ibqAux, "DROP TABLE MONTADORAS");
    // The systems were on display already when their own read failed, so only this second failure,
    // on another list, shows that the display does not change over before the new list has been
    // read.
    EXPECT_THROW(nav.openList(TTipoLista::Montadora), CatalogueError);
    EXPECT_EQ(nav.listOnDisplay(), TTipoLista::Sistema);
    EXPECT_EQ(selection.Montadora.Codigo, 1);
}

// A vehicle chosen by its codes goes through the lists a user sees: what they hide cannot be chosen, and
// a refusal leaves the earlier choice standing.
TEST_F(NavigatorTest, ChoosingByCodesTakesOnlyWhatTheListsShow)
{
    const struct
    {
        const char* name;
        // Make, model and system, in this order.
        VehicleCodes codes;
        bool chosen;
    } cases[] = {{"released make, model and system", {1, 10, 101}, true},
                 {"another company's make", {4, 10, 101}, false},
                 {"a make in development", {5, 50, 100}, false},
                 {"a model in development", {1, 12, 100}, false},
                 {"a model of another make", {2, 10, 101}, false},
                 {"a system the model has not", {1, 11, 100}, false},
                 {"a system in development", {1, 10, 102}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseFullSelection(); // FIAT / PALIO / INJEÇÃO MPFI
        // An empty result means that the lists do not show the vehicle. For {2, 10, 101} make 2 is
        // listed but model 10 is not among its models, so the make must not be taken over before
        // the model and the system have been found too.
        const std::optional<SelectionNavigator::Choice> choice = nav.chooseVehicle(c.codes);
        ASSERT_EQ(choice.has_value(), c.chosen);
        if (c.chosen) {
            EXPECT_TRUE(choice->systemChosen);
            // All three levels change at once, so the captions cover all three buttons.
            EXPECT_EQ(choice->captions,
                      (QList<QPair<QString, QString>>{{"smbMontadora", "FIAT"},
                                                     {"smbModelo", "PALIO"},
                                                     {"smbSistema", "ABS (2005 - 2010)"}}));
            EXPECT_EQ(selection.Sistema.id_grupo_componentes, 21);
        }
        // After a refusal the codes are again those of the full selection, 1/10/100, with no
        // mixture of old and new levels.
        EXPECT_EQ(nav.chosenCodes(), (c.chosen ? c.codes : VehicleCodes{1, 10, 100}));
        EXPECT_TRUE(nav.systemsEnabled());
    }
}

TEST_F(NavigatorTest, ACatalogueErrorWhileChoosingByCodesLeavesTheChoiceAsItWas)
{
    chooseFullSelection();
    db.ExecutaSql(&db.ibqAux, "DROP TABLE ASSOCIACAO_MODELO_GRUPOS");
    // These codes name a vehicle the lists would show, so it is the missing table that stops the
    // choice. The failure is thrown and not returned as an empty result, which would read as a
    // refusal.
    EXPECT_THROW(nav.chooseVehicle({1, 10, 101}), CatalogueError);
    EXPECT_EQ(nav.chosenCodes(), (VehicleCodes{1, 10, 100}));
    EXPECT_EQ(selection.Sistema.Nome, QString::fromUtf8("INJEÇÃO MPFI (1997 ->)"));
    EXPECT_EQ(nav.listOnDisplay(), TTipoLista::Sistema);
    EXPECT_EQ(nav.list().count(), 4);
}

// One row with a code the program cannot hold hides only itself: the list opens with the other rows,
// and the log says why once, however often the list opens.
TEST_F(NavigatorTest, ARowWithACodeOutOfRangeIsLeftOutAndLoggedOnce)
{
    const struct
    {
        const char* name;
        // The codes are the largest and smallest 64-bit numbers, which the database stores but an
        // int cannot hold. The names are picked to sort among the good rows, so a row that was not
        // left out would also shift the positions chooseFullSelection relies on.
        const char* sql;
        TTipoLista list;
        QStringList entries;
        // The column the log has to name. It also goes into the name of the log file, so each case
        // counts its lines in a file of its own.
        const char* column;
    } cases[] = {
        {"make",
         "INSERT INTO MONTADORAS VALUES (9223372036854775807, 'Alfa', 'S', 'N');"
         "INSERT INTO assoc_empresa_montadora VALUES (0, 9223372036854775807)",
         TTipoLista::Montadora, {"VOLTAR", "", "FIAT", "RENAULT", "VOLKSWAGEN"}, "CODIGO_MONTADORA"},
        {"model", "INSERT INTO MODELOS VALUES (-9223372036854775808, 1, 'Argo', 'S', 'N')", TTipoLista::Modelo,
         {"VOLTAR", "", "PALIO", "UNO"}, "CODIGO_MODELO"},
        {"system group",
         "INSERT INTO SISTEMAS VALUES (103, 'Freios', 'S', 'N');"
         "INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ANO_DE, ANO_ATE,"
         " ID_CARACTERISTICA) VALUES (10, 103, '2001', '2003', 9223372036854775807)",
         TTipoLista::Sistema,
         {"VOLTAR", "", "ABS (2005 - 2010)", QString::fromUtf8("INJEÇÃO MPFI (1997 ->)")}, "ID_CARACTERISTICA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString log = dir.filePath(QStringLiteral("log-%1.ini").arg(QLatin1String(c.column)));
        TLog::GetInstance().SetArquivoLog(log);
        // The statements are run one at a time; no value in them contains a semicolon, so the
        // split is exact.
        for (const QString& statement : QString::fromUtf8(c.sql).split(QLatin1Char(';')))
            db.ExecutaSql(&db.ibqAux, statement);
        chooseFullSelection();
        // With the opening inside chooseFullSelection the list is read three times, yet one line
        // may be logged. Bad rows of earlier cases are still in the tables and are read again
        // here, so a new log file must not cause them to be reported again.
        for (int open = 0; open < 2; ++open) {
            const NavigatorList& list = nav.openList(c.list);
            EXPECT_EQ(list.entries, c.entries);
            // A row that is left out must vanish from the codes or records as well, or later
            // positions would point to the wrong row.
            EXPECT_EQ(c.list == TTipoLista::Sistema ? int(list.systems.size()) : int(list.codes.size()),
                      int(c.entries.size()));
        }
        TLog::GetInstance().SetArquivoLog(QString());
        const QString written = QString::fromUtf8(test::readFile(log));
        EXPECT_EQ(written.count(QStringLiteral("RowLeftOut=")), 1) << written.toStdString();
        EXPECT_TRUE(written.contains(QLatin1String(c.column))) << written.toStdString();
    }
}

// The fault search reads the lists on a worker: what it leaves out is logged by the interface thread, which
// owns the log, and never beside it.
TEST_F(NavigatorTest, ARowLeftOutOnAWorkerIsLoggedByTheInterfaceThread)
{
    // Needed for the processEvents call below, which delivers what other threads have queued for
    // this one.
    test::ensureCoreApplication();
    const QString log = dir.filePath("log-worker.ini");
    TLog::GetInstance().SetArquivoLog(log);
    db.ExecutaSql(&db.ibqAux, "INSERT INTO MONTADORAS VALUES (9223372036854775806, 'Beta', 'S', 'N')");
    db.ExecutaSql(&db.ibqAux, "INSERT INTO assoc_empresa_montadora VALUES (0, 9223372036854775806)");
    // The worker reads through a connection of its own, which sees the new rows only once they are
    // committed.
    db.CommitRetaining();
    QStringList entries;
    std::thread worker([&] {
        TvBdDezo reader;
        reader.connectUnlocked(file);
        entries = readMakes(reader, false, QString()).entries;
    });
    // The worker fills entries without a lock, so the list may be read only after the join.
    worker.join();
    EXPECT_EQ(entries, QStringList({"", "", "FIAT", "RENAULT", "VOLKSWAGEN"}));
    EXPECT_FALSE(QString::fromUtf8(test::readFile(log)).contains("RowLeftOut=")) << "not written by the worker";
    // The line is written during this call, so the log path has to stay set until it returns.
    QCoreApplication::processEvents();
    TLog::GetInstance().SetArquivoLog(QString());
    EXPECT_EQ(QString::fromUtf8(test::readFile(log)).count("RowLeftOut="), 1);
}

TEST_F(NavigatorTest, EnglishCaptionsAfterALanguageSwitch)
{
    silDispatcher().setLanguage("EN");
    const NavigatorList& list = nav.openList(TTipoLista::Montadora);
    const SelectionNavigator::Choice choice = nav.choose(0);
    // The texts are made when the list opens and when the entry is chosen, so both stay English
    // after the language is put back for the other tests.
    silDispatcher().setLanguage("PT");
    EXPECT_EQ(list.entries.at(0), "BACK");
    EXPECT_EQ(choice.captions.at(0).second, "MAKES");
}

} // namespace
} // namespace trevik
