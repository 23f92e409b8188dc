/*
 * Checks the wiring view's page list, paging buttons, zoom commands and button layout as plain
 * function results, with no widget created. Only the page list needs a catalogue with a database
 * and media folder; the other tests compare returned values with fixed tables. The tests share no
 * state, so they can run in any order.
 */
#include "views/WiringPages.h"

#include "ViewsCatalogue.h"

#include <gtest/gtest.h>

using namespace trevik;

namespace {

TEST(WiringPagesTest, OrderedByFileNameWithAMissingPageEmptyInItsPlace)
{
    // The rows go in out of name order, so the sorted result can't come from insertion order.
    test::ViewsCatalogue catalogue(
        "INSERT INTO ESQUEMA_ELETRICO VALUES (31, 'P02.swf'), (31, 'P01.swf'), (31, 'P10.swf'), (32, 'x.swf'),"
        " (33, '../../Database/catalogo.db');");
    // P02.swf gets a row but no file, so its place holds an empty string and P10 keeps index 2.
    catalogue.addMedia("00003/00031/P01.swf");
    catalogue.addMedia("00003/00031/P10.swf");
    catalogue.addMedia("00003/00032/x.swf");
    const TArrayStr pages = readWiringPages(catalogue.db, 31, catalogue.folder(), catalogue.mediaFolder());
    EXPECT_EQ(pages, TArrayStr({"swf/00003/00031/P01.swf", "", "swf/00003/00031/P10.swf"}));
    // An unknown id gives an empty list, unlike a known one whose only page is missing, which
    // gives one empty entry.
    EXPECT_TRUE(readWiringPages(catalogue.db, 99, catalogue.folder(), catalogue.mediaFolder()).isEmpty());
    // A name climbing out of the media folder is a missing page.
    EXPECT_EQ(readWiringPages(catalogue.db, 33, catalogue.folder(), catalogue.mediaFolder()), TArrayStr({""}));
}

TEST(WiringPagesTest, PagingButtons)
{
    struct Case
    {
        // The index counts from zero: with 3 pages, index 2 has a previous page but no next.
        int index, count;
        bool anterior, proximo;
    } const cases[] = {
        {0, 0, false, false}, {0, 1, false, false}, {0, 3, false, true},
        {1, 3, true, true},   {2, 3, true, false},  {0, 2, false, true}, {1, 2, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagingButtons(c.index, c.count), (PagingButtons{c.anterior, c.proximo})) << c.index << "/" << c.count;
}

TEST(WiringPagesTest, ZoomCommandsInTheirOrder)
{
    // List equality also checks order: zooming in sends the key last, zooming out sends it first.
    EXPECT_EQ(wiringZoomIn(), (QList<MovieCommand>{{MovieCommand::RelativeZoom, 80}, {MovieCommand::Key, 107}}));
    EXPECT_EQ(wiringZoomOut(), (QList<MovieCommand>{{MovieCommand::Key, 109}, {MovieCommand::RelativeZoom, 180}}));
}

TEST(WiringPagesTest, ButtonLayoutOnEveryShape)
{
    const WiringButtonLayout portrait = wiringButtonLayout({600, 800});
    EXPECT_TRUE(portrait.bottomBar);
    EXPECT_EQ(portrait.barExtent, 60);
    // Steps of 85 are a 70 wide button and a gap of 15; the next, 430 + 85, gives 515.
    const int lefts[] = {5, 90, 175, 260, 345, 430};
    // Stops the test before the loop can index past a shorter list.
    ASSERT_EQ(portrait.buttons.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(portrait.buttons[i], QRect(lefts[i], 0, 70, 52)) << i;
    EXPECT_EQ(portrait.wholePage, QRect(515, 0, 70, 52)) << "the seventh place of the same steps";

    const WiringButtonLayout landscape = wiringButtonLayout({1024, 534});
    EXPECT_FALSE(landscape.bottomBar);
    EXPECT_EQ(landscape.barExtent, 62);
    const int tops[] = {0, 75, 150, 225, 300, 375};
    ASSERT_EQ(landscape.buttons.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(landscape.buttons[i], QRect(0, tops[i], 60, 52)) << i;
    EXPECT_EQ(landscape.wholePage, QRect(0, 450, 60, 52));

    EXPECT_FALSE(wiringButtonLayout({800, 800}).bottomBar); // square is not portrait

    // Too low (the 640 x 480 window's view) or too narrow for one line: more lines, none overlapping.
    struct Crowded
    {
        QSize view;
        int barExtent;
        QSize button;
        QList<QPoint> at;
        QPoint wholePage;
    };
    // At height 251, rows 56 apart fit four buttons (168 + 52 = 220); a fifth would end at 276, so
    // it starts a second column and the bar doubles from 62 to 124. At width 300, three buttons
    // fill each line, leaving the whole page button alone on the third: 3 x 60 = 180.
    const Crowded crowded[] = {
        {{640, 251}, 124, {60, 52}, {{0, 0}, {0, 56}, {0, 112}, {0, 168}, {62, 0}, {62, 56}}, {62, 112}},
        {{300, 700}, 180, {70, 52}, {{5, 0}, {80, 0}, {155, 0}, {5, 60}, {80, 60}, {155, 60}}, {5, 120}},
    };
    for (const Crowded& c : crowded) {
        const WiringButtonLayout layout = wiringButtonLayout(c.view);
        EXPECT_EQ(layout.barExtent, c.barExtent) << c.view.width();
        QList<QRect> expected;
        for (const QPoint& p : c.at)
            expected.append(QRect(p, c.button));
        EXPECT_EQ(layout.buttons, expected) << c.view.width();
        EXPECT_EQ(layout.wholePage, QRect(c.wholePage, c.button)) << c.view.width();
    }
}

} // namespace
