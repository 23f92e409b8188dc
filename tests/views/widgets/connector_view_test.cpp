/*
 * Checks which tabs the connectors view shows for a choice of model and system, which pictures
 * they plan, and how the picture areas share one movie. The parameterised test compares the outer
 * tabs first, then the inner tabs of whichever adapter page is visible, then the location and the
 * current page. Most checks read planned files, which need no picture on disk. The remaining tests
 * cover ampersands in captions, the movie's passage from tab to tab, and the state left behind
 * when a catalogue table is missing.
 */
#include "InformationViewsFixture.h"

#include "app/TrevikError.h"
#include "support/NamedCase.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/TfrmConectores.h"

namespace trevik::test {
namespace {

// One choice and what the view must show for it. Entry i of innerFiles is the picture of entry i
// of innerTabs, so the two lists have the same length.
struct ConnectorCase
{
    const char* name;
    int modelo, sistema;
    QStringList outerTabs;  // visible, in order
    QStringList innerTabs;  // visible captions of the page shown first
    QStringList innerFiles; // their pictures, under swf/
    // Empty when no location picture is planned.
    const char* location;
    // Object name of the current outer page, or empty when that page is hidden.
    const char* active;
};

class ConnectorViewTest : public InformationViewsTest, public ::testing::WithParamInterface<ConnectorCase>
{
};

// Hidden pages still count in count(), so a place in this list can differ from the tab's index:
// with "Adaptadores" hidden, "Localização" is second here but has index 2.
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
    // Picks the inner tabs to compare. When neither adapter page is visible the adapter side is
    // taken, and its list of visible tabs must be empty.
    const bool ma = conectores->tapConectores()->pageVisible(conectores->findChild<QWidget*>("tabMA"));
    PageTabs* inner = ma ? conectores->tapMA() : conectores->tapAdap();
    const auto& areas = ma ? conectores->multiAdapterAreas() : conectores->adapterAreas();
    EXPECT_EQ(visibleTabs(inner), c.innerTabs);
    QStringList files;
    // Goes by the expected captions, so area i must belong to the i-th visible inner tab.
    for (int i = 0; i < c.innerTabs.size(); ++i)
        files << under(areas[i]->plannedFile(), folder());
    EXPECT_EQ(files, c.innerFiles);
    EXPECT_EQ(under(conectores->locationArea()->plannedFile(), folder()), c.location);
    QWidget* current = conectores->tapConectores()->currentWidget();
    // A current page can exist while its tab is hidden, so its name counts only if it is visible.
    EXPECT_EQ(conectores->tapConectores()->pageVisible(current) ? current->objectName() : QString(), c.active);
    if (!c.innerTabs.isEmpty()) {
        EXPECT_EQ(inner->currentIndex(), 0);
    }
}

// System 1001 plans the same location picture for models 101 and 102, though only 101 gets adapter
// tabs. The case with four programmings fills four inner tabs and has no location.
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
    test::CaseName());

// Qt reads a single ampersand in a tab caption as a shortcut mark, so it must be doubled to be
// seen. The rule also holds when the page's window title changes later.
TEST(PageTabsTest, ACatalogueCaptionShowsItsAmpersand)
{
    // Qt widgets need the application object to exist before the first one is built.
    ensureMediaApplication();
    PageTabs tabs;
    auto* page = new QWidget;
    tabs.addPage(page, "A&B");
    EXPECT_EQ(tabs.tabText(0), "A&&B");
    page->setWindowTitle("C&D 2");
    EXPECT_EQ(tabs.tabText(0), "C&&D 2");
}

