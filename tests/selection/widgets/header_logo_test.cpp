/*
 * Reads one path through a single HeaderLogo while the file behind it is missing, valid, replaced,
 * broken and removed, and checks the image that comes back each time. The pictures are encoded in
 * memory and written by the file helper, so the sizes alone tell one logo from the next.
 */
#include "selection/widgets/HeaderLogo.h"
#include "support/FileHelpers.h"
#include "support/WidgetTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

QByteArray png(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every pass reads the file again: a replaced, broken or removed logo shows at the next pass.
TEST(HeaderLogoTest, EachReadFollowsTheFileAsItIsNow)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    HeaderLogo logo;
    EXPECT_TRUE(logo.read(file).isNull()) << "no file yet";
    test::writeFile(file, png(QSize(200, 64)));
    EXPECT_EQ(logo.read(file).size(), QSize(200, 64));
    // A repeated read of an unchanged file must still give the picture.
    EXPECT_EQ(logo.read(file).size(), QSize(200, 64));
    test::writeFile(file, png(QSize(100, 32)));
    EXPECT_EQ(logo.read(file).size(), QSize(100, 32));
    test::writeFile(file, "not a picture");
    EXPECT_TRUE(logo.read(file).isNull());
    QFile::remove(file);
    EXPECT_TRUE(logo.read(file).isNull());
}

} // namespace
} // namespace trevik
