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
    const EsquemaDescLayout portrait = esquemaDescLayout({768, 857});
    EXPECT_EQ(portrait.dock, EsquemaDescLayout::Dock::Top);
    EXPECT_EQ(portrait.extent, (857 - 64 - 64) / 2 + 64); // 428: drawing and text of equal height
    const EsquemaDescLayout landscape = esquemaDescLayout({1025, 541});
    EXPECT_EQ(landscape.dock, EsquemaDescLayout::Dock::Left);
    EXPECT_EQ(landscape.extent, 512);
    EXPECT_EQ(esquemaDescLayout({600, 600}).dock, EsquemaDescLayout::Dock::Left);
}

} // namespace
} // namespace trevik
