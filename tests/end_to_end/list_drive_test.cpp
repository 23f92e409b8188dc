// Drives the real program on its own X display, as a user would with the mouse and the keyboard, from the
// first window to a fault's drawing and back. Needs Xvfb, xdotool and ffmpeg (for the screen's picture).
// With TREVIK_GALLERY_DIR set it also walks the other lists and saves the README's pictures there.

#include "support/FileHelpers.h"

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

        // A display of our own; Xvfb writes its number once it listens.
        x.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        ASSERT_TRUE(x.waitForStarted(10000));
        QElapsedTimer timer;
        timer.start();
        while (!x.canReadLine() && timer.elapsed() < 20000)
            x.waitForReadyRead(200);
        display = ":" + QString::fromLatin1(x.readLine()).trimmed();
        ASSERT_NE(display, ":");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.remove("QT_QPA_PLATFORM");
        env.insert("TREVIK_CONFIG_DIR", dir.filePath("config"));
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
        for (QProcess* p : {&program, &x}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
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
        QThread::msleep(400); // the program's turn to handle the input and repaint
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
    void saveForGallery(const QImage& picture, const char* name)
    {
        const QString gallery = qEnvironmentVariable("TREVIK_GALLERY_DIR");
        if (!gallery.isEmpty())
            picture.save(gallery + "/" + name);
    }

    // The list's heading row in its own colour.
    static bool listShown(const QImage& s) { return s.pixelColor(60, 146) == QColor(211, 220, 208); }
    // Something other than white where the fault's drawing goes.
    static bool drawingShown(const QImage& s)
    {
        for (int y = 140; y < 600; y += 4) {
            for (int x = 10; x < 500; x += 4) {
                if (s.pixelColor(x, y) != Qt::white)
                    return true;
            }
        }
        return false;
    }

    QTemporaryDir dir;
    QProcess x;
    QProcess program;
    QString display;
};

TEST_F(ListDriveTest, FromTheFirstWindowToAFaultsDrawingAndBack)
{
    // Positions on the 1024 x 768 screen: the navigator buttons, then the list entries under them.
    click(173, 96);  // Montadoras
    click(60, 247);  // VOLTARA
    click(511, 96);  // Modelos
    click(60, 214);  // ARVO 1.6 8V
    click(849, 96);  // Sistemas
    click(60, 247);  // INJEÇÃO MPFI
    click(331, 718); // Falhas
    QImage list = screen();
    ASSERT_TRUE(listShown(list)) << "the fault list is not on the screen";
    saveForGallery(list, "list-faults.png");

    key("Return");
    QImage detail;
    EXPECT_TRUE(waitFor([&] { return drawingShown(detail = screen()); }, 60000)) << "no drawing";
    EXPECT_FALSE(listShown(detail)) << "the drawing lies over the list";
    saveForGallery(detail, "fault-drawing.png");

    key("Escape");
    const QImage back = screen();
    EXPECT_TRUE(listShown(back));
    EXPECT_EQ(back.copy(0, 190, 1024, 410), list.copy(0, 190, 1024, 410)) << "the list as it was";
    EXPECT_EQ(back.pixelColor(900, 174), QColor(233, 233, 233)) << "its first row still selected";
    key("Return");
    EXPECT_TRUE(waitFor([&] { return drawingShown(screen()); }, 30000)) << "the keys reach the list again";
    key("Escape");

    if (qEnvironmentVariableIsEmpty("TREVIK_GALLERY_DIR"))
        return;
    click(880, 693); // Verificações
    key("Return");   // BICOS INJETORES, three signals
    waitFor([&] { return drawingShown(screen()); }, 30000);
    click(643, 636); // Sinais
    QThread::msleep(2500);
    saveForGallery(screen(), "verification-signals.png");
    click(371, 635); // Sair
    click(600, 741); // Sintomas
    click(200, 204);
    saveForGallery(screen(), "list-symptoms.png");
    click(740, 741); // Sinais
    click(200, 234); // terminal A3
    key("Return");
    QThread::msleep(2500);
    saveForGallery(screen(), "signal-view.png");
    click(404, 635); // Sair
}

} // namespace
} // namespace trevik
