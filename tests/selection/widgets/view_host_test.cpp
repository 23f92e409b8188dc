/*
 * Shows plain widgets through a ViewHost on a bare panel and checks which of them are visible,
 * registered, placed or deleted. A main view fills the panel and gives way to the next one, while
 * overlays lie above it with their own rectangles. Released views are deleted later, so the tests
 * call settle() before they look at a QPointer or at what is left.
 */
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "support/WidgetTestSupport.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class ViewHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override
    {
        pnlMain.resize(800, 500);
        pnlMain.show();
    }

    // The views released so far are really gone once control is back in the loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The optional counter tells how often the host really built a widget; it must outlive the
    // factory's calls.
    static ViewHost::Factory plain(int* created = nullptr)
    {
        return [created](QWidget* parent) {
            if (created)
                ++*created;
            return new QWidget(parent);
        };
    }

    QWidget pnlMain;
    // Declared after the panel it points to, so it is destroyed first.
    ViewHost host{&pnlMain};
};

TEST_F(ViewHostTest, AViewFillsTheMainAreaAndTheNextOneReplacesIt)
{
    QPointer<QWidget> list = host.show("TfrmListas", plain());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->parentWidget(), &pnlMain);
    EXPECT_EQ(list->geometry(), pnlMain.rect());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->objectName(), "TfrmListas");

    QPointer<QWidget> carac = host.show("TfrmCarac", plain());
    settle();
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(host.view("TfrmListas"), nullptr);
    EXPECT_EQ(host.view("TfrmCarac"), carac.data());

    pnlMain.resize(1000, 300);
    // Resizing the panel is followed by this explicit call, after which the view must fill the new
    // rectangle.
    host.fitMainView();
    EXPECT_EQ(carac->geometry(), QRect(0, 0, 1000, 300));
}

TEST_F(ViewHostTest, OverlaysLieOverTheViewAndGoFirst)
{
    QPointer<QWidget> list = host.show("TfrmListas", plain());
    QPointer<QWidget> detail =
        host.layOver(view_names::kDiagramDescription, plain(), QRect(10, 20, 300, 200));
    QPointer<QWidget> component = host.layOver(view_names::kComponentDetail, plain(), QRect(0, 0, 50, 50));
    EXPECT_EQ(detail->geometry(), QRect(10, 20, 300, 200));
    EXPECT_TRUE(list->isVisible()) << "the view under an overlay stays";

    // Takes away the description overlay alone; the component overlay and the main view stay until
    // FechaTelas().
    host.VoltaPnlInfo1();
    settle();
    EXPECT_TRUE(detail.isNull());
    EXPECT_FALSE(component.isNull());
    EXPECT_FALSE(list.isNull());

    host.FechaTelas();
    settle();
    EXPECT_TRUE(component.isNull());
    EXPECT_TRUE(list.isNull());
    host.FechaTelas(); // nothing open: nothing happens
    host.VoltaPnlInfo1();
}

TEST_F(ViewHostTest, AViewIsBuiltAgainAfterItWasReleased)
{
    int created = 0;
    host.show("TfrmConectores", plain(&created));
    host.show("TfrmConectores", plain(&created));
    settle();
    EXPECT_EQ(created, 2) << "each option shows a view built from the current selection";
    EXPECT_NE(host.view("TfrmConectores"), nullptr);
}

} // namespace
} // namespace trevik
