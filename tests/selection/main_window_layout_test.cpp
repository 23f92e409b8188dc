/*
 * Checks the main window's geometry as a pure calculation: a MainWindowLayoutInput goes into
 * AjustaLayout() and the resulting rectangles are compared, with no window created. The expected
 * places depend on the shape of the client area: small landscape, portrait or wide. Other inputs
 * alter the result, such as the controls' current rectangles, hidden menu bars, the list on
 * display and a missing logo. Button rectangles are relative to their bar, while the panels are
 * placed in the window.
 */
#include "selection/MainWindowLayout.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

// Sets only the client size and leaves every other input at its default, so the tests built on it
// see the design values for controls whose current rectangle is not given.
MainWindowLayout layoutFor(int w, int h)
{
    MainWindowLayoutInput input;
    input.client = QSize(w, h);
    return AjustaLayout(input);
}

struct Placed
{
    const char* control;
    QRect rect;
};

void expectPlaces(const MainWindowLayout& layout, std::initializer_list<Placed> expected)
{
    for (const Placed& p : expected) {
        SCOPED_TRACE(p.control);
        // A control the layout left out is reported as such before its rectangle is compared. A
        // failed ASSERT leaves only this helper, so the calling test carries on with its remaining
        // checks.
        ASSERT_TRUE(layout.places(p.control));
        EXPECT_EQ(layout.rect(p.control), p.rect);
    }
}

TEST(MainWindowLayoutTest, Header)
{
    for (int w : {600, 1024, 1920}) {
        SCOPED_TRACE(w);
        const MainWindowLayout layout = layoutFor(w, 768);
        // The header is anchored on the right. At a width of 1024 the logo starts at 823, and the
        // recent-vehicles button covers 683 to 814, which leaves 8 pixels between them. Its top at
        // 41 clears the 40-pixel title bar, and it ends inside the 64-pixel panel.
        expectPlaces(layout, {{"pnlTopo", QRect(0, 0, w, 64)},
                              {kTitleBarPicture, QRect(0, 0, w, 40)},
                              {kLogo, QRect(w - 201, 0, 200, 64)},
                              {kTitleLabel, QRect(10, 0, w - 211, 40)},
                              {kRecentVehiclesButton, QRect(w - 201 - 8 - 132, 41, 132, 22)}});
        EXPECT_EQ(layout.titlePointSize, 18);
        const QRect recents = layout.rect(kRecentVehiclesButton);
        for (const char* other : {kTitleBarPicture, kTitleLabel, kLogo})
            EXPECT_FALSE(recents.intersects(layout.rect(other))) << other;
        EXPECT_TRUE(layout.rect("pnlTopo").contains(recents));
        const QRect search = faultSearchRect(QSize(w, 768));
        // QRect::right() is the last column inside the rectangle, so a difference of 9 leaves 8
        // free columns. At a width of 600 the button starts at 259 and the search field ends at
        // 250.
        EXPECT_EQ(search.right(), recents.left() - 9) << "the search field ends left of Recentes";
        EXPECT_GT(search.width(), 200);
        for (const char* other : {kTitleBarPicture, kLogo})
            EXPECT_FALSE(search.intersects(layout.rect(other))) << other;
    }
}

TEST(MainWindowLayoutTest, SmallLandscape1024x768)
{
    const MainWindowLayout layout = layoutFor(1024, 768);
    EXPECT_TRUE(layout.complete);
    // The panels stack without gaps: 64 for the header and 65 for the top menu put the main area
    // at 129, and the bottom bar takes the last 100, which leaves 539 for the main area.
    expectPlaces(layout, {
                             {"pnlMenuTop", QRect(0, 64, 1024, 65)},
                             {"pnlMain", QRect(0, 129, 1024, 768 - 129 - 100)},
                             {"pnlMenuBottom", QRect(0, 668, 1024, 100)},
                             {"btnDiagnostico", QRect(5, 6, 126, 89)},
                             {"btnEsquema", QRect(137, 6, 126, 91)},
                             {"btnFalhas", QRect(269, 6, 126, 91)},
                             {"btnConectores", QRect(401, 5, 126, 91)},
                             {"btnComponentes", QRect(533, 5, 134, 42)},
                             {"btnCaracteristicas", QRect(673, 5, 134, 42)},
                             {"btnVerificacoes", QRect(811, 5, 134, 42)},
                             {"btnSintomas", QRect(533, 53, 134, 42)},
                             {"btnSinais", QRect(673, 53, 134, 42)},
                             {"btnTools", QRect(811, 53, 134, 42)},
                             {"btnClose", QRect(948, 5, 72, 91)},
                         });
}

