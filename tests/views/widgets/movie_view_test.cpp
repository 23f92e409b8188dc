#include "MediaWidgetTestSupport.h"
#include "TinyMovies.h"

#include "support/FileHelpers.h"
#include "support/ProcessHelpers.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace trevik;

namespace {

// Gives each test its own media folder, card and view. A skip or a failed assertion in SetUp
// returns early with m_view still null; GoogleTest then does not run the test body, so view() is
// not reached with a null pointer.
class MovieViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureMediaApplication();
        if (!test::viewerInstalled())
            GTEST_SKIP() << "the viewer module or the Flash emulator is missing: run scripts/install-ruffle.sh";
        // The media folder is static state of MovieView, so it is set for each test before the
        // view is made; otherwise it would still name the folder of an earlier test.
        MovieView::setMediaFolder(dir.path());
        QProcess swf;
        // The card comes from the program's own tool and is written into the media folder. Without
        // the exit code check a failed run would only show later, as loads that report false.
        swf.start(TREVIK_BINARY_DIR "/bin/trevik-swf", {"movie", "testcard", card});
        ASSERT_TRUE(swf.waitForFinished(60000) && swf.exitCode() == 0);
        // Loading the backend here turns a viewer that is installed but does not start into one
        // clear failure with its reason.
        ASSERT_NE(MovieBackendLoader::instance().load(), nullptr) << MovieBackendLoader::instance().error().toStdString();
        m_view = std::make_unique<MovieView>();
        m_view->resize(640, 480);
        m_view->show();
    }

    // The order of these members matters: card is initialised from dir, and m_view, declared after
    // both, is destroyed before the temporary folder is removed.
    QTemporaryDir dir;
    const QString card = dir.filePath("card.swf");
    std::unique_ptr<MovieView> m_view;
    MovieView& view() { return *m_view; }
    const QPoint centre{320, 240};
};

TEST_F(MovieViewTest, AMissingFileLeavesTheAreaBlank)
{
    // The card is shown first so that the white centre further down proves the old picture was
    // cleared; a new area may be white anyway.
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(dir.filePath("missing.swf")); }), false);
    EXPECT_TRUE(view().currentFile().isEmpty());
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(255, 255, 255)));
}

TEST_F(MovieViewTest, ACorruptMovieShowsNoPanelAndTheNextLoadWorks)
{
    test::writeFile(dir.filePath("broken.swf"), "CWS\x08\x40\0\0\0this is no zlib stream at all");
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(dir.filePath("broken.swf")); }), false);
    // The emulator's error panel would cover the area; all of it stays white instead.
    EXPECT_TRUE(test::waitUntil([&] {
        // In RGB32 the top byte of a pixel is not colour, so the mask compares red, green and blue
        // only. One pixel in 8 each way is enough to find a panel: 80 by 60 points for a 640 by
        // 480 image.
        const QImage image = view().grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); y += 8)
            for (int x = 0; x < image.width(); x += 8)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return false;
        return true;
    }, 30000));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
}

TEST_F(MovieViewTest, APathOutsideTheMediaFolderIsNotShown)
{
    QTemporaryDir other;
    // The copy is the same card that loads elsewhere in these tests, so only its place can be the
    // reason for the refusal.
    ASSERT_TRUE(QFile::copy(card, other.filePath("card.swf")));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(other.filePath("card.swf")); }), false);
    // This path begins with the media folder's own name and climbs out through "..", which a plain
    // comparison of prefixes would let pass. It works because both temporary folders are made in
    // the same parent.
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(dir.path() + "/../" + QFileInfo(other.path()).fileName() + "/card.swf"); }), false);
}

