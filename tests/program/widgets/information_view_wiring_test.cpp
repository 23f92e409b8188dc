/*
 * Tests how the main window opens and replaces its information views, using the real catalogue
 * queries behind the option buttons. Each test starts the window and picks maker, model and system
 * in that order, since each list depends on the choice before it. The failure tests drop a
 * catalogue table at a chosen moment and expect exactly one message that names the table.
 */
#include "support/MainWindowFixture.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace trevik::test {
namespace {

// The program's own wiring: the views behind the option buttons, errors through the one report.
TEST_F(MainWindowTest, ChoosingASystemLandsOnItsConnectorsViewAndTheOptionsOpenTheirViews)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 2); // ABS: components group 21 (no rows), wiring group 22, location C40
    QWidget* conectores = window->views().view("TfrmConectores");
    ASSERT_NE(conectores, nullptr);
    EXPECT_TRUE(conectores->isVisible());
    // The view came with the choice of the system and not from a click, so its button stays unlit,
    // unlike the components button below.
    EXPECT_FALSE(highlighted("btnConectores"));

    control("btnComponentes")->click();
    // Opening one view removes the one before it, so the old name no longer finds anything.
    EXPECT_EQ(window->views().view("TfrmConectores"), nullptr);
    QWidget* componentes = window->views().view("TfrmComponentes");
    ASSERT_NE(componentes, nullptr);
    EXPECT_TRUE(highlighted("btnComponentes"));
    // An empty list: the heading row only, both buttons off.
    EXPECT_EQ(componentes->findChild<QTableWidget*>("stgLista")->rowCount(), 0);
    EXPECT_FALSE(componentes->findChild<QPushButton*>("smbVideos")->isEnabled());
    EXPECT_FALSE(componentes->findChild<QPushButton*>("smbDetalhes")->isEnabled());

    control("btnCaracteristicas")->click();
    ASSERT_NE(window->views().view("TfrmCarac"), nullptr);
    EXPECT_TRUE(window->views().view("TfrmCarac")->isVisible());
    control("btnEsquema")->click();
    ASSERT_NE(window->views().view("TfrmEsquemaEletrico"), nullptr);
}

TEST_F(MainWindowTest, ACatalogueErrorOfAViewIsReportedWithItsOwnMessage)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 2); // ABS
    prompts.calls.clear();
    // Dropped only after the system was chosen, so the selection itself works and the click on the
    // button is the first use of the missing table.
    db.ExecutaSql(&db.ibqAux, "DROP TABLE ESQUEMA_ELETRICO");
    control("btnEsquema")->click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("ESQUEMA_ELETRICO")) << messages()[0].toStdString();
    // After the error no half-built view is left behind, in contrast to the connectors view in the
    // next test.
    EXPECT_EQ(window->views().view("TfrmEsquemaEletrico"), nullptr);
}

TEST_F(MainWindowTest, AConnectorsViewWhoseFirstStatementFailsShowsItsDesignedTabsAndOneReport)
{
    ASSERT_TRUE(start());
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    // Dropped before the last choice, because that choice already opens the connectors view and
    // runs its first statement.
    db.ExecutaSql(&db.ibqAux, "DROP TABLE PROGRAMACAO_MODELO_SISTEMA");
    prompts.calls.clear();
    choose("smbSistema", 2); // the connectors view opens with the choice
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("PROGRAMACAO_MODELO_SISTEMA")) << messages()[0].toStdString();
    auto* conectores = window->views().view("TfrmConectores");
    ASSERT_NE(conectores, nullptr);
    EXPECT_TRUE(conectores->isVisible());
    auto* tabs = conectores->findChild<QTabWidget*>("tapConectores");
    ASSERT_NE(tabs, nullptr);
    QStringList visible;
    // Hidden tabs still count in a QTabWidget, so visibility is asked for each index.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            visible << tabs->tabText(i);
    EXPECT_EQ(visible, QStringList({"Multi Adaptadores", "Adaptadores", "Localização", "Conectores"}));
}

} // namespace
} // namespace trevik::test
