/*
 * Drives the component, connector, characteristics and wiring views from the window's buttons and
 * checks what they show. The tests follow one path: choose a model and system, add the picture
 * files, press the button, fetch the view by its class name and read its widgets. The choice and
 * most files must be in place before the press, because that is when the view is filled. Some
 * tests drop a catalogue table first, to see how the error leaves the view and reaches the window.
 */
#include "InformationViewsFixture.h"

#include "app/TrevikError.h"

#include "ui/widgets/WidgetTestSupport.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/TfrmCarac.h"
#include "views/widgets/TfrmComponentes.h"
#include "views/widgets/TfrmConectores.h"
#include "views/widgets/TfrmDetalheComponente.h"
#include "views/widgets/TfrmEsquemaEletrico.h"
#include "views/widgets/TfrmRpt.h"
#include "views/widgets/TfrmVideos.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>

namespace trevik::test {
namespace {

// Cuts the media folder from a path: with folder "/t/", "/t/swf/00008/A.SWF" becomes
// "00008/A.SWF". The folder must end in a slash. A path from elsewhere comes back whole, so a
// failed comparison shows it in full, and an empty path stays empty. The copy is needed because
// remove changes the string in place.
QString under(const QString& path, const QString& folder)
{
    return QString(path).remove(folder + "swf/");
}

// ---- Components

class ComponentViewTest : public InformationViewsTest
{
protected:
    // Opens the view with its list filled. The photos are added first, and the canister valve's is
    // left out on purpose for the test of a missing file.
    void SetUp() override
    {
        InformationViewsTest::SetUp();
        choose(101, 1001); // group 21
        addMedia("00002/00021/foto_sensor_temp.swf");
        addMedia("00002/00021/foto_bobina.swf");
        main.press("btnComponentes");
        componentes = view<TfrmComponentes>("TfrmComponentes");
        // If this fails, googletest skips the test body, so the null pointer is not used there.
        ASSERT_NE(componentes, nullptr);
        grid = componentes->findChild<QTableWidget*>("stgLista");
    }
    // Gives null for a name the view does not have.
    QPushButton* button(const char* name) const { return componentes->findChild<QPushButton*>(name); }
    // Turns a title into the row number that SelecionaLinha takes, which is the list index plus
    // one. Subtract one again before using it with the grid. An unknown title fails the test but
    // gives row 1, so the remaining steps can run.
    int rowOf(const char* title) const
    {
        for (int i = 0; i < componentes->componentes().size(); ++i)
            if (componentes->componentes()[i].Titulo == QString::fromUtf8(title))
                return i + 1;
        ADD_FAILURE() << title;
        return 1;
    }
    // The planned file is known as soon as a row is selected, even if the picture tab has not been
    // opened.
    QString photo() const
    {
        return under(componentes->findChild<LazyMovieArea*>("swfImagem")->plannedFile(), folder());
    }

    TfrmComponentes* componentes = nullptr;
    QTableWidget* grid = nullptr;
};

TEST_F(ComponentViewTest, GridHeadingsAndTypeTexts)
{
    ASSERT_TRUE(componentes->isVisible());
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Descrição");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Tipo de Componente");
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + "|" + grid->item(r, 1)->text();
    // Ordered by the catalogue's code as stored: " 2 " (a sensor with blanks) comes before "1".
    EXPECT_EQ(rows, QStringList({"SENSOR DE POSIÇÃO DA BORBOLETA|Sensor", "BOBINA DE IGNIÇÃO|Atuador",
                                 "ELETROVÁLVULA DO CANISTER|Atuador", "SENSOR DE TEMPERATURA DO MOTOR|Sensor",
                                 "RELÉ PRINCIPAL|Outro"}));
    EXPECT_EQ(componentes->linhaSelecionada(), 1);
    // The 190 pixels kept free hold the second column's 160 and leave 30 over.
    EXPECT_EQ(grid->columnWidth(0), grid->width() - 190);
    EXPECT_EQ(grid->columnWidth(1), 160);

    silDispatcher().setLanguage("ES"); // a switch while the view is open
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Descripción");
    // A cell that was already filled must change its language too, not just the headings.
    EXPECT_EQ(grid->item(1, 1)->text(), "Actuador");
    EXPECT_EQ(componentes->findChild<QPushButton*>("smbDetalhes")->text(), "Detalle");