TEST_F(MovieViewTest, VariablesGoWithTheirLoadAndALaterOneReloads)
{
    const QRect textArea(110, 405, 420, 60);
    // Finds text by its darkness: one sampled pixel with a grey value below 100 is enough. QRect's
    // right and bottom are inclusive, so the scan covers x 110 to 529 and y 405 to 464.
    auto textShown = [&] {
        const QImage image = view().grab().toImage();
        for (int y = textArea.top(); y <= textArea.bottom(); y += 2)
            for (int x = textArea.left(); x <= textArea.right(); x += 2)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
    // Rules out dark pixels in this strip before the variable is set; without it the last check
    // could be met by the card itself.
    EXPECT_FALSE(textShown());
    // Set after the load went out: the movie is loaded again with it.
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().SetVariable("vTexto", "Olá"); }), true);
    EXPECT_TRUE(test::waitUntil(textShown, 30000));
}

TEST_F(MovieViewTest, AStillMovieFrozenAfterAWhileStillAnswersKeysAndZoom)
{
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
    // Long enough for the viewer to freeze the still picture.
    test::waitUntil([] { return false; }, 3000);
    // The key enlarges the card's centre square, so the point 90 pixels right of the centre turns
    // black. A frozen picture that ignored keys would leave it unchanged.
    view().SendKey(107);
    EXPECT_TRUE(test::showsColour(view(), {410, 240}, qRgb(0, 0, 0)));
    // The condition never holds, so this is a plain pause of 3 seconds, after which Zoom is tried
    // on a still picture as well.
    test::waitUntil([] { return false; }, 3000);
    // Two steps of 180 make the picture smaller: the point 60 pixels right of the centre lay
    // inside the enlarged square, which reached at least 90, and must now be white.
    view().Zoom(180);
    view().Zoom(180);
    EXPECT_TRUE(test::showsColour(view(), {380, 240}, qRgb(255, 255, 255)));
}

TEST_F(MovieViewTest, AStillMovieAtOneFramePerSecondReportsItsLoad)
{
    // The last argument is the frame rate. At 1 a frame lasts a whole second, against about 83 ms
    // at the 12 used by the other still movies, so the load report must cope with very late
    // frames.
    test::writeFile(dir.filePath("slow.swf"), test::movies::still(qRgb(255, 0, 0), 1));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(dir.filePath("slow.swf")); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(255, 0, 0)));
}

TEST_F(MovieViewTest, AReusedAreaShowsTheSecondMovieAndNotTheFirst)
{
    test::writeFile(dir.filePath("red.swf"), test::movies::still(qRgb(255, 0, 0), 12));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(dir.filePath("red.swf")); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(255, 0, 0)));
    // Every point of the area: nothing of the test card is left.
    const QImage image = view().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Each comparison adds 0 or 1, so this counts the sampled points that are not pure red, out of
    // 40 by 30 for a 640 by 480 image.
    int others = 0;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16)
            others += (image.pixel(x, y) & 0xFFFFFF) != 0xFF0000;
    EXPECT_EQ(others, 0);
}

// A closed area's page goes to the next area: that one starts blank and shows only its own movie.
TEST_F(MovieViewTest, AnAreaMadeAfterAnotherClosedShowsNothingOfTheClosedOnesMovie)
{
    test::writeFile(dir.filePath("red.swf"), test::movies::still(qRgb(255, 0, 0), 12));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(dir.filePath("red.swf")); }), true);
    // The old view must be gone before the new one is made. Assigning the new one directly would
    // construct it while the old one still held its page, and nothing would be handed on.
    m_view.reset();
    m_view = std::make_unique<MovieView>();
    m_view->resize(640, 480);
    m_view->show();
    test::waitUntil([] { return false; }, 1500); // time for the handed-on page to draw whatever it holds
    const QImage image = view().grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16)
            red += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_EQ(red, 0);
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
}

TEST_F(MovieViewTest, AKeySentRightAfterTheLoadReachesTheMovie)
{
    // The key is sent without waiting for the load. The point 90 pixels right of the centre turns
    // black only if the key was kept until the movie could take it, and readyForKeys must have
    // been emitted by then.
    bool ready = false;
    QObject::connect(&view(), &MovieView::readyForKeys, [&] { ready = true; });
    view().LoadMovie(card);
    view().SendKey(107); // keypad "+" enlarges the centre square
    EXPECT_TRUE(test::showsColour(view(), {410, 240}, qRgb(0, 0, 0)));
    EXPECT_TRUE(ready);
}

