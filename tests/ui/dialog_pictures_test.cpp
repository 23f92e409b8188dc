#include <QImage>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// The pictures the build places beside the program, as an installed program has them.
TEST(DialogPicturesTest, ShippedPicturesLoadAtTheirSizes)
{
    const struct
    {
        const char* file;
        QSize size;
    } pictures[] = {
        {"glyph/erro_48.bmp", {48, 48}},
        {"glyph/confirma_48.bmp", {48, 48}},
        {"glyph/informa_48.bmp", {48, 48}},
        {"png/logo_quelvar_200x64.png", {200, 64}},
    };
    for (const auto& p : pictures) {
        const QImage image(QStringLiteral(TREVIK_BINARY_DIR "/bin/") + QString::fromLatin1(p.file));
        EXPECT_FALSE(image.isNull()) << p.file;
        EXPECT_EQ(image.size(), p.size) << p.file;
    }
}

} // namespace
} // namespace trevik
