/*
 * Checks the wait window, which opens without blocking, exists at most once and is closed by
 * FechaAguarde or with its owner. The tests find it among the top-level widgets and compare the 1
 * or 0 that the calls return.
 */
#include "support/WidgetTestSupport.h"
#include "ui/widgets/CustomMsg.h"

#include <QLabel>

namespace trevik {
namespace {

// Hidden top-level widgets are listed too, so null means the window is gone, not just out of
// sight.
QWidget* waitWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmAguarde"))
            return w;
    }
    return nullptr;
}

class WaitWindowTest : public testing::Test
{
protected:
    void SetUp() override { ensureApplication(); }
    // Closes what a test leaves open, such as the window the first test reopens at its end.
    void TearDown() override { FechaAguarde(); }
};

TEST_F(WaitWindowTest, OpensOnceWithoutBlockingAndClosesOnce)
{
    EXPECT_EQ(FechaAguarde(), 0) << "nothing to close yet";
    EXPECT_EQ(MostraAguarde(QStringLiteral("Lendo informações..."), QStringLiteral("Aguarde...")), 1);
    QWidget* window = waitWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Aguarde..."));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    auto* label = window->findChild<QLabel*>(QStringLiteral("lblAguarde"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(20, 20));
    // The label starts at 20, 20, so 40 extra pixels leave a margin of 20 on all sides.
    EXPECT_EQ(window->size(), label->size() + QSize(40, 40));

    EXPECT_EQ(MostraAguarde(QStringLiteral("Outro"), QStringLiteral("Outro")), 0);
    EXPECT_EQ(waitWindow(), window) << "the open one is left as it is";
    EXPECT_EQ(label->text(), QStringLiteral("Lendo informações..."));

    window->close();
    EXPECT_EQ(waitWindow(), window) << "only FechaAguarde closes it";

    EXPECT_EQ(FechaAguarde(), 1);
    EXPECT_EQ(waitWindow(), nullptr);
    EXPECT_EQ(FechaAguarde(), 0);
    EXPECT_EQ(MostraAguarde(QStringLiteral("De novo"), QString()), 1);
}

TEST_F(WaitWindowTest, ClosedWithItsOwner)
{
    auto* owner = new QWidget;
    owner->setWindowTitle(QStringLiteral("Outras opções"));
    owner->show();
    QApplication::setActiveWindow(owner);
    ASSERT_EQ(MostraAguarde(QStringLiteral("Lendo"), QString()), 1);
    ASSERT_NE(waitWindow(), nullptr);
    EXPECT_EQ(waitWindow()->windowTitle(), QStringLiteral("Outras opções"));
    delete owner;
    // Deleting the owner has already taken the window along, so nothing is left to close and the
    // result is 0.
    EXPECT_EQ(FechaAguarde(), 0);
}

} // namespace
} // namespace trevik