TEST_F(InformationViewsTest, ConnectorTabsShareOneMovieLentToTheTabOnScreen)
{
    choose(101, 1001);
    main.press("btnConectores");
    auto* conectores = view<TfrmConectores>("TfrmConectores");
    // The same pointer is expected in each later tab, which proves that the movie is moved and not
    // made again.
    MovieView* movie = conectores->multiAdapterAreas()[0]->movie();
    ASSERT_NE(movie, nullptr); // on screen
    EXPECT_EQ(conectores->multiAdapterAreas()[1]->movie(), nullptr);
    EXPECT_EQ(conectores->locationArea()->movie(), nullptr);

    conectores->tapMA()->setCurrentIndex(1);
    EXPECT_EQ(conectores->multiAdapterAreas()[1]->movie(), movie);
    EXPECT_EQ(conectores->multiAdapterAreas()[0]->movie(), nullptr);
    // The movie's object name follows the area that holds it, here the second one.
    EXPECT_EQ(movie->objectName(), "swfma2Movie");
    EXPECT_EQ(under(movie->currentFile(), folder()), "");  // the demo's pictures are not written here
    // Added before the tab is shown, so that the movie finds the file when the location area
    // receives it.
    addMedia("00001/00011/local_mpfi.swf");
    // Index 2, because the hidden adapters tab still occupies index 1.
    conectores->tapConectores()->setCurrentIndex(2);
    EXPECT_EQ(conectores->locationArea()->movie(), movie);
    EXPECT_EQ(under(movie->currentFile(), folder()), "00001/00011/local_mpfi.swf");
    EXPECT_EQ(conectores->findChildren<MovieView*>().size(), 1);
    conectores->tapConectores()->setCurrentIndex(0);
    // The inner tabs kept their second page current, so the movie returns there and not to the
    // first area.
    EXPECT_EQ(conectores->multiAdapterAreas()[1]->movie(), movie);
}

// A catalogue error stops MontaForm: what it decided before is shown, the parts it did not reach stay as
// designed (visible, without pictures).
TEST_F(InformationViewsTest, ACatalogueErrorLeavesTheTabsItDidNotReachAsDesigned)
{
    const struct
    {
        const char* missingTable;
        QStringList outerTabs;
        QStringList multiAdapterTabs;
        QStringList multiAdapterFiles;
    } cases[] = {
        {"PROGRAMACAO_MODELO_SISTEMA",
         {"Multi Adaptadores", "Adaptadores", "Localização", "Conectores"},
         {"MA1", "MA2", "MA3"},
         {"", "", ""}},
        {"CARACTERISTICAS",
         {"Multi Adaptadores", "Localização", "Conectores"},
         {"MA can3 ALTA VELOCIDADE", "MA CAN4 BAIXA VELOCIDADE"},
         {"00008/MA_CAN3.SWF", "00008/MA_CAN4.SWF"}},
    };
    choose(101, 1001); // two programmings, a location and a connectors picture
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missingTable);
        const QString table = QString::fromLatin1(c.missingTable);
        // Renamed and not dropped, so that the table can be put back and the next case starts from
        // a whole catalogue.
        db.ExecutaSql(&db.ibqAux, QStringLiteral("ALTER TABLE %1 RENAME TO HIDDEN").arg(table));
        // A non-fatal check: even if nothing is thrown, the next line still restores the table.
        EXPECT_THROW(main.press("btnConectores"), TrevikError);
        db.ExecutaSql(&db.ibqAux, QStringLiteral("ALTER TABLE HIDDEN RENAME TO %1").arg(table));
        auto* conectores = view<TfrmConectores>("TfrmConectores");
        ASSERT_NE(conectores, nullptr);
        EXPECT_EQ(visibleTabs(conectores->tapConectores()), c.outerTabs);
        EXPECT_EQ(conectores->tapConectores()->currentWidget()->objectName(), "tabMA");
        EXPECT_EQ(visibleTabs(conectores->tapMA()), c.multiAdapterTabs);
        QStringList files;
        for (int i = 0; i < c.multiAdapterTabs.size(); ++i)
            files << under(conectores->multiAdapterAreas()[i]->plannedFile(), folder());
        EXPECT_EQ(files, c.multiAdapterFiles);
        // Only the first case leaves the adapters page untouched; there its inner tabs keep their
        // designed captions.
        if (c.outerTabs.contains("Adaptadores"))
            EXPECT_EQ(visibleTabs(conectores->tapAdap()), QStringList({"Adap1", "Adap2", "Adap3"}));
        // The choice has both pictures, so empty plans show that neither case got as far as these
        // areas.
        EXPECT_EQ(conectores->locationArea()->plannedFile(), "");
        EXPECT_EQ(conectores->conectores()->plannedFile(), "");
    }
}

} // namespace
} // namespace trevik::test