    silDispatcher().setLanguage("EN");
    main.press("btnComponentes");
    // Fetched again after the second press, in case the window has put another view in its place.
    auto* again = view<TfrmComponentes>("TfrmComponentes");
    auto* english = again->findChild<QTableWidget*>("stgLista");
    EXPECT_EQ(english->horizontalHeaderItem(1)->text(), "Kind of Component");
    // Row 4 is the relay, "Outro" in Portuguese.
    EXPECT_EQ(english->item(4, 1)->text(), "Other");
    EXPECT_EQ(again->findChild<QPushButton*>("smbVideos")->text(), "Video");
}

TEST_F(ComponentViewTest, SelectionShowsTextPhotoAndButtons)
{
    componentes->SelecionaLinha(rowOf("SENSOR DE TEMPERATURA DO MOTOR"));
    EXPECT_EQ(componentes->findChild<QTextEdit*>("redDescricao")->toPlainText(),
              "Termistor NTC no cabeçote, junto à válvula termostática.");
    // This is one of the two photos added in SetUp, so its file is found.
    EXPECT_EQ(photo(), "00002/00021/foto_sensor_temp.swf");
    EXPECT_FALSE(button("smbVideos")->isEnabled());
    EXPECT_TRUE(button("smbDetalhes")->isEnabled());

    // A photo whose file is missing after one with a photo: the picture area is blank.
    grid->setCurrentCell(rowOf("ELETROVÁLVULA DO CANISTER") - 1, 0);
    // Moving the grid's own cursor must have the same effect as SelecionaLinha, with 1 added to
    // the row.
    EXPECT_EQ(componentes->linhaSelecionada(), rowOf("ELETROVÁLVULA DO CANISTER"));
    EXPECT_EQ(photo(), "");
    EXPECT_TRUE(button("smbVideos")->isEnabled());

    // A signal alone does not open a detail.
    componentes->SelecionaLinha(rowOf("SENSOR DE POSIÇÃO DA BORBOLETA"));
    EXPECT_FALSE(button("smbDetalhes")->isEnabled());
    componentes->SelecionaLinha(rowOf("RELÉ PRINCIPAL"));
    // The relay has neither a video nor a detail, so both buttons go off, although the canister
    // valve had enabled them earlier.
    EXPECT_FALSE(button("smbVideos")->isEnabled());
    EXPECT_FALSE(button("smbDetalhes")->isEnabled());
}

TEST_F(ComponentViewTest, PictureTabMakesItsMovieOnlyWhenFirstShown)
{
    auto* area = componentes->findChild<LazyMovieArea*>("swfImagem");
    componentes->SelecionaLinha(rowOf("BOBINA DE IGNIÇÃO"));
    // No movie exists yet, though a photo is planned for the selected row.
    EXPECT_EQ(area->movie(), nullptr);
    componentes->findChild<PageTabs*>("pgcFD")->setCurrentIndex(1);
    ASSERT_NE(area->movie(), nullptr);
    // The movie, made late, must load the photo of the row that was selected before the tab
    // opened.
    EXPECT_EQ(under(area->movie()->currentFile(), folder()), "00002/00021/foto_bobina.swf");
}

TEST_F(ComponentViewTest, DetailLiesOverTheViewAndEmptiesItsSignalTab)
{
    componentes->SelecionaLinha(rowOf("ELETROVÁLVULA DO CANISTER"));
    button("smbDetalhes")->click();
    auto* detail = view<TfrmDetalheComponente>("TfrmDetalheComponente");
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->geometry(), componentes->geometry());
    EXPECT_EQ(detail->findChild<QTextEdit*>("redDescricao")->toPlainText(), "Resistência da bobina entre 20 e 30 Ω.");
    // The detail has its own signal picture, separate from the photo in the list view.
    EXPECT_EQ(under(detail->sinal()->plannedFile(), folder()), "00002/00021/sinal_canister.swf");

    // This button hides the detail without destroying it, which is why the pointer can be compared
    // again below.
    detail->findChild<QPushButton*>("smbVoltar")->click();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(componentes->linhaSelecionada(), rowOf("ELETROVÁLVULA DO CANISTER"));

