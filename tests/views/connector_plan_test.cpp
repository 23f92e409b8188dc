/*
 * Checks how MontaForm decides which connector tabs a selected system gets and which files they
 * show. It first looks at the multi-adapter programmings of the model and system, and turns to the
 * plain adapters when there are none to use. It then settles the location and connector pictures
 * from the characteristics. The flags connectionDecided and characteristicsDecided record how far
 * it got, which matters when a query throws halfway.
 */
#include "views/ConnectorPlan.h"

#include "catalogue/CatalogueError.h"
#include "selection/TSelecao.h"

#include "ViewsCatalogue.h"

#include <gtest/gtest.h>

using namespace trevik;

namespace {

// The first column of PROGRAMACAO_MODELO_SISTEMA is the model, then the system, then the
// programming; SISTEMA_ADAPTADOR starts with the system instead. Each system number from 10 to 16
// sets up one branch of the table of cases below, and 17 has no rows at all.
const char* const kConnectors = R"SQL(
INSERT INTO ADAPTADORES VALUES (3, 'MA CAN3', 'ma_can3.jpg'), (4, '  MA CAN4  ', 'x.jpg.jpg'),
    (5, 'MA C4', 'ma_c4.jpg'), (6, 'MA SEIS', 'Ma_Seis.SWF'), (20, ' ADAP 3 PINOS ', 'adap_3.jpg'),
    (21, 'ADAP OBD', 'adap_obd.jpg'), (50, 'CABO DIRETO', 'cabo.jpg');
INSERT INTO PROGRAMACAO_MULTIADAPTADOR VALUES (1, 'FFFFFFFF', 50), (2, '0A1B', 3), (3, '0A1C', 4),
    (4, 'C4010203', 5), (5, '1122', 6), (6, '1123', 99), (7, '1124', 3);
INSERT INTO PROGRAMACAO_MODELO_SISTEMA VALUES
    (1, 10, 3), (1, 10, 2),                      -- two programmings, catalogue order
    (1, 11, 4), (1, 11, 2),                      -- C4 first: adapters instead
    (1, 12, 1),                                  -- only FFFFFFFF
    (1, 14, 2), (1, 14, 3), (1, 14, 5), (1, 14, 7), -- four programmings
    (1, 15, 6), (1, 15, 77);                     -- adapter without a row; programming without a row
INSERT INTO SISTEMA_ADAPTADOR VALUES (11, 1, 21), (11, 1, 50), (11, 1, 20),
    (12, 1, 20), (13, 1, 50), (16, 1, 404);
INSERT INTO CARACTERISTICAS VALUES (5, 'local.swf', 'conector.swf'), (6, '', 'conector6.swf'),
    (7, NULL, NULL), (123456, 'l.swf', '');
)SQL";

struct PlanCase
{
    const char* name;
    int sistema;
    int caracteristica;
    const char* localConect;
    QStringList multiAdapters; // "caption|file" under swf/
    QStringList adapters;
    const char* location;   // under swf/, "" when hidden
    const char* connectors; // under swf/, "" when hidden
    const char* activeTab;
};

// Reduces each tab to "caption|file" without the common folder, so a tab with neither caption nor
// file reads as "|" and differs from having no tab.
QStringList tabs(const QList<ConnectorPlan::InnerTab>& inner, const QString& folder)
{
    QStringList out;
    for (const auto& tab : inner)
        out << tab.caption + '|' + QString(tab.file).remove(folder + "swf/");
    return out;
}