TEST(MainWindowLayoutTest, SquareWindowIsSmallLandscape)
{
    // Equal width and height count as landscape: the bar is 100 high, not the 200 of the portrait
    // form.
    const MainWindowLayout layout = layoutFor(1024, 1024);
    EXPECT_EQ(layout.rect("pnlMenuBottom"), QRect(0, 924, 1024, 100));
    EXPECT_EQ(layout.rect("btnClose"), QRect(948, 5, 72, 91));
}

TEST(MainWindowLayoutTest, SmallLandscapeKeepsTheTopsAndHeightsItDoesNotSet)
{
    MainWindowLayoutInput input;
    input.client = QSize(1024, 600);
    // These are the places that the portrait layout gives at a width of 600, as if the window had
    // just been changed from that shape.
    input.current = {{"btnDiagnostico", QRect(5, 5, 143, 91)}, {"btnClose", QRect(449, 101, 143, 91)}};
    const MainWindowLayout layout = AjustaLayout(input);
    // Left and width are set by the layout, while top 5 and height 91 are carried over from the
    // current rectangle instead of the design values 6 and 89.
    EXPECT_EQ(layout.rect("btnDiagnostico"), QRect(5, 5, 126, 91));
    // This button's top is set by the layout: the portrait value 101 would put it below the
    // 100-pixel bar.
    EXPECT_EQ(layout.rect("btnClose"), QRect(948, 5, 72, 91));
    EXPECT_EQ(layout.rect("btnEsquema"), QRect(137, 6, 126, 91)) << "design values for a control not given";
}

TEST(MainWindowLayoutTest, NarrowLandscapeScalesTheFixedPlacesToTheWidth)
{
    const char* names[] = {"btnDiagnostico", "btnEsquema",         "btnFalhas",       "btnConectores",
                           "btnComponentes", "btnCaracteristicas", "btnVerificacoes", "btnSintomas",
                           "btnSinais",      "btnTools",           "btnClose"};
    for (const QSize size : {QSize(1000, 780), QSize(800, 600), QSize(640, 480), QSize(600, 480)}) {
        SCOPED_TRACE(size.width());
        const MainWindowLayout layout = layoutFor(size.width(), size.height());
        for (const char* name : names) {
            const QRect r = layout.rect(name);
            EXPECT_GE(r.left(), 0) << name;
            // right() is inclusive, so the last column allowed is the width minus 1.
            EXPECT_LE(r.right(), size.width() - 1) << name << " lies beyond the window's edge";
            EXPECT_GE(r.width(), size.width() * 42 / 1024) << name;
            for (const char* other : names) {
                if (other != name) {
                    EXPECT_FALSE(r.intersects(layout.rect(other))) << name << " over " << other;
                }
            }
        }
    }
    // Left and right edges are scaled by 800/1024 and rounded down, and the width is their
    // difference. For btnTools 811 becomes 633 and 945 becomes 738, so it is 105 wide, where
    // scaling its width of 134 directly would give 104. Tops and heights are not scaled.
    const MainWindowLayout at800 = layoutFor(800, 600);
    EXPECT_EQ(at800.rect("btnClose"), QRect(740, 5, 56, 91));
    EXPECT_EQ(at800.rect("btnTools"), QRect(633, 53, 105, 42));
    EXPECT_EQ(at800.rect("btnDiagnostico"), QRect(3, 6, 99, 89));
}

