/*
 * Starts the built program as a child process and judges it from outside, by its exit code,
 * output, files and pictures. The fixture gives each test a new temporary folder holding a program
 * folder, settings and a runtime folder, and program() starts copies that share all of these but
 * may have their own working folders. Tests that need a running copy wait, within a time limit,
 * for a file it writes, and end it with stop(). Command line answers are tested on a plain process
 * without a display.
 */
#include "lib/DemoProgramFolder.h"
#include "support/FileHelpers.h"
#include "support/ProcessHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace trevik {
namespace {

// Both texts are written byte for byte, line endings included, so that comparing the files with
// them later shows any rewrite.
const QByteArray kSettings = "[Settings]\r\nIdioma=1\r\nTipoEquip=1\r\n";
const QByteArray kComport = "[COMM]\r\nPORT=COM7\r\nTYPE=3\r\n";

// A demo program folder with stored settings, a comport.ini and a private runtime folder for the lock.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first: QFile::copy below creates no folders and does not replace a file that
        // is already there.
        DemoProgramFolder::write(home());
        // The pictures the build ships beside the program.
        for (const char* folder : {"glyph", "png"}) {
            const QDir shipped(QStringLiteral(TREVIK_BINARY_DIR "/bin/") + folder);
            for (const QString& name : shipped.entryList(QDir::Files))
                QFile::copy(shipped.filePath(name), home() + "/" + folder + "/" + name);
        }
        test::writeFile(home() + "/comport.ini", kComport);
        QDir().mkpath(dir.filePath("config"));
        test::writeFile(dir.filePath("config/settings.ini"), kSettings);
        QDir().mkpath(dir.filePath("runtime"));
        QFile::setPermissions(dir.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString home() const { return dir.filePath("home"); }

    // Returns as soon as the process has started and leaves the waiting to the caller, who owns
    // it. Copies started in one test share the home and runtime folders and so compete for the
    // same lock; workFolder tells their output apart.
    std::unique_ptr<QProcess> program(const QString& workFolder, const QStringList& extra = {},
                                      const QString& wrapper = QString())
    {
        QDir().mkpath(workFolder);
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TREVIK_CONFIG_DIR", dir.filePath("config"));
        env.insert("TREVIK_CACHE_DIR", dir.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        // Without a wrapper no display is needed. With one, a platform set by the tester could
        // keep the window off the virtual screen, so the variable is removed.
        if (wrapper.isEmpty())
            env.insert("QT_QPA_PLATFORM", "offscreen");
        else
            env.remove("QT_QPA_PLATFORM");
        // Splits at the first "=" only, so A=b=c sets A to b=c. Coming last, these pairs override
        // the values set above.
        for (const QString& pair : extra)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(workFolder);
        const QStringList args = {"--home", home(), "--windowed", "1024x768"};
        const QString binary = QStringLiteral(TREVIK_BINARY_DIR "/bin/trevik");
        // With -a xvfb-run picks a free display number, and -s passes the screen size on to the X
        // server; the command to run has to follow these options.
        if (wrapper.isEmpty())
            process->start(binary, args);
        else
            process->start(wrapper, QStringList{"-a", "-s", "-screen 0 1280x1024x24", binary} + args);
        EXPECT_TRUE(process->waitForStarted(20000));
        return process;
    }

    // Kills rather than asks, so the program gets no chance to tidy up. A process that has already
    // ended is left alone.
    static void stop(QProcess& process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(20000);
        }
    }

    // Outlives the processes a test keeps in local variables, so the folder is removed only after
    // they are gone.
    QTemporaryDir dir;
};

TEST_F(ProgramTest, TwoCopiesStartedAtOnceLeaveExactlyOneRunning)
{
    const QString work[] = {dir.filePath("work1"), dir.filePath("work2")};
    std::unique_ptr<QProcess> copies[] = {program(work[0]), program(work[1])};
    QElapsedTimer timer;
    timer.start();
    int ended = -1;
    while (ended < 0 && timer.elapsed() < 30000) {
        // Either copy may lose the race, so both are polled in turn, for up to 50 ms each.
        for (int i = 0; i < 2; ++i) {
            if (copies[i]->waitForFinished(50))
                ended = i;
        }
    }
    ASSERT_GE(ended, 0) << "neither copy ended";
    // Turns 0 into 1 and 1 into 0: the index of the other copy.
    const int running = 1 - ended;
    EXPECT_EQ(copies[ended]->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copies[ended]->exitCode(), 0);
    EXPECT_TRUE(copies[ended]->readAllStandardOutput().isEmpty()) << "the second copy ends silently";
    // Compares only the end, so other messages printed before it do not matter.
    EXPECT_TRUE(copies[ended]->readAllStandardError().endsWith("trevik: Trevik is already running\n"));

    // The running copy gets through its start-up; the other one wrote nothing at all.
    const QString runningLog = work[running] + "/data/log/dados.log";
    // The timer still counts from the start of the test, so this wait ends 60 seconds after that,
    // not 60 seconds from here.
    while (!QFile::exists(runningLog) && timer.elapsed() < 60000)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(runningLog));
    EXPECT_EQ(copies[running]->state(), QProcess::Running);
    // program() created this folder empty, so even a log folder in it would show that the losing
    // copy got too far.
    EXPECT_TRUE(QDir(work[ended]).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(test::readFile(dir.filePath("config/settings.ini")), kSettings);
    EXPECT_EQ(test::readFile(home() + "/comport.ini"), kComport);

    // A copy started while one runs ends too.
    std::unique_ptr<QProcess> third = program(dir.filePath("work3"));
    EXPECT_TRUE(third->waitForFinished(30000));
    EXPECT_EQ(third->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("work3/data")));
    EXPECT_EQ(copies[running]->state(), QProcess::Running);
    stop(*copies[running]);
}

