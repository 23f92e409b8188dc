// trevik-media snapshot over movies made by trevik-swf, drawn offscreen by the real viewer.
#include "support/FileHelpers.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Ends in a slash, as file names are appended to it directly.
const QString bin = QStringLiteral(TREVIK_BINARY_DIR "/bin/");

// Runs a tool without a screen and returns its exit code, or -1 after a timeout or a crash; the
// tool's error output goes straight to the test's log.
int run(const QString& program, const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(bin + program, args);
    // The web engine's first start on a loaded machine can take a while.
    if (!process.waitForFinished(180000)) {
        // Waits for the end after the kill, so that the QProcess is not destroyed with its child
        // still running.
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class MediaSnapshotTest : public ::testing::Test
{
protected:
    // Skipping here also keeps the test's body from running, so the tests below can count on the
    // viewer and on a finished card.
    void SetUp() override
    {
        if (!QFileInfo::exists(bin + "viewer/ruffle/ruffle.js"))
            GTEST_SKIP() << "the Flash emulator is not installed: run scripts/install-ruffle.sh";
        if (!QFileInfo::exists(bin + "viewer/libtrevik_webviewer.so"))
            GTEST_SKIP() << "the viewer module was not built (QtWebEngine missing)";
        ASSERT_EQ(run("trevik-swf", {"movie", "testcard", card}), 0);
    }

    // Snapshot of movie at 640 x 480; a null image when the tool failed.
    QImage snapshot(const QString& movie, QStringList options = {})
    {
        const QString png = dir.filePath("shot.png");
        // Removes the last picture, so that an old one cannot be taken for the result of this
        // call.
        QFile::remove(png);
        if (run("trevik-media", QStringList{"snapshot", movie, png, "--size", "640x480"} + options) != 0)
            return {};
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }

    // Has to stand before card: members are initialised in the order of their declaration, and
    // card's path is built from this folder.
    QTemporaryDir dir;
    const QString card = dir.filePath("card.swf");
};

// Allows each channel to be less than 40 away, enough for small shifts from drawing or video
// coding, while the pure colours compared here differ by 255 in at least one channel.
bool near(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) < 40 && std::abs(qGreen(pixel) - expected.green()) < 40 &&
           std::abs(qBlue(pixel) - expected.blue()) < 40;
}

// Counts pixels with a grey value under 100. The edges are inclusive because QRect's bottom() and
// right() are the last row and column inside it. The area must lie within the image. Pure blue has
// a grey value of only 39 and would count as dark, so keep the card's blue corner out of the area.
int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

TEST_F(MediaSnapshotTest, DrawsTheTestCardsColoursInTheirPlaces)
{
    const QImage image = snapshot(card);
    ASSERT_FALSE(image.isNull());
    // The points below mean something only at this size.
    ASSERT_EQ(image.size(), QSize(640, 480));
    const struct
    {
        QPoint at;
        QColor colour;
    } spots[] = {
        {{60, 60}, Qt::red},    {{580, 60}, Qt::green}, {{60, 420}, Qt::blue}, {{580, 420}, Qt::yellow},
        {{320, 240}, Qt::black}, {{150, 240}, Qt::white}, {{320, 120}, Qt::white},
    };
    for (const auto& spot : spots)
        EXPECT_TRUE(near(image.pixel(spot.at), spot.colour))
            << spot.at.x() << "," << spot.at.y() << " is " << std::hex << image.pixel(spot.at);
}

TEST_F(MediaSnapshotTest, AVariableSetAfterTheLoadIsPrinted)
{
    // Covers x 110 to 529 and y 405 to 464, between the blue and yellow spots checked in the test
    // above.
    const QRect textArea(110, 405, 420, 60);
    const QImage without = snapshot(card);
    const QImage with = snapshot(card, {"--var", "vTexto=Ação ÉÍ"});
    ASSERT_FALSE(without.isNull());
    ASSERT_FALSE(with.isNull());
    // Nothing dark may be here without the variable, so the dark pixels of the second picture can
    // only come from its text.
    EXPECT_EQ(darkPixels(without, textArea), 0);
    EXPECT_GT(darkPixels(with, textArea), 300);
}

// The card's black square is 160 pixels wide in the centre: a point 90 pixels right of the centre
// turns black when the drawing grows by at least 1.125, one 60 pixels right turns white when it
// shrinks below 0.75.
TEST_F(MediaSnapshotTest, ZoomAndKeysScaleTheDrawing)
{
    // The options are given in this order, each case to a new process, so no zoom carries over.
    // The points lie 410 - 320 = 90 and 380 - 320 = 60 pixels from the centre, the square's edge
    // 80. Zoom values run against the scale: 80 enlarges the square past 90, 180 shrinks it to
    // less than 60.
    const struct
    {
        QStringList options;
        QPoint at;
        QColor colour;
    } cases[] = {
        {{}, {410, 240}, Qt::white},
        {{}, {380, 240}, Qt::black},
        {{"--zoom", "80"}, {410, 240}, Qt::black},
        {{"--zoom", "180"}, {380, 240}, Qt::white},
        {{"--zoom", "180"}, {320, 240}, Qt::black},
        {{"--key", "107"}, {410, 240}, Qt::black},                  // keypad "+": the movie zooms in
        {{"--key", "107", "--key", "109"}, {410, 240}, Qt::white},  // and "-" back out
        {{"--key", "109"}, {380, 240}, Qt::black},                  // 0.8 still covers 60 pixels
        {{"--key", "107", "--key", "107", "--key", "97"}, {410, 240}, Qt::white}, // keypad "1" resets
        // Zoomed far in, the view is capped at a size that still draws: never a blank area.
        {{"--zoom", "10", "--zoom", "10", "--zoom", "10"}, {100, 100}, Qt::black},
    };
    for (const auto& c : cases) {
        const QImage image = snapshot(card, c.options);
        ASSERT_FALSE(image.isNull()) << c.options.join(' ').toStdString();
        EXPECT_TRUE(near(image.pixel(c.at), c.colour))
            << c.options.join(' ').toStdString() << " at " << c.at.x() << ": " << std::hex << image.pixel(c.at);
    }
}

TEST_F(MediaSnapshotTest, ShowsPicturesByTheirContent)
{
    // Has the same 4:3 shape as the snapshot; only the centre pixel is looked at later.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    // Named .swf on purpose: the content decides.
    ASSERT_TRUE(picture.save(dir.filePath("blue.swf"), "PNG"));
    trevik::test::writeFile(dir.filePath("green.svg"),
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                    "<rect width=\"40\" height=\"30\" fill=\"#00ff00\"/></svg>");
    // A list that can grow, because the video joins it only when ffmpeg managed to make one.
    std::vector<std::pair<QString, QColor>> cases = {{"blue.swf", Qt::blue}, {"green.svg", Qt::green}};
    // A WebM video, when ffmpeg is there to make one.
    QProcess ffmpeg;
    // The format is named outright, since ffmpeg would otherwise choose the container by the
    // ending .swf.
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "color=c=red:s=64x48:d=2", "-c:v", "libvpx",
                            "-f", "webm", dir.filePath("red.swf")});
    // False as well when ffmpeg is not installed or lacks the encoder: the other two cases are
    // then still tested.
    if (ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0)
        cases.emplace_back("red.swf", Qt::red);
    for (const auto& [name, colour] : cases) {
        const QImage image = snapshot(dir.filePath(name));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_TRUE(near(image.pixel(320, 240), colour)) << name.toStdString();
    }
}