TEST(MainWindowLayoutTest, WindowSizesStayOnTheScreen)
{
    const struct
    {
        QSize wanted;
        QSize available;
        QSize size;
        // The minimum is 600x480 but gives way to a smaller screen: with 640x450 available it
        // becomes 600x450. The wanted size is limited in each direction separately, so 600x1024 on
        // 1280x770 only loses height. An empty QSize, as in the last row, sets no limit.
        QSize minimum;
    } cases[] = {
        {{600, 1024}, {1280, 770}, {600, 770}, {600, 480}},
        {{1024, 600}, {800, 570}, {800, 570}, {600, 480}},
        {{1024, 600}, {1920, 1050}, {1024, 600}, {600, 480}},
        {{1024, 600}, {640, 450}, {640, 450}, {600, 450}},
        {{1280, 800}, {}, {1280, 800}, {600, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available.width());
        EXPECT_EQ(windowSizeOnScreen(c.wanted, c.available), c.size);
        EXPECT_EQ(minimumWindowSize(c.available), c.minimum);
    }
}

TEST(MainWindowLayoutTest, Portrait600x1024)
{
    const MainWindowLayout layout = layoutFor(600, 1024);
    // Four columns with gaps of 5 share the width: (600 - 5 * 5) / 4 gives 143 when rounded down.
    // The fourth column starts at 3 * 143 + 20 = 449, where btnClose also stands in the second
    // row.
    const int v = 143;
    expectPlaces(layout, {
                             {"pnlMenuBottom", QRect(0, 824, 600, 200)},
                             {"pnlMain", QRect(0, 129, 600, 1024 - 129 - 200)},
                             {"btnDiagnostico", QRect(5, 5, v, 91)},
                             {"btnEsquema", QRect(v + 10, 5, v, 91)},
                             {"btnFalhas", QRect(2 * v + 15, 5, v, 91)},
                             {"btnConectores", QRect(3 * v + 20, 5, v, 91)},
                             {"btnComponentes", QRect(5, 101, v, 42)},
                             {"btnCaracteristicas", QRect(5, 148, v, 42)},
                             {"btnVerificacoes", QRect(v + 10, 101, v, 42)},
                             {"btnSintomas", QRect(v + 10, 148, v, 42)},
                             {"btnSinais", QRect(2 * v + 15, 101, v, 42)},
                             {"btnTools", QRect(2 * v + 15, 148, v, 42)},
                             {"btnClose", QRect(449, 101, 143, 91)},
                         });
}

TEST(MainWindowLayoutTest, Wide1920x1080IsOneRow)
{
    const MainWindowLayout layout = layoutFor(1920, 1080);
    const char* order[] = {"btnDiagnostico", "btnEsquema",         "btnFalhas",       "btnConectores",
                           "btnComponentes", "btnCaracteristicas", "btnVerificacoes", "btnSintomas",
                           "btnSinais",      "btnTools",           "btnClose"};
    // Each button takes a step of 174, made of 169 for itself and a gap of 5. The eleventh starts
    // at 5 + 10 * 174 = 1745 and ends inside the 1920 pixels.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(layout.rect(order[i]), QRect(5 + i * 174, 6, 169, 89)) << order[i];
    EXPECT_EQ(layout.rect("btnClose").left(), 1745);
    EXPECT_EQ(layout.rect("pnlMenuBottom"), QRect(0, 980, 1920, 100));
}

TEST(MainWindowLayoutTest, BarHeightByShape)
{
    const struct
    {
        QSize size;
        // The rows sit on both sides of each limit. One pixel more height than width turns
        // 1024x1024 into portrait with a bar of 200, but a width above 1024 gives 100 even for the
        // tall 1025x2000.
        int bar;
    } cases[] = {{{1024, 768}, 100},  {{1024, 1024}, 100}, {{1024, 1025}, 200}, {{600, 1024}, 200},
                 {{1025, 2000}, 100}, {{1920, 1080}, 100}, {{800, 600}, 100}};
    for (const auto& c : cases) {
        const MainWindowLayout layout = layoutFor(c.size.width(), c.size.height());
        EXPECT_EQ(layout.rect("pnlMenuBottom").height(), c.bar) << c.size.width() << "x" << c.size.height();
    }
}

TEST(MainWindowLayoutTest, FullViewGivesTheMainAreaBothMenuBars)
{
    for (const QSize size : {QSize(1024, 768), QSize(600, 1024), QSize(1920, 1080)}) {
        MainWindowLayoutInput input;
        input.client = size;
        input.menuBarsHidden = true;
        // With the bars hidden the main area starts right under the 64-pixel header and reaches
        // the bottom, whichever bar height the shape would have used.
        EXPECT_EQ(AjustaLayout(input).rect("pnlMain"), QRect(0, 64, size.width(), size.height() - 64))
            << size.width() << "x" << size.height();
    }
}

TEST(MainWindowLayoutTest, TopBarSplitsItsWidthInThree)
{
    const struct
    {
        int w;
        // Three buttons and four gaps of 8 fill the width: (1024 - 32) / 3 gives 330, rounded
        // down, and (600 - 32) / 3 gives 189.
        int b;
    } cases[] = {{1024, 330}, {600, 189}, {1920, 629}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        const MainWindowLayout layout = layoutFor(c.w, 768);
        expectPlaces(layout, {{"smbMontadora", QRect(8, 2, c.b, 60)},
                              {"smbModelo", QRect(c.b + 16, 2, c.b, 60)},
                              {"smbSistema", QRect(2 * c.b + 24, 2, c.b, 60)}});
    }
    MainWindowLayoutInput moved;
    moved.client = QSize(1024, 768);
    // The odd tops and heights show which values are carried over. All three buttons share the top
    // of smbMontadora, here 3, so the 0 given for smbSistema is ignored. Heights stay their own:
    // 61 for smbSistema, and the design value 60 for smbModelo, which is not given. The widths of
    // 10 are replaced.
    moved.current = {{"smbMontadora", QRect(8, 3, 10, 58)}, {"smbSistema", QRect(0, 0, 10, 61)}};
    const MainWindowLayout layout = AjustaLayout(moved);
    EXPECT_EQ(layout.rect("smbModelo"), QRect(346, 3, 330, 60));
    EXPECT_EQ(layout.rect("smbSistema"), QRect(684, 3, 330, 61));
}

TEST(MainWindowLayoutTest, FocusFollowsTheListOnDisplay)
{
    const struct
    {
        TTipoLista list;
        bool systemChosen;
        // An empty name means that no control is to take the focus, which is the case once a
        // system has been chosen.
        const char* focus;
    } cases[] = {
        {TTipoLista::None, false, "smbMontadora"}, {TTipoLista::Montadora, false, "smbMontadora"},
        {TTipoLista::Modelo, false, "smbModelo"},  {TTipoLista::Sistema, false, "smbSistema"},
        {TTipoLista::Sistema, true, ""},
    };
    for (const auto& c : cases) {
        MainWindowLayoutInput input;
        input.client = QSize(1024, 768);
        input.listOnDisplay = c.list;
        input.systemChosen = c.systemChosen;
        EXPECT_EQ(AjustaLayout(input).focusControl, QString::fromLatin1(c.focus));
    }
}

TEST(MainWindowLayoutTest, MissingLogoStopsThePassAfterTheHeaderPanel)
{
    MainWindowLayoutInput input;
    input.client = QSize(1024, 768);
    input.logoLoaded = false;
    const MainWindowLayout layout = AjustaLayout(input);
    EXPECT_FALSE(layout.complete);
    EXPECT_TRUE(layout.places("pnlTopo"));
    EXPECT_TRUE(layout.places(kTitleBarPicture));
    // The pass stops at the logo, so everything placed after it is absent from the result. A
    // caller has to look at complete or places() before it relies on a rectangle.
    for (const char* skipped : {kLogo, kTitleLabel, "pnlMenuBottom", "btnClose", "smbMontadora"})
        EXPECT_FALSE(layout.places(skipped)) << skipped;
    EXPECT_TRUE(layout.focusControl.isEmpty());
}

} // namespace
} // namespace trevik
