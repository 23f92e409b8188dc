/*
 * Checks the rules behind the component view, from the catalogue query to what the view shows.
 * readComponents reads a group into an ordered list; selectComponent turns one entry into a photo,
 * a description and enabled buttons; detailOf and componentVideo give the paths for the detail and
 * the video. The geometry tests cover how the view is divided, which depends on the main window's
 * orientation but is measured on the view itself.
 */
#include "views/ComponentQuery.h"
#include "views/ComponentViewRules.h"

#include "ViewsCatalogue.h"

#include <gtest/gtest.h>

using namespace trevik;

namespace {

// The type is stored as text: '1' is an actuator, '2' a sensor, and '9' stands for a value that is
// neither. RELE has nulls in its remaining fields, BOBINA has a signal and nothing else, and group
// 8 must stay out of the results for group 7.
const char* const kComponents = R"SQL(
INSERT INTO COMPONENTES (ID_GRUPO_COMPONENTES, TIPO_COMPONENTE, TITULO_COMPONENTE, TEXTO_COMPONENTE,
    ARQUIVO_IMAGEM_COMPONENTE, ARQUIVO_VIDEO_COMPONENTE, TEXTO_VIDEO, ARQUIVO_SINAL_COMPONENTE,
    ARQUIVO_VERIF_COMPONENTE, TEXTO_VERIF_COMPONENTE) VALUES
    (7, '2', 'SONDA', 'texto sonda', 'sonda.swf', '', '', 'sinal.swf', 'verif.swf', 'verif texto'),
    (7, '1', 'VALVULA', 'texto valvula', 'falta.swf', 'video.swf', 'tv', '', '', ''),
    (7, '9', 'RELE', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7, '1', 'BOBINA', '', '', '', '', 'sinal_b.swf', '', ''),
    (8, '2', 'OUTRO GRUPO', '', '', '', '', '', '', '');
)SQL";

TEST(ComponentQueryTest, ReadsTheGroupActuatorsFirstEachKindByName)
{
    test::ViewsCatalogue catalogue(QString::fromUtf8(kComponents));
    // The order is by kind, then by title: BOBINA and VALVULA (actuators), SONDA (sensor), RELE
    // (other). Later tests pick entries from this list by index, so a change of order would make
    // them test the wrong component.
    const TListaComponentes list = readComponents(catalogue.db, 7);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].Titulo, "BOBINA");
    EXPECT_EQ(list[1].Titulo, "VALVULA");
    EXPECT_EQ(list[2].Titulo, "SONDA");
    EXPECT_EQ(list[3].Titulo, "RELE");
    EXPECT_EQ(list[0].Tipo, TTipoComp::Atuador);
    EXPECT_EQ(list[2].Tipo, TTipoComp::Sensor);
    EXPECT_EQ(list[3].Tipo, TTipoComp::Outros);
    EXPECT_EQ(list[2].Sinal, "sinal.swf");
    EXPECT_EQ(list[2].Imagem_Verif, "verif.swf");
    EXPECT_EQ(list[2].Texto_Verif, "verif texto");
    EXPECT_EQ(list[1].Video, "video.swf");
    EXPECT_EQ(list[1].Texto_Video, "tv");
    EXPECT_TRUE(list[3].Texto.isEmpty()); // a null reads as absent
    // An unknown group gives an empty list, not an error.
    EXPECT_TRUE(readComponents(catalogue.db, 99).isEmpty());
}

TEST(ComponentViewRulesTest, TypeKeysAndGridColumns)
{
    EXPECT_EQ(componentTypeKey(TTipoComp::Sensor), "strSensor");
    EXPECT_EQ(componentTypeKey(TTipoComp::Atuador), "strAtuador");
    EXPECT_EQ(componentTypeKey(TTipoComp::Outros), "strOutro");
    // The two columns take 670 of the 700 pixels, which leaves 30 free.
    EXPECT_EQ(componentGridColumns(700).description, 510);
    EXPECT_EQ(componentGridColumns(700).type, 160);
}

TEST(ComponentViewRulesTest, DocksByTheMainWindowsOrientation)
{
    struct Case
    {
        QSize window;
        QSize view;
        bool top;
        // The window decides the side and the view gives the size: a window taller than wide docks
        // at the top with half the view's height, 700 / 2 = 350. Otherwise the dock is on the left
        // with half the view's width, and an odd width rounds down, 801 / 2 = 400.
        int extent;
    } const cases[] = {
        {{600, 1024}, {600, 700}, true, 350},   // portrait: the top half of the view
        {{1024, 768}, {1024, 500}, false, 512}, // landscape: the left half
        {{1024, 1024}, {1024, 800}, false, 512}, // square counts as landscape
        {{1024, 768}, {801, 500}, false, 400},
    };
    for (const Case& c : cases) {
        const SplitDock dock = splitDock(c.window, c.view);
        EXPECT_EQ(dock.top, c.top) << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(dock.extent, c.extent) << c.window.width() << "x" << c.window.height();
    }
}