// What the user does in a zoomed area: the page is dragged, wheeled and panned up to its edges, and shown
// whole again with the movie's own zoom undone.
TEST_F(MovieViewTest, AZoomedMovieIsPannedToItsEdgesAndShownWholeAgain)
{
    bool zoomed = false;
    QObject::connect(&view(), &MovieView::zoomedChanged, [&](bool on) { zoomed = on; });
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    view().Pan(200, 0); // the whole page has nothing to pan to
    view().SendKey(107); // the movie's own zoom enlarges its centre square
    EXPECT_TRUE(test::showsColour(view(), {410, 240}, qRgb(0, 0, 0)));
    EXPECT_TRUE(test::waitUntil([&] { return zoomed; }, 30000)) << "zoomed by the movie";
    EXPECT_TRUE(view().zoomed());

    // Twice the area: the element is 1280 x 960 and the view shows the card's stage point (x + 320) / 2.
    view().Zoom(50);
    view().Pan(10000, 10000); // as far as the card's top left corner, and no further
    EXPECT_TRUE(test::showsColour(view(), {100, 100}, qRgb(255, 0, 0)));
    EXPECT_TRUE(test::showsColour(view(), {2, 2}, qRgb(255, 255, 255)));

    QWidget* page = view().findChild<QWidget*>()->focusProxy();
    ASSERT_NE(page, nullptr);
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, page->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(page, &event);
        test::waitUntil([] { return false; }, 50);
    };
    mouse(QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        mouse(QEvent::MouseMove, QPoint(300, 300) - QPoint(50, 50) * step, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {100, 100}, Qt::NoButton);
    // Dragged up and left by 200: the centre square's corner comes into view.
    EXPECT_TRUE(test::showsColour(view(), {400, 300}, qRgb(0, 0, 0)));
    EXPECT_TRUE(test::showsColour(view(), {100, 100}, qRgb(255, 255, 255)));

    for (int notch = 0; notch < 20; ++notch) {
        QWheelEvent wheel({320, 240}, page->mapToGlobal(QPoint(320, 240)), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
    }
    // Wheeled down to the bottom edge: the square's lower part is at the top of the area.
    EXPECT_TRUE(test::showsColour(view(), {400, 100}, qRgb(0, 0, 0)));
    EXPECT_TRUE(test::showsColour(view(), {400, 470}, qRgb(255, 255, 255)));

    EXPECT_EQ(test::loadAndWait(view(), [&] { view().ShowWholePage(); }), true);
    EXPECT_FALSE(view().zoomed());
    EXPECT_TRUE(test::showsColour(view(), {60, 60}, qRgb(255, 0, 0)));
    EXPECT_TRUE(test::showsColour(view(), {410, 240}, qRgb(255, 255, 255))) << "the movie's own zoom undone";
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
    EXPECT_FALSE(zoomed);
}

// Bad movies of our own: each leaves the area blank and the next load in it works.
TEST_F(MovieViewTest, ATruncatedMovieLeavesTheAreaBlank)
{
    QByteArray truncated = test::movies::still(qRgb(255, 0, 0), 12);
    truncated.truncate(30); // the header promises more than the file holds
    test::writeFile(dir.filePath("truncated.swf"), truncated);
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(dir.filePath("truncated.swf")); }), false);
    EXPECT_TRUE(view().currentFile().isEmpty());
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(255, 255, 255)));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
}

// The viewer's page processes (forked by the engine's own helpers): under load one may get no time for a while.
QList<qint64> viewerPages()
{
    QList<qint64> pages = test::descendantPids(getpid(), "QtWebEngineProcess");
    pages.removeIf([](qint64 pid) { return test::parentPid(pid) == getpid(); });
    return pages;
}

