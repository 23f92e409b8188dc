/*
 * Opens the repair views in the real main window at several window sizes and checks that no shown
 * button is cut off or covered by a sibling. SetUp starts the window on the demo catalogue and
 * registers the option handlers with it. The test picks a vehicle and system, then for each size
 * resizes the window, opens the views one after the other and measures the buttons. A failure text
 * names view, size and button.
 */
#include "MediaWidgetTestSupport.h"
#include "selection/widgets/ViewNames.h"
#include "support/MainWindowFixture.h"
#include "views/widgets/InformationViewOptions.h"
#include "views/widgets/ListOptions.h"

#include <QAbstractButton>
#include <QPushButton>
#include <functional>

namespace trevik::test {
namespace {

// The real main window on the demo catalogue with every repair screen's option registered.
class ButtonsAtEverySizeTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // Runs before the base fixture's set-up, because ensureMediaApplication sets the viewer
        // folder only when its own makeApplication call returns true.
        ensureMediaApplication();
        MainWindowTest::SetUp();
        // On a failed start ASSERT leaves SetUp here, before window is dereferenced below.
        ASSERT_TRUE(startOnTheDemoCatalogue());
        const ScreenContext context{{paths, settings, db, port, prompts}, *window};
        const OptionSink sink = [this](const QString& b, std::function<void()> h) {
            window->setOptionHandler(b, h);
        };
        registerListOptions(context, sink);
        registerInformationViewOptions(context, sink);
    }

    void press(const char* option) { control(option)->click(); }
    // Presses a push button of the view on top (the detail opens over its list).
    void pressInView(const QString& view, const char* button)
    {
        // The ASSERTs end just this helper; the caller then goes on with whatever view is on top.
        QWidget* shown = window->views().view(view);
        ASSERT_NE(shown, nullptr) << view.toStdString();
        auto* b = shown->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    // Every shown button: inside its parent and the window, clear of every shown sibling button.
    void expectNoButtonCutOrCovered(const std::string& where) const
    {
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        int checked = 0;
        for (const QAbstractButton* b : buttons) {
            // isVisible is also false under a hidden parent, which leaves out the buttons of
            // hidden views. A button that is a window of its own has no parent area to fit into.
            if (!b->isVisible() || b->isWindow())
                continue;
            ++checked;
            const std::string name = where + " " + b->objectName().toStdString();
            EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry())) << name;
            // A button can fit its parent while the parent itself reaches past the window, so its
            // place is measured again in window coordinates.
            const QRect inWindow(b->mapTo(window.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(window->rect().contains(inWindow)) << name;
            for (const QObject* other : b->parentWidget()->children()) {
                // Geometries share coordinates only among children of one parent, so siblings are
                // compared. Touching is allowed: a button over x 0 to 69 and one starting at 70
                // share no pixel.
                const auto* sibling = qobject_cast<const QAbstractButton*>(other);
                if (sibling && sibling != b && sibling->isVisible())
                    EXPECT_FALSE(b->geometry().intersects(sibling->geometry()))
                        << name << " overlaps " << sibling->objectName().toStdString();
            }
        }
        // Without this, a view that shows no button at all would pass.
        EXPECT_GT(checked, 0) << where;
    }
};

TEST_F(ButtonsAtEverySizeTest, NoButtonOfAnyViewIsCutOrOverlappedAtAnySize)
{
    pick("smbMontadora", "VOLTARA");
    pick("smbModelo", "ARVO 1.6");
    pick("smbSistema", QString::fromUtf8("INJEÇÃO MPFI"));
    struct View
    {
        const char* name;
        std::function<void()> open;
    };
    // The detail entries press their list's option first, because the detail is opened by a button
    // in that list.
    const View views[] = {
        {"wiring", [&] { press("btnEsquema"); }},
        {"faults", [&] { press("btnFalhas"); }},
        {"fault detail",
         [&] {
             press("btnFalhas");
             pressInView(view_names::kList, "smbDetalhar");
         }},
        {"symptoms", [&] { press("btnSintomas"); }},
        {"verifications", [&] { press("btnVerificacoes"); }},
        {"verification detail",
         [&] {
             press("btnVerificacoes");
             pressInView(view_names::kList, "smbDetalhar");
         }},
        {"terminals", [&] { press("btnSinais"); }},
        {"components", [&] { press("btnComponentes"); }},
        {"component detail",
         [&] {
             press("btnComponentes");
             pressInView(view_names::kComponents, "smbDetalhes");
         }},
        {"connectors", [&] { press("btnConectores"); }},
        {"characteristics", [&] { press("btnCaracteristicas"); }},
    };
    // Both wide and tall shapes are needed: the wiring view, for one, puts its button bar at the
    // left in a wide area and at the bottom in a tall one.
    const QSize sizes[] = {{1024, 768}, {1280, 800}, {800, 600}, {640, 480}, {768, 1024}};
    for (const QSize& size : sizes) {
        window->resize(size);
        waitForWidth(size.width());
        for (const View& v : views) {
            v.open();
            // Lets pending layout and show events run before anything is measured.
            QApplication::processEvents();
            expectNoButtonCutOrCovered(std::string(v.name) + " at " + std::to_string(size.width()) + "x" +
                                       std::to_string(size.height()));
        }
    }
}

} // namespace
} // namespace trevik::test