TEST(ComponentViewRulesTest, SplitViewAreas)
{
    // The button bar takes the bottom 60 pixels, 539 - 60 = 479, and the two areas share what is
    // above it.
    const SplitViewGeometry landscape = splitViewGeometry({1024, 768}, {1024, 539});
    EXPECT_EQ(landscape.buttonBar, QRect(0, 479, 1024, 60));
    EXPECT_EQ(landscape.docked, QRect(0, 0, 512, 479));
    EXPECT_EQ(landscape.rest, QRect(512, 0, 512, 479));
    // The docked part is half of the whole view, 800 / 2 = 400, taken before the bar is deducted.
    // The rest gets what remains above the bar: 740 - 400 = 340.
    const SplitViewGeometry portrait = splitViewGeometry({600, 1024}, {600, 800});
    EXPECT_EQ(portrait.buttonBar, QRect(0, 740, 600, 60));
    EXPECT_EQ(portrait.docked, QRect(0, 0, 600, 400));
    EXPECT_EQ(portrait.rest, QRect(0, 400, 600, 340));
}

TEST(ComponentViewRulesTest, SelectionLoadsOnlyAnExistingPhotoAndEnablesByFields)
{
    test::ViewsCatalogue catalogue(QString::fromUtf8(kComponents));
    // Only SONDA gets a file, under the component folder 00002 and the group padded to five
    // digits.
    catalogue.addMedia("00002/00007/SONDA.SWF"); // the catalogue's names match in any letter case
    const TListaComponentes list = readComponents(catalogue.db, 7);

    const ComponentSelection sonda = selectComponent(list[2], catalogue.folder(), catalogue.mediaFolder(), 7);
    ASSERT_TRUE(sonda.photo.has_value());
    // The path carries the name as stored in the catalogue, not the upper-case spelling on disk.
    EXPECT_EQ(*sonda.photo, catalogue.folder() + "swf/00002/00007/sonda.swf");
    EXPECT_EQ(sonda.description, "texto sonda");
    EXPECT_FALSE(sonda.videoEnabled);
    EXPECT_TRUE(sonda.detailEnabled);

    // The description's other buttons do not depend on the photo: the video is enabled by its
    // field even though the picture cannot be found.
    const ComponentSelection valvula = selectComponent(list[1], catalogue.folder(), catalogue.mediaFolder(), 7);
    EXPECT_FALSE(valvula.photo.has_value()); // its file is missing
    EXPECT_TRUE(valvula.videoEnabled);
    EXPECT_FALSE(valvula.detailEnabled);

    // A signal alone does not make a detail.
    const ComponentSelection bobina = selectComponent(list[0], catalogue.folder(), catalogue.mediaFolder(), 7);
    EXPECT_FALSE(bobina.photo.has_value());
    EXPECT_FALSE(bobina.detailEnabled);

    TComponente climbing = list[2];
    // Three levels up from swf/00002/00007 lies outside the media folder, and a name that leads
    // there gives no photo.
    climbing.Imagem = "../../../Database/catalogo.db";
    EXPECT_FALSE(selectComponent(climbing, catalogue.folder(), catalogue.mediaFolder(), 7).photo.has_value());
}

TEST(ComponentViewRulesTest, DetailLoadsTheCheckPictureAndTheSignalOnlyWhenThereIsOne)
{
    TComponente c;
    c.Imagem_Verif = "v.swf";
    c.Texto_Verif = "check";
    c.Sinal = "s.swf";
    // No media folder is passed here: the paths are put together from the prefix "/p/", the group
    // and the stored names, without asking whether the files exist.
    ComponentDetail d = detailOf(c, "/p/", 42);
    EXPECT_EQ(d.photo, "/p/swf/00002/00042/v.swf");
    EXPECT_EQ(d.signal, "/p/swf/00002/00042/s.swf");
    EXPECT_EQ(d.description, "check");
    c.Sinal.clear();
    // Without a signal name the path must be empty, not the bare group folder, so that a caller
    // can test it with isEmpty.
    EXPECT_TRUE(detailOf(c, "/p/", 42).signal.isEmpty());
    c.Video = "vid.swf";
    EXPECT_EQ(componentVideo(c, "/p/", 42), "/p/swf/00002/00042/vid.swf");
}

} // namespace
