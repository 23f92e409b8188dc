// Drives the real program on its own X display, as a user would with the mouse and the keyboard, from the
// first window to a fault's drawing and back. Needs Xvfb, xdotool and ffmpeg (for the screen's picture).
// With TREVIK_GALLERY_DIR set it also walks the other lists and views and saves the README's pictures there.

#include "support/FileHelpers.h"
#include "support/XvfbDisplay.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <source_location>

namespace trevik {
namespace {

const QString kBin = QStringLiteral(TREVIK_BINARY_DIR "/bin/");

class ListDriveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool", "ffmpeg"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        }
        QProcess demo;
        demo.start(kBin + "trevik-catalogue", {"demo", home()});
        ASSERT_TRUE(demo.waitForFinished(120000) && demo.exitCode() == 0)
            << demo.readAllStandardError().toStdString();
        for (const char* folder : {"glyph", "png"}) {
            const QDir shipped(kBin + folder);
            for (const QString& name : shipped.entryList(QDir::Files))
                QFile::copy(shipped.filePath(name), home() + "/" + folder + "/" + name);
        }
        QDir().mkpath(dir.filePath("config"));
        test::writeFile(dir.filePath("config/settings.ini"), "[Settings]\r\nIdioma=1\r\nTipoEquip=1\r\n");
        QDir().mkpath(dir.filePath("runtime"));
        QFile::setPermissions(dir.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A display of our own.
        x = std::make_unique<test::XvfbDisplay>("1024x768x24");
        display = x->name();
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.remove("QT_QPA_PLATFORM");
        env.insert("TREVIK_CONFIG_DIR", dir.filePath("config"));
        env.insert("TREVIK_CACHE_DIR", dir.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        env.insert("TREVIK_READY_FILE", dir.filePath("ready"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home());
        program.start(kBin + "trevik", {"--home", home()});
        ASSERT_TRUE(program.waitForStarted(20000));
        ASSERT_TRUE(waitFor([&] { return QFile::exists(dir.filePath("ready")); }, 60000))
            << "the program did not start";
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
        x.reset();
    }

    QString home() const { return dir.filePath("home"); }

    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < timeoutMs)
            QThread::msleep(100);
        return done();
    }

    void xdo(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        p.setProcessEnvironment(env);
        p.start("xdotool", args);
        ASSERT_TRUE(p.waitForFinished(10000));
    }
    void click(int x, int y) { xdo({"mousemove", QString::number(x), QString::number(y), "click", "1"}); }
    void key(const QString& name) { xdo({"key", name}); }

    QImage screen()
    {
        const QString file = dir.filePath("screen.png");
        QFile::remove(file);
        QProcess p;
        p.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "x11grab", "-video_size", "1024x768",
                           "-draw_mouse", "0", "-i", display, "-frames:v", "1", file});
        p.waitForFinished(20000);
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    // The screen once it satisfies shown (the program takes its time on a busy machine).
    QImage waitForScreen(const std::function<bool(const QImage&)>& shown, int timeoutMs = 30000,
                         const std::source_location where = std::source_location::current())
    {
        // The picture that showed it: grabbing once more could catch a repaint half done.
        QImage s;
        bool seen = false;
        QElapsedTimer timer;
        timer.start();
        while (!seen && timer.elapsed() < timeoutMs) {
            s = screen();
            seen = shown(s);
            if (!seen)
                QThread::msleep(100);
        }
        EXPECT_TRUE(seen) << "the screen did not change as expected at line " << where.line();
        return s;
    }
    void saveForGallery(const QImage& picture, const char* name)
    {
        const QString gallery = qEnvironmentVariable("TREVIK_GALLERY_DIR");
        if (!gallery.isEmpty())
            picture.save(gallery + "/" + name);
    }