TEST_F(ProgramTest, TheRunningProgramHoldsTheCatalogueUntilItEnds)
{
    const QString ready = dir.filePath("ready");
    std::unique_ptr<QProcess> running = program(dir.filePath("work"), {"TREVIK_READY_FILE=" + ready});
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(ready) && running->state() == QProcess::Running && timer.elapsed() < 60000)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(ready)) << "the start-up did not finish";

    // Runs the tool anew on the same home each time, so the two answers differ only by whether the
    // program still holds the catalogue.
    const auto check = [&] {
        QProcess tool;
        tool.start(QStringLiteral(TREVIK_BINARY_DIR "/bin/trevik-catalogue"), {"check", home()});
        EXPECT_TRUE(tool.waitForFinished(60000));
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    };
    EXPECT_TRUE(check().contains("in use by another program")) << "refused while the program holds it";
    // The program is killed here, so its hold on the catalogue must end with the process and not
    // depend on an orderly exit.
    stop(*running);
    const QString after = check();
    EXPECT_FALSE(after.contains("in use")) << after.toStdString();
    // Keeps an empty answer from passing: the tool must have got as far as naming the database.
    EXPECT_TRUE(after.contains("catalogo.db")) << "read once the program has ended";
}

TEST_F(ProgramTest, AnswersWithoutADisplayBeforeAnyWindow)
{
    const struct
    {
        QStringList args;
        // 0 for a question that was answered, 2 for a command line that cannot be used.
        int exitCode;
        QByteArray out;
        QByteArray err;
    } cases[] = {{{"--version"}, 0, "Trevik 1.", ""},
                 {{"--help"}, 0, "usage: trevik [--home DIR]", ""},
                 {{"--windowed", "800x600", "--help"}, 0, "usage: trevik", ""},
                 {{"--windowed", "big"}, 2, "", "--windowed needs a size"},
                 {{"--windowed"}, 2, "", "--windowed needs a size"}};
    // The third case gives --windowed a valid size first, and the help after it must still be
    // printed.
    for (const auto& c : cases) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TREVIK_BINARY_DIR "/bin/trevik"), c.args);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().startsWith(c.out));
        EXPECT_TRUE(process.readAllStandardError().contains(c.err));
    }
}

TEST_F(ProgramTest, UnderXvfbTheMainWindowIsOnTheScreen)
{
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    const QString shot = dir.filePath("screen.png");
    std::unique_ptr<QProcess> run = program(dir.filePath("work"), {"TREVIK_SCREENSHOT=" + shot}, xvfb);
    ASSERT_TRUE(run->waitForFinished(60000)) << "the program did not end after its screenshot";
    EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    // The picture is of the whole virtual screen set up in program(), not of the 1024x768 window.
    EXPECT_EQ(image.size(), QSize(1280, 1024));
    // The header's title bar is blue, the main area black, and outside the window the screen is bare.
    const QColor header = image.pixelColor(400, 10);
    EXPECT_GT(header.blue(), header.red() + 40) << header.name().toStdString();
    EXPECT_EQ(image.pixelColor(900, 400), QColor(Qt::black));
    EXPECT_EQ(test::readFile(home() + "/comport.ini"), kComport);
}

} // namespace
} // namespace trevik

namespace trevik {
namespace {

TEST_F(ProgramTest, TheIdleMainWindowRunsNoWebEngine)
{
    const QString ready = dir.filePath("ready");
    std::unique_ptr<QProcess> run = program(dir.filePath("work"), {"TREVIK_READY_FILE=" + ready});
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(ready) && timer.elapsed() < 60000)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(ready)) << "the main window never became ready";
    // Gives an engine started late, after the ready file, time to appear before the count.
    QThread::msleep(2000); // idle, as a user who has not opened a systems list yet
    EXPECT_EQ(run->state(), QProcess::Running);
    // Has to be counted before stop(), while the program and its child processes still exist.
    EXPECT_EQ(test::descendantsNamed(run->processId(), "QtWebEngineProcess"), 0);
    stop(*run);
}

} // namespace
} // namespace trevik