TEST_F(MovieViewTest, AMovieWhosePageGetsNoTimeForAWhileIsShownOnceItRuns)
{
    test::writeFile(dir.filePath("red.swf"), test::movies::still(qRgb(255, 0, 0), 12));
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    std::optional<bool> shown;
    QObject::connect(&view(), &MovieView::loadFinished, [&](bool s) { shown = s; });
    {
        view().LoadMovie(dir.filePath("red.swf"));
        const test::StoppedProcesses starved(viewerPages());
        // Longer than a movie may take to show its first frame while its page runs.
        test::waitUntil([&] { return shown.has_value(); }, 12000);
    }
    EXPECT_TRUE(test::waitUntil([&] { return shown.has_value(); }));
    EXPECT_EQ(shown, true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(255, 0, 0)));
}

TEST_F(MovieViewTest, AMovieWhosePageStopsForGoodIsNotShownAndTheNextLoadWorks)
{
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    {
        const test::StoppedProcesses hung(viewerPages());
        EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), false);
        EXPECT_TRUE(view().currentFile().isEmpty());
    }
    EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
    EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
}

TEST_F(MovieViewTest, ARunawayMovieIsStoppedAndTheNextLoadWorks)
{
    const struct
    {
        const char* name;
        QByteArray movie;
    } cases[] = {{"endless.swf", test::movies::endlessScript()}, {"greedy.swf", test::movies::endlessAllocation()}};
    // Both movies run in the same view, so the second one also shows that the area recovered fully
    // from the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(dir.filePath(c.name), c.movie);
        // Its first frame may be drawn before its script runs away; then the area goes blank.
        EXPECT_TRUE(test::loadAndWait(view(), [&] { view().LoadMovie(dir.filePath(c.name)); }).has_value());
        // The load may have reported true or false, and the check above only asks that it reported
        // at all. The lasting sign of a stopped movie is that the view no longer names a current
        // file.
        EXPECT_TRUE(test::waitUntil([&] { return view().currentFile().isEmpty(); }));
        EXPECT_TRUE(test::showsColour(view(), centre, qRgb(255, 255, 255)));
        EXPECT_EQ(test::loadAndWait(view(), [&] { view().LoadMovie(card); }), true);
        EXPECT_TRUE(test::showsColour(view(), centre, qRgb(0, 0, 0)));
    }
}

// Making a MovieView, without showing it or loading anything, must be what starts the engine. This
// can only be seen in a process where the loader has not been tried yet; after a fixture test that
// got as far as loading the backend, the test skips itself.
TEST(MovieViewEngineTest, TheWebEngineStartsWithTheFirstMovieArea)
{
    test::ensureMediaApplication();
    if (!test::viewerInstalled())
        GTEST_SKIP() << "the viewer module or the Flash emulator is missing: run scripts/install-ruffle.sh";
    if (MovieBackendLoader::instance().attempted())
        GTEST_SKIP() << "an earlier test of this run started the viewer";
    // Only descendants of this process are counted, so the engine of another program or of a
    // parallel test run does not disturb the result.
    const auto engineProcesses = [] { return test::descendantsNamed(getpid(), "QtWebEngineProcess"); };
    EXPECT_EQ(engineProcesses(), 0);
    MovieView view;
    EXPECT_TRUE(test::waitUntil([&] { return engineProcesses() > 0; }));
}

// Points the loader at a folder that does not exist before the view is made. The view must then
// report each load as false instead of leaving the caller waiting, and show its notice.
TEST(MovieViewWithoutModuleTest, ShowsANoticeAndStaysBlank)
{
    test::ensureMediaApplication();
    MovieBackendLoader::instance().setViewerFolder("/nonexistent/viewer");
    MovieView view;
    view.resize(200, 100);
    view.show();
    EXPECT_EQ(MovieBackendLoader::instance().load(), nullptr);
    EXPECT_FALSE(MovieBackendLoader::instance().error().isEmpty());
    EXPECT_EQ(test::loadAndWait(view, [&] { view.LoadMovie("/anything.swf"); }), false);
    auto* notice = view.findChild<QLabel*>("lblViewerUnavailable");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QString::fromUtf8("Visualizador indisponível")) << "from the table, in Portuguese";
    view.Zoom(80);
    view.SendKey(107); // nothing to receive them, and nothing breaks
    EXPECT_EQ(test::loadAndWait(view, [&] { view.LoadMovie("/anything.swf"); }), false);
}

} // namespace