    componentes->SelecionaLinha(rowOf("BOBINA DE IGNIÇÃO"));
    button("smbDetalhes")->click();
    EXPECT_EQ(view<TfrmDetalheComponente>("TfrmDetalheComponente"), detail); // reused
    // With the view reused, the previous component's signal must be cleared for one that has none.
    EXPECT_EQ(detail->sinal()->plannedFile(), "");
    // The signal tab stays, with its caption, even when it has no picture. The blanks around the
    // word are part of the caption.
    EXPECT_EQ(detail->findChild<PageTabs*>("tapImagens")->tabText(1), "       Sinal       ");

    detail->findChild<QPushButton*>("smbZoom100")->click();
    EXPECT_EQ(main.fullViewToggles, 1);
    EXPECT_EQ(detail->findChild<QPushButton*>("smbVoltar")->text(), "Voltar p/ Lista");
}

TEST_F(ComponentViewTest, VideoOpensModallyWithItsText)
{
    componentes->SelecionaLinha(rowOf("ELETROVÁLVULA DO CANISTER"));
    QString text;
    // The click does not return while the dialog is open, so the second function reads the dialog
    // and closes it.
    withModal(
        [&] {
            button("smbVideos")->click();
            return 0;
        },
        [&](QDialog* dialog) {
            text = dialog->findChild<QTextEdit*>("redDescricao")->toPlainText();
            dialog->reject();
        });
    EXPECT_EQ(text, "Acione a válvula pelo teste de atuadores e ouça o clique.");
}

// ---- Connectors

struct ConnectorCase
{
    // Becomes part of the googletest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int modelo, sistema;
    QStringList outerTabs;  // visible, in order
    // Same order and length as innerFiles: caption i belongs to picture i.
    QStringList innerTabs;  // visible captions of the page shown first
    QStringList innerFiles; // their pictures, under swf/
    const char* location;
    // Object name of the page on screen; empty when no outer tab is visible.
    const char* active;
};

// Adds the parameter to the common fixture, so that the plain tests can use that fixture without
// one.
class ConnectorViewTest : public InformationViewsTest, public ::testing::WithParamInterface<ConnectorCase>
{
};

// Collects captions from left to right and skips hidden tabs, which keep their index in the
// widget.
QStringList visibleTabs(PageTabs* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            out << tabs->tabText(i);
    return out;
}

TEST_P(ConnectorViewTest, MontaFormBranch)
{
    const ConnectorCase& c = GetParam();
    choose(c.modelo, c.sistema);
    main.press("btnConectores");
    auto* conectores = view<TfrmConectores>("TfrmConectores");
    ASSERT_NE(conectores, nullptr);
    EXPECT_EQ(visibleTabs(conectores->tapConectores()), c.outerTabs);
    // The multi-adapter page decides which set of inner tabs and areas is compared. If it is
    // hidden the adapter set is used, also for cases that expect no inner tabs.
    const bool ma = conectores->tapConectores()->pageVisible(conectores->findChild<QWidget*>("tabMA"));
    PageTabs* inner = ma ? conectores->tapMA() : conectores->tapAdap();
    const auto& areas = ma ? conectores->multiAdapterAreas() : conectores->adapterAreas();
    EXPECT_EQ(visibleTabs(inner), c.innerTabs);
    QStringList files;
    // Checks as many areas as there are expected captions, starting with the first; further areas
    // are not looked at.
    for (int i = 0; i < c.innerTabs.size(); ++i)
        files << under(areas[i]->plannedFile(), folder());
    EXPECT_EQ(files, c.innerFiles);
    EXPECT_EQ(under(conectores->localizacao()->plannedFile(), folder()), c.location);
    QWidget* current = conectores->tapConectores()->currentWidget();
    // The widget may still report a current page when its tab is hidden, as the case with nothing
    // visible allows for.
    EXPECT_EQ(conectores->tapConectores()->pageVisible(current) ? current->objectName() : QString(), c.active);
    if (!c.innerTabs.isEmpty())
        EXPECT_EQ(inner->currentIndex(), 0);
}