    // Clicks and waits until the screen has changed and settled (a list opened or closed, a view shown).
    void clickAndSettle(int x, int y)
    {
        const QImage before = screen();
        click(x, y);
        waitForScreen([&](const QImage& s) { return s != before; });
        settle();
    }
    // Waits until two pictures of the screen in a row are the same.
    void settle()
    {
        QImage now;
        waitFor([&] {
            const QImage again = screen();
            const bool settled = again == now;
            now = again;
            return settled;
        });
    }
    // The signal view's grey frame, centred on the screen, as wide as its mode makes it.
    static std::function<bool(const QImage&)> signalView(int width)
    {
        return [width](const QImage& s) {
            return s.pixelColor((1024 - width) / 2 + 2, 300) == QColor(0x80, 0x80, 0x80);
        };
    }
    // The list's heading row in its own colour.
    static bool listShown(const QImage& s) { return s.pixelColor(130, 146) == QColor(211, 220, 208); }
    // Something other than white where the drawing goes, the list covered.
    static bool drawingShown(const QImage& s)
    {
        if (listShown(s))
            return false;
        for (int y = 140; y < 600; y += 4) {
            for (int x = 10; x < 500; x += 4) {
                if (s.pixelColor(x, y) != Qt::white)
                    return true;
            }
        }
        return false;
    }

    void chooseVehicle();
    void chooseInjection();

    QTemporaryDir dir;
    std::unique_ptr<test::XvfbDisplay> x;
    QProcess program;
    QString display;
};

// Positions on the 1024 x 768 screen: the navigator buttons, then the list entries under them.
void ListDriveTest::chooseVehicle()
{
    const QPoint vehicle[] = {{173, 96}, {60, 281},  // Montadoras, VOLTARA (after MARCON, ROVENZA)
                              {511, 96}, {60, 214}}; // Modelos, ARVO 1.6 8V
    for (const QPoint& at : vehicle)
        clickAndSettle(at.x(), at.y());
}

void ListDriveTest::chooseInjection()
{
    const QPoint injection[] = {{849, 96}, {60, 281}}; // Sistemas, INJEÇÃO MPFI (after ABS, AIRBAG)
    for (const QPoint& at : injection)
        clickAndSettle(at.x(), at.y());
}

TEST_F(ListDriveTest, FromTheFirstWindowToAFaultsDrawingAndBack)
{
    chooseVehicle();
    // What a user sees once the vehicle is chosen: choosing a system opens the connectors view.
    saveForGallery(screen(), "main-window.png");
    chooseInjection();
    click(331, 718); // Falhas
    const QImage list = waitForScreen(listShown);
    saveForGallery(list, "list-faults.png");

    key("Return");
    saveForGallery(waitForScreen(drawingShown, 60000), "fault-drawing.png");

    key("Escape");
    const QImage back = waitForScreen(listShown);
    EXPECT_EQ(back.copy(0, 190, 1024, 410), list.copy(0, 190, 1024, 410)) << "the list as it was";
    EXPECT_EQ(back.pixelColor(900, 174), QColor(233, 233, 233)) << "its first row still selected";
    key("Return");
    waitForScreen(drawingShown);
    key("Escape");
    waitForScreen(listShown);

    if (qEnvironmentVariableIsEmpty("TREVIK_GALLERY_DIR"))
        return;
    click(880, 693); // Verificações
    waitForScreen(listShown);
    key("Return"); // BICOS INJETORES, three signals
    waitForScreen(drawingShown);
    click(643, 636); // Sinais
    waitForScreen(signalView(406));
    QThread::msleep(1500); // the trace's first frame
    saveForGallery(screen(), "verification-signals.png");
    click(371, 635); // Sair
    waitForScreen([](const QImage& s) { return !signalView(406)(s); });
    click(600, 741); // Sintomas
    waitForScreen(listShown);
    click(200, 204);
    QThread::msleep(300);
    saveForGallery(screen(), "list-symptoms.png");
    click(740, 741); // Sinais
    waitForScreen(listShown);
    click(200, 234); // terminal A3
    key("Return");
    waitForScreen(signalView(340));
    QThread::msleep(1500);
    saveForGallery(screen(), "signal-view.png");
    click(404, 635); // Sair
    waitForScreen([](const QImage& s) { return !signalView(340)(s); });

    // The views of the gallery, each picture taken once its movie has had time to draw.
    const struct
    {
        int x, y;
        const char* picture;
    } views[] = {{463, 718, "connectors-view.png"},      // Conectores, on its multi-adapter tab
                 {199, 718, "wiring-view.png"},          // Esquema Elétrico
                 {740, 693, "characteristics-page.png"}, // Caracteristicas
                 {600, 693, nullptr},                    // Componentes
                 {160, 264, nullptr},                    // SENSOR DE TEMPERATURA DO MOTOR
                 {684, 153, "components-view.png"},      // Imagens: its photo
                 {956, 637, nullptr},                    // Detalhe
                 {163, 153, "component-detail.png"}};    // Sinal
    for (const auto& [x, y, picture] : views) {
        clickAndSettle(x, y);
        if (!picture)
            continue;
        QThread::msleep(1500);
        settle();
        saveForGallery(screen(), picture);
    }

    // Two more vehicles chosen, then the recent ones offered by the button under the title bar.
    const struct
    {
        int x, y;
    } others[] = {
        {173, 96}, {60, 247}, {511, 96}, {60, 214}, {849, 96}, {60, 214},  // ROVENZA VESPRA 1.0
        {173, 96}, {60, 281}, {511, 96}, {60, 247}, {849, 96}, {60, 214}}; // VOLTARA ARVO 2.0
    for (const auto& [x, y] : others)
        clickAndSettle(x, y);
    clickAndSettle(749, 52); // Recentes
    saveForGallery(screen(), "recent-vehicles.png");
}