TEST(ConnectorPlanTest, MontaFormDecidesEveryBranch)
{
    // System 10 lists programming 3 before 2, so adapter 4 comes before adapter 3. System 14
    // reaches adapter 3 through programmings 2 and 7 and gets two equal tabs, as repeats are not
    // merged. System 11 also has programming 2, but its first code begins with C4, so all its
    // multi-adapter tabs give way to adapters 21 and 20. The active tab is the first one present
    // in the order multi-adapter, adapters, location.
    const PlanCase cases[] = {
        {"two programmings", 10, 5, "--", {"MA CAN4|00008/X.SWF.JPG", "MA CAN3|00008/MA_CAN3.SWF"}, {},
         "00001/00005/local.swf", "00001/00005/conector.swf", "tabMA"},
        {"C4 first shows the adapters, never adapter 50", 11, 6, "--", {},
         {"ADAP OBD|00008/ADAP_OBD.SWF", "ADAP 3 PINOS|00008/ADAP_3.SWF"}, "", "00001/00006/conector6.swf",
         "tabAdap"},
        {"only FFFFFFFF counts as none", 12, 7, "C2", {}, {"ADAP 3 PINOS|00008/ADAP_3.SWF"},
         "00001/00000/LOC_GEN_C2.swf", "", "tabAdap"},
        {"only adapter 50: location becomes active", 13, 7, "B3", {}, {}, "00001/00000/LOC_GEN_B3.swf", "",
         "tabLocalizacao"},
        {"four programmings each get a tab", 14, 0, "", {"MA CAN3|00008/MA_CAN3.SWF", "MA CAN4|00008/X.SWF.JPG",
         "MA SEIS|00008/MA_SEIS.SWF", "MA CAN3|00008/MA_CAN3.SWF"}, {}, "", "", "tabMA"},
        {"a programming without a row is left out; one whose adapter has none is empty", 15, 123456, "--",
         {"|"}, {}, "00001/0/l.swf", "",
         "tabMA"},
        {"an adapter without a row", 16, 0, "--", {}, {"|"}, "", "", "tabAdap"},
        {"nothing at all", 17, 0, "--", {}, {}, "", "", ""},
    };
    test::ViewsCatalogue catalogue(QString::fromUtf8(kConnectors));
    for (const PlanCase& c : cases) {
        TSelecao selecao;
        selecao.Modelo.Codigo = 1;
        selecao.Sistema.Codigo = c.sistema;
        selecao.Sistema.id_caracteristica = c.caracteristica;
        // The value "--" means no generic location: the picture then comes from the
        // characteristics row, or stays hidden if that has none. A code such as "C2" gives
        // LOC_GEN_C2.swf when the row has no file of its own.
        selecao.Sistema.local_conect = c.localConect;
        ConnectorPlan plan;
        MontaForm(catalogue.db, selecao, catalogue.folder(), plan);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plan.multiAdapterVisible, !c.multiAdapters.isEmpty());
        EXPECT_EQ(plan.adaptersVisible, !c.adapters.isEmpty());
        EXPECT_EQ(tabs(plan.multiAdapters, catalogue.folder()), c.multiAdapters);
        EXPECT_EQ(tabs(plan.adapters, catalogue.folder()), c.adapters);
        // Reads the first character: it is the terminating zero just when the expected path is "",
        // that is, when the tab is hidden.
        EXPECT_EQ(plan.locationVisible, *c.location != 0);
        EXPECT_EQ(QString(plan.locationFile).remove(catalogue.folder() + "swf/"), c.location);
        EXPECT_EQ(plan.connectorsVisible, *c.connectors != 0);
        EXPECT_EQ(QString(plan.connectorsFile).remove(catalogue.folder() + "swf/"), c.connectors);
        EXPECT_EQ(plan.activeTab(), c.activeTab);
        EXPECT_TRUE(plan.connectionDecided && plan.characteristicsDecided) << "a whole plan";
    }
}

TEST(ConnectorPlanTest, AdapterLookUps)
{
    test::ViewsCatalogue catalogue(QString::fromUtf8(kConnectors));
    EXPECT_EQ(NomeAdaptador(catalogue.db, 4), "MA CAN4");
    // The name is put in upper case and only the first ".jpg" is replaced, so x.jpg.jpg becomes
    // X.SWF.JPG.
    EXPECT_EQ(ArquivoAdaptador(catalogue.db, 4), "X.SWF.JPG");
    EXPECT_EQ(ArquivoAdaptador(catalogue.db, 6), "MA_SEIS.SWF");
    EXPECT_EQ(NomeAdaptador(catalogue.db, 404), "");
    // Goes through two tables: programming 2 points to adapter 3, whose name and file are
    // returned. A gap at either step gives an empty text and no exception, as programmings 6 and
    // 77 show below.
    EXPECT_EQ(NomeAdaptadorProgramacao(catalogue.db, 2), "MA CAN3");
    EXPECT_EQ(ArquivoAdaptadorProgramacao(catalogue.db, 2), "MA_CAN3.SWF");
    EXPECT_EQ(NomeAdaptadorProgramacao(catalogue.db, 6), ""); // its adapter has no row
    EXPECT_EQ(ArquivoAdaptadorProgramacao(catalogue.db, 77), "");
}

TEST(ConnectorPlanTest, ACatalogueErrorKeepsWhatWasDecided)
{
    test::ViewsCatalogue catalogue(QString::fromUtf8(kConnectors));
    // System 10 has its programmings intact, so the connection part succeeds and the exception
    // comes only when the characteristics are read.
    catalogue.db.ExecutaSql(&catalogue.db.ibqAux, "DROP TABLE CARACTERISTICAS");
    TSelecao selecao;
    selecao.Modelo.Codigo = 1;
    selecao.Sistema.Codigo = 10;
    ConnectorPlan plan;
    EXPECT_THROW(MontaForm(catalogue.db, selecao, catalogue.folder(), plan), TrevikError);
    EXPECT_TRUE(plan.multiAdapterVisible);
    EXPECT_EQ(plan.multiAdapters.size(), 2);
    EXPECT_TRUE(plan.connectionDecided);
    EXPECT_FALSE(plan.characteristicsDecided);

    // The first statement failing decides nothing.
    catalogue.db.ExecutaSql(&catalogue.db.ibqAux, "DROP TABLE PROGRAMACAO_MODELO_SISTEMA");
    // The same plan is passed again with connectionDecided still true from the first call, so the
    // checks below also prove that MontaForm resets the flags before its first query.
    EXPECT_THROW(MontaForm(catalogue.db, selecao, catalogue.folder(), plan), TrevikError);
    EXPECT_FALSE(plan.connectionDecided);
    EXPECT_FALSE(plan.characteristicsDecided);
}

} // namespace