// The cases lead to multi-adapters, to adapters, to a location alone and to nothing. Model 102
// appears twice: with system 1001 it has no adapter page, with 1009 it has four multi-adapter tabs
// and no location.
INSTANTIATE_TEST_SUITE_P(
    Demo, ConnectorViewTest,
    ::testing::Values(
        ConnectorCase{"TwoProgrammings", 101, 1001, {"Multi Adaptadores", "Localização", "Conectores"},
                      {"MA can3 ALTA VELOCIDADE", "MA CAN4 BAIXA VELOCIDADE"},
                      {"00008/MA_CAN3.SWF", "00008/MA_CAN4.SWF"}, "00001/00011/local_mpfi.swf", "tabMA"},
        ConnectorCase{"C4ShowsAdaptersWithoutCable50", 101, 1002, {"Adaptadores", "Localização", "Conectores"},
                      {"ADAPTADOR 3 PINOS", "ADAPTADOR OBD II"}, {"00008/ADAP_3PINOS.SWF", "00008/ADAP_OBD.SWF"},
                      "00001/00000/LOC_GEN_B3.swf", "tabAdap"},
        ConnectorCase{"NoConfigurationAndOnlyCable50", 102, 1001, {"Localização", "Conectores"}, {}, {},
                      "00001/00011/local_mpfi.swf", "tabLocalizacao"},
        ConnectorCase{"FourProgrammingsFourTabs", 102, 1009, {"Multi Adaptadores"},
                      {"MA AIRBAG FRONTAL", "MA AIRBAG LATERAL", "MA AIRBAG CORTINA", "MA UNIVERSAL 16 PINOS"},
                      {"00008/MA_AIRBAG1.SWF", "00008/MA_AIRBAG2.SWF", "00008/MA_AIRBAG3.SWF",
                       "00008/MA_UNIVERSAL.SWF"},
                      "", "tabMA"},
        ConnectorCase{"GenericLocationOnly", 103, 1008, {"Localização"}, {}, {}, "00001/00000/LOC_GEN_C2.swf",
                      "tabLocalizacao"},
        ConnectorCase{"NothingVisible", 301, 1007, {}, {}, {}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt takes "&" as the mark of a shortcut letter and shows "&&" as one ampersand. Both the first
// caption and a later window title must go through this doubling.
TEST(PageTabsTest, ACatalogueCaptionShowsItsAmpersand)
{
    ensureMediaApplication();
    PageTabs tabs;
    auto* page = new QWidget;
    tabs.addPage(page, "A&B");
    EXPECT_EQ(tabs.tabText(0), "A&&B");
    page->setWindowTitle("C&D 2");
    EXPECT_EQ(tabs.tabText(0), "C&&D 2");
}

// Follows one movie object through four changes of tab owner. An area off screen gives null, so
// code that uses movie() must expect that.
TEST_F(InformationViewsTest, ConnectorTabsShareOneMovieLentToTheTabOnScreen)
{
    choose(101, 1001);
    main.press("btnConectores");
    auto* conectores = view<TfrmConectores>("TfrmConectores");
    MovieView* movie = conectores->multiAdapterAreas()[0]->movie();
    ASSERT_NE(movie, nullptr); // on screen
    EXPECT_EQ(conectores->multiAdapterAreas()[1]->movie(), nullptr);
    EXPECT_EQ(conectores->localizacao()->movie(), nullptr);

    conectores->tapMA()->setCurrentIndex(1);
    // Lending takes the movie away from the area that had it.
    EXPECT_EQ(conectores->multiAdapterAreas()[1]->movie(), movie);
    EXPECT_EQ(conectores->multiAdapterAreas()[0]->movie(), nullptr);
    // The object name changes with the borrower, so a search by name finds the movie only under
    // its present area.
    EXPECT_EQ(movie->objectName(), "swfma2Movie");
    EXPECT_EQ(under(movie->currentFile(), folder()), "");  // the demo's pictures are not written here
    // The file must exist before the switch, because the movie looks for it when its new area
    // comes on screen.
    addMedia("00001/00011/local_mpfi.swf");
    // The adapters tab is hidden at index 1 but still counted, which puts the location at 2.
    conectores->tapConectores()->setCurrentIndex(2);
    EXPECT_EQ(conectores->localizacao()->movie(), movie);
    EXPECT_EQ(under(movie->currentFile(), folder()), "00001/00011/local_mpfi.swf");
    EXPECT_EQ(conectores->findChildren<MovieView*>().size(), 1);
    conectores->tapConectores()->setCurrentIndex(0);
    // The inner page chosen earlier is still current, so the second area gets the movie back.
    EXPECT_EQ(conectores->multiAdapterAreas()[1]->movie(), movie);
}

// ---- Characteristics

TEST_F(InformationViewsTest, CharacteristicsPageWithTheRpmLineInItsSizes)
{
    choose(101, 1001);
    main.press("btnCaracteristicas");
    auto* carac = view<TfrmCarac>("TfrmCarac");
    ASSERT_NE(carac, nullptr);
    EXPECT_TRUE(carac->isVisible());
    const QString text = carac->redCarac()->toPlainText();
    EXPECT_TRUE(text.startsWith("***SISTEMA DE TESTES***\n\n- MODO TESTE FALHAS -\n")) << text.toStdString();
    // Checks that these lines are present, not their order.
    for (const char* line : {"- MODO TESTE AJUSTES -", "  . Adaptação do corpo de borboleta",
                             "- MODO TESTE ATUADORES -", "  . Bicos injetores", "- MODO CONTÍNUO VISUALGRAPH -",
                             "- MODO CONTÍNUO -", "  . ESTADO DA SONDA LAMBDA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;

    // Walks the document to the paragraph with the engine speed line; an invalid block means the
    // end was reached without finding it.
    QTextBlock block = carac->redCarac()->document()->begin();
    while (block.isValid() && !block.text().startsWith("  . RPM DO MOTOR: "))
        block = block.next();
    ASSERT_TRUE(block.isValid());
    EXPECT_EQ(block.text(), "  . RPM DO MOTOR: 0 - 5000 (rpm)");
    QStringList sizes;
    // A fragment is a run of text in one character format, so each change of size starts a new
    // entry. The line splits into its label at 12, "0 - " at 10 and "5000 (rpm)" at 12.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        sizes << it.fragment().text() + "@" + QString::number(it.fragment().charFormat().fontPointSize());
    EXPECT_EQ(sizes, QStringList({"  . RPM DO MOTOR: @12", "0 - @10", "5000 (rpm)@12"}));
    // The first fragment of the first paragraph is the page's title.
    const QTextCharFormat heading = carac->redCarac()->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(heading.foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
}

TEST_F(InformationViewsTest, CharacteristicsErrorKeepsTheViewHidden)
{
    choose(101, 1001);
    // The choice is made before the table goes, so the error comes while the page is being
    // written.
    db.ExecutaSql(&db.qry, "DROP TABLE TRADUCAO_ATUADORES");
    EXPECT_THROW(main.press("btnCaracteristicas"), TrevikError);
    auto* carac = view<TfrmCarac>("TfrmCarac");
    ASSERT_NE(carac, nullptr);
    EXPECT_FALSE(carac->isVisible());
    // The view exists though it is hidden, and it keeps the sections written before the error.
    EXPECT_TRUE(carac->redCarac()->toPlainText().contains("- MODO TESTE AJUSTES -"));
}

// ---- Wiring diagrams

class WiringViewTest : public InformationViewsTest
{
protected:
    void SetUp() override
    {
        InformationViewsTest::SetUp();
        // The missing P02 lies between two pages that exist, which lets a test pass over a gap in
        // both directions.
        choose(101, 1001); // group 31: P01, P02 (its file missing here), P10
        for (const char* page : {"P01.swf", "P10.swf"})
            addMedia(QString("00003/00031/") + page);
        main.press("btnEsquema");
        esquema = view<TfrmEsquemaEletrico>("TfrmEsquemaEletrico");
        ASSERT_NE(esquema, nullptr);
    }
    QPushButton* button(const char* name) const { return esquema->findChild<QPushButton*>(name); }
    // Two digits, previous then next, with 1 for enabled: "01" is the first of several pages, "11"
    // a middle one, "10" the last and "00" a single page or none.
    QString states() const
    {
        return QString("%1%2").arg(button("smbAnterior")->isEnabled()).arg(button("smbProximo")->isEnabled());
    }
    // Empty when the current page has no file.
    QString shown() const { return under(esquema->swfEsqEletrico()->currentFile(), folder()); }

    TfrmEsquemaEletrico* esquema = nullptr;
};

TEST_F(WiringViewTest, PagesInFileOrderWithTheMissingOneBlank)
{
    EXPECT_EQ(shown(), "00003/00031/P01.swf");
    EXPECT_EQ(states(), "01");
    button("smbProximo")->click();
    // The page is shown blank and not skipped, so page numbers stay in step with the catalogue.
    EXPECT_EQ(shown(), ""); // P02.swf is missing
    EXPECT_EQ(states(), "11");
    button("smbProximo")->click();
    EXPECT_EQ(shown(), "00003/00031/P10.swf");
    EXPECT_EQ(states(), "10");
    button("smbAnterior")->click();
    // Pages count from 0: P10 is page 2, and one step back gives 1.
    EXPECT_EQ(esquema->indiceAtual(), 1);
}

TEST_F(InformationViewsTest, DemoWiringPageWithoutAFileIsBlankInItsPlace)
{
    choose(101, 1002); // group 32: a page without a file, then abs_p01.swf
    addMedia("00003/00032/abs_p01.swf");
    main.press("btnEsquema");
    auto* esquema = view<TfrmEsquemaEletrico>("TfrmEsquemaEletrico");
    EXPECT_EQ(esquema->swfEsqEletrico()->currentFile(), "");
    // Goes straight to the second page without the buttons.
    esquema->LerSwf(1);
    EXPECT_EQ(under(esquema->swfEsqEletrico()->currentFile(), folder()), "00003/00032/abs_p01.swf");
}

TEST_F(WiringViewTest, OnePageAndNoPage)
{
    // Replaces the page list loaded by SetUp. The buttons are checked after LerSwf has shown a
    // page of the new list.
    esquema->CarregaEsquemas({"swf/00003/00031/P01.swf"});
    esquema->LerSwf(0);
    EXPECT_EQ(states(), "00");
    esquema->CarregaEsquemas({});
    // Page 0 does not exist in an empty list; the call must cope with that and leave both buttons
    // off.
    esquema->LerSwf(0);
    EXPECT_EQ(states(), "00");
}

TEST_F(WiringViewTest, ButtonsLaidOutOnEveryResize)
{
    // At this tall size the button bar lies along the bottom: 800 minus its height of 60 puts it
    // at 740, across the full 600.
    esquema->resize(600, 800);
    EXPECT_EQ(button("smbImprime")->geometry(), QRect(430, 0, 70, 52));
    EXPECT_EQ(esquema->findChild<QWidget*>("pnlBotoes")->geometry(), QRect(0, 740, 600, 60));
    // At this wide size the bar becomes a column of 62 on the left, and the print button moves
    // down inside it.
    esquema->resize(1024, 534);
    EXPECT_EQ(button("smbImprime")->geometry(), QRect(0, 375, 60, 52));
    EXPECT_EQ(esquema->findChild<QWidget*>("pnlBotoes")->geometry(), QRect(0, 0, 62, 534));
    // The drawing starts 3 pixels after the column, at 65, and keeps a margin of 3 on each side:
    // 1024 - 62 - 6 = 956 wide and 534 - 6 = 528 high.
    EXPECT_EQ(esquema->swfEsqEletrico()->geometry(), QRect(65, 3, 1024 - 62 - 6, 528));
    button("smbZoom100")->click();
    EXPECT_EQ(main.fullViewToggles, 1);
}

TEST_F(WiringViewTest, PrintedPageSavedAsPdf)
{
    // The test owns the prepared report and writes it to a file, so no printer is needed.
    const std::unique_ptr<TfrmRpt> report = esquema->preparaImpressao();
    const QString pdf = dir.filePath("print.pdf");
    ASSERT_TRUE(report->SavePdf(pdf));
    // PDF files begin with this signature. It shows the kind of file written, not what is on the
    // page.
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
}

TEST_F(InformationViewsTest, ACatalogueErrorReachesTheWindowWithItsMessage)
{
    choose(101, 1001);
    // Dropped after the choice, so that the failure belongs to the button press.
    db.ExecutaSql(&db.ibqAux, "DROP TABLE COMPONENTES");
    // Caught by hand and not with EXPECT_THROW, because the message itself is checked: it must
    // name the table.
    try {
        main.press("btnComponentes");
        // Reached only if the press returns normally. It records a failure and leaves the test.
        FAIL() << "no error";
    } catch (const TrevikError& error) {
        EXPECT_TRUE(error.message().contains("COMPONENTES")) << error.message().toStdString();
    }
}

} // namespace
} // namespace trevik::test