// The wiring page zoomed with its button, panned with the arrow keys and the mouse, then whole again with
// Home: the keys typed while the page or a button has the focus, as the window gets them.
TEST_F(ListDriveTest, AZoomedWiringPageIsPannedAndShownWholeAgain)
{
    chooseVehicle();
    chooseInjection();
    clickAndSettle(199, 718);            // Esquema Elétrico
    const QRect area(65, 131, 956, 534); // the movie
    const QRect below(0, 30, 700, 504);  // a part of it clear of the page number
    QThread::msleep(1500);
    settle();
    const QImage shown = screen();
    // The page number lies over the area, whose page is a window of its own: it is on screen, not under it.
    int numberInk = 0;
    for (int x = 880; x < 1021; ++x) {
        for (int y = 132; y < 150; ++y)
            numberInk += qGray(shown.pixel(x, y)) < 128;
    }
    EXPECT_GT(numberInk, 20) << "the page number is hidden under the movie";
    const QImage whole = shown.copy(area);
    const auto changedFrom = [&](const QImage& before) {
        return [&before, area](const QImage& s) { return s.copy(area) != before; };
    };

    click(30, 307); // smbZoomMais
    const QImage zoomed = waitForScreen(changedFrom(whole)).copy(area);
    key("Right");
    const QImage right = waitForScreen(changedFrom(zoomed)).copy(area);
    // The drawing moves left, as a scrolled page does: by an eighth of the area.
    EXPECT_EQ(right.copy(below), zoomed.copy(below.translated(956 / 8, 0)));

    xdo({"mousemove", "300", "400", "mousedown", "1"});
    for (int step = 1; step <= 5; ++step)
        xdo({"mousemove", QString::number(300 + 40 * step), "400"});
    xdo({"mouseup", "1"});
    settle();
    const QImage dragged = screen().copy(area);
    EXPECT_EQ(dragged.copy(below.translated(200, 0)), right.copy(below)) << "the drawing follows the mouse";

    key("Home");
    waitForScreen([&](const QImage& s) { return s.copy(area) == whole; }, 30000);
}

// The search field's results, white, over the navigator bar and the main area under the field.
bool searchResultsShown(const QImage& s)
{
    return s.pixelColor(500, 250) == Qt::white;
}

TEST_F(ListDriveTest, FindsAFaultByItsCodeAndOpensTheFaultListOnIt)
{
    key("ctrl+f");
    xdo({"type", "--delay", "60", "p01"});
    waitForScreen(searchResultsShown, 60000);
    settle();
    saveForGallery(screen(), "fault-search.png");
    xdo({"type", "--delay", "60", "71"});
    settle();
    key("Return");
    const QImage list = waitForScreen(listShown);
    EXPECT_NE(list.pixelColor(900, 174), QColor(233, 233, 233)) << "not the first fault";
    int selected = 0;
    for (int y = 174; y < 600; ++y)
        selected += list.pixelColor(900, y) == QColor(233, 233, 233);
    EXPECT_GT(selected, 0) << "the fault found is selected";
}

} // namespace
} // namespace trevik
