#include "selection/widgets/MainWindowPictures.h"
#include "support/WidgetTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class MainWindowPicturesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

// The icons draw their pictures on demand; what a button gets must be what an icon holding all three
// pictures gives, at every size and in every mode, whichever sizes were asked for before.
TEST_F(MainWindowPicturesTest, ButtonIconsAnswerAsAnIconOfTheThreePictures)
{
    const int sizes[] = {28, 16, 24, 32, 40, 48, 64, 30};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const char* name : {"smbModelo", "btnClose"}) {
        QIcon eager;
        for (int side : {24, 32, 48})
            eager.addPixmap(MainWindowPictures::iconePicture(name, side));
        const QIcon lazy = MainWindowPictures::icone(name);
        ASSERT_FALSE(lazy.isNull()) << name;
        EXPECT_EQ(lazy.availableSizes(), eager.availableSizes()) << name;
        for (int size : sizes) {
            for (QIcon::Mode mode : modes) {
                const QSize asked(size, size);
                EXPECT_EQ(lazy.actualSize(asked, mode), eager.actualSize(asked, mode)) << name << " " << size;
                EXPECT_EQ(lazy.pixmap(asked, mode).toImage(), eager.pixmap(asked, mode).toImage())
                    << name << " " << size << " mode " << mode;
            }
        }
    }
}

TEST_F(MainWindowPicturesTest, OtherNamesHaveNoIcon)
{
    EXPECT_TRUE(MainWindowPictures::icone("btnUnknown").isNull());
    EXPECT_TRUE(MainWindowPictures::iconePicture("btnUnknown", 32).isNull());
    EXPECT_EQ(MainWindowPictures::iconePicture("btnFalhas", 32).size(), QSize(32, 32));
}

} // namespace
} // namespace trevik
