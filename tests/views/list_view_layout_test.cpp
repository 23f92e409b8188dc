/*
 * Checks the arithmetic that places the parts of two kinds of view. listViewLayout gives the
 * column widths of a list and the side and size of its description; esquemaDescLayout divides a
 * view between a drawing and its text; esquemaButtonBar places a row of buttons that wraps when
 * space runs out. All sizes are whole pixels, so halves round down.
 */
#include "views/EsquemaDescLayout.h"
#include "views/ListViewLayout.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(ListViewLayout, ColumnsAndDescriptionFollowTheWindow)
{
    struct Case
    {
        const char* name;
        TTipoInfo kind;
        QSize window;
        QSize view;
        QList<int> columns;
        ListViewLayout::Dock dock;
        int extent;
    };
    using D = ListViewLayout::Dock;
    // The columns leave 30 pixels free. Only the symptoms list in landscape is narrowed to half
    // the view for the description: 1024 / 2 - 30 = 482, and for 801 it is 400 - 30 = 370. Faults
    // use the full width, 150 + 844 = 1024 - 30, although their description also docks right.
    const Case cases[] = {
        {"symptoms landscape", TTipoInfo::Sintomas, {1024, 768}, {1024, 601}, {482}, D::Right, 512},
        {"symptoms portrait", TTipoInfo::Sintomas, {768, 1024}, {768, 857}, {738}, D::Bottom, 428},
        {"faults", TTipoInfo::Falhas, {1024, 768}, {1024, 541}, {150, 844}, D::Right, 512},
        {"verifications", TTipoInfo::Verificacoes, {1280, 800}, {1280, 600}, {1250}, D::Right, 640},
        {"terminals", TTipoInfo::Sinais, {768, 1024}, {768, 801}, {180, 558}, D::Bottom, 400},
        {"square is landscape", TTipoInfo::Sintomas, {800, 800}, {801, 633}, {370}, D::Right, 400},
    };
    for (const Case& c : cases) {
        const ListViewLayout layout = listViewLayout(c.kind, c.window, c.view);
        EXPECT_EQ(layout.columnWidths, c.columns) << c.name;
        EXPECT_EQ(layout.descriptionDock, c.dock) << c.name;
        EXPECT_EQ(layout.descriptionExtent, c.extent) << c.name;
    }
}

TEST(EsquemaDescLayout, DrawingGetsTheTopInPortraitAndTheLeftHalfOtherwise)
{
    // Only the view's own size is passed, so that alone decides the orientation here, unlike the
    // list layout, which also takes the window.
    const EsquemaDescLayout portrait = esquemaDescLayout({768, 857});
    EXPECT_EQ(portrait.dock, EsquemaDescLayout::Dock::Top);
    EXPECT_EQ(portrait.extent, (857 - 64 - 64) / 2 + 64); // 428: drawing and text of equal height
    const EsquemaDescLayout landscape = esquemaDescLayout({1025, 541});
    EXPECT_EQ(landscape.dock, EsquemaDescLayout::Dock::Left);
    EXPECT_EQ(landscape.extent, 512);
    EXPECT_EQ(esquemaDescLayout({600, 600}).dock, EsquemaDescLayout::Dock::Left);
}

TEST(EsquemaDescLayout, ButtonsKeepTheirRowUntilTheyNoLongerFitThenWrapAbove)
{
    const QList<int> widths = {52, 125, 125, 125}; // full view, back, videos, signals
    struct Case
    {
        const char* name;
        int width;
        int height;
        QList<QRect> buttons;
    };
    // Buttons are placed from the right with gaps of 4: at width 512 the first starts at 512 - 4 -
    // 52 = 456 and the next at 456 - 4 - 125 = 327. At 447 the last one starts at 4, an exact fit.
    // At 400 it would start at 86 - 4 - 125 = -43, so it moves to a new row above, at 400 - 4 -
    // 125 = 271. Each row is 64 high, and the first button stays in the bottom row.
    const Case cases[] = {
        {"the design's half",
         512,
         64,
         {{456, 6, 52, 52}, {327, 6, 125, 52}, {198, 6, 125, 52}, {69, 6, 125, 52}}},
        {"exactly wide enough",
         447,
         64,
         {{391, 6, 52, 52}, {262, 6, 125, 52}, {133, 6, 125, 52}, {4, 6, 125, 52}}},
        {"signals wrap",
         400,
         128,
         {{344, 70, 52, 52}, {215, 70, 125, 52}, {86, 70, 125, 52}, {271, 6, 125, 52}}},
        {"the rest one per row above",
         200,
         192,
         {{144, 134, 52, 52}, {15, 134, 125, 52}, {71, 70, 125, 52}, {71, 6, 125, 52}}},
    };
    for (const Case& c : cases) {
        const EsquemaButtonBar bar = esquemaButtonBar(c.width, widths);
        EXPECT_EQ(bar.height, c.height) << c.name;
        EXPECT_EQ(bar.buttons, c.buttons) << c.name;
    }
}

} // namespace
} // namespace trevik