TEST_F(MediaSnapshotTest, BadFilesAreRefused)
{
    const QByteArray movie = trevik::test::readFile(card);
    trevik::test::writeFile(dir.filePath("empty.swf"), "");
    // Half of a real movie: it starts like a good one, but its data ends too early.
    trevik::test::writeFile(dir.filePath("cut.swf"), movie.left(movie.size() / 2));
    trevik::test::writeFile(dir.filePath("text.swf"), "not a movie at all");
    trevik::test::writeFile(dir.filePath("broken.swf"), "CWS\x08\x40\0\0\0this is no zlib stream at all");
    // Exit code 1 stands for a file that was refused, 2 further down for a wrong command line.
    for (const char* name : {"missing.swf", "empty.swf", "cut.swf", "text.swf", "broken.swf"})
        EXPECT_EQ(run("trevik-media", {"snapshot", dir.filePath(name), dir.filePath("out.png")}), 1) << name;
    // All five runs share this target, so one look after the loop covers them all.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.png")));
    EXPECT_EQ(run("trevik-media", {"snapshot"}), 2);
    // The card itself is good, which leaves the size as the only thing to object to.
    EXPECT_EQ(run("trevik-media", {"snapshot", card, dir.filePath("out.png"), "--size", "big"}), 2);
}

} // namespace
