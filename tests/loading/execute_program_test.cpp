/*
 * Checks how a program is launched and waited for: arguments, working folder, exit code, and the
 * interface staying alive meanwhile. Most tests start real shell scripts through ExecutaPrograma
 * in a temporary folder. The last one gives startAndWait a SlowProgram instead, which records the
 * polls so that their order and length can be compared exactly. The event pump is shared state, so
 * tests that set it clear it again before they end.
 */
#include "LoadingFakes.h"
#include "loading/ExecutaPrograma.h"
#include "loading/ProgramWait.h"
#include "support/FileHelpers.h"

#include "app/EventPump.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// A program written as a shell script: the launcher runs it as a program, never through a shell.
QString script(const QTemporaryDir& dir, const QByteArray& body)
{
    // The name is fixed, so a second call for the same folder overwrites the first script.
    const QString file = dir.filePath(QStringLiteral("program.sh"));
    test::writeFile(file, "#!/bin/sh\n" + body + "\n");
    // The execute permission is what makes the file startable; without it the launcher returns -1.
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file;
}

TEST(ExecutaPrograma, WaitsForTheProgramAndGivesItsExitCode)
{
    test::ensureCoreApplication();
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(work);
    // The script reports its folder, the number of arguments and the first of them. A result of
    // "1:EN;touch_x" shows that the semicolon neither split the argument nor started a second
    // command.
    const QString file = script(dir, "pwd > seen.txt; echo \"$#:$1\" >> seen.txt; exit 3");
    // Characters a shell would act on arrive as they are.
    EXPECT_EQ(ExecutaPrograma("open", file, "EN;touch_x", true, 1, work), 3);
    EXPECT_EQ(QString::fromUtf8(test::readFile(work + "/seen.txt")), work + "\n1:EN;touch_x\n");
}

// Tries a missing file, a file without execute permission and a folder. The time limit makes sure
// that none of them is waited for as if it had started.
TEST(ExecutaPrograma, AMissingOrNotExecutableFileGivesMinusOneAtOnce)
{
    test::ensureCoreApplication();
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    test::writeFile(plain, "#!/bin/sh\nexit 0\n");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ExecutaPrograma("open", dir.filePath("Diagnostico"), "PT", true, 1, dir.path()), -1);
    EXPECT_EQ(ExecutaPrograma("open", plain, "PT", true, 1, dir.path()), -1);
    EXPECT_EQ(ExecutaPrograma("open", dir.path(), "PT", true, 1, dir.path()), -1);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(ExecutaPrograma, ACrashHasNoExitCodeToRead)
{
    // The script kills itself with a signal, so there is no exit code and the launcher's -1 stands
    // in for it.
    test::ensureCoreApplication();
    QTemporaryDir dir;
    EXPECT_EQ(ExecutaPrograma("open", script(dir, "kill -SEGV $$"), "", true, 1, dir.path()), -1);
}

TEST(ExecutaPrograma, WithoutWaitReturnsZeroWhileTheProgramRuns)
{
    test::ensureCoreApplication();
    QTemporaryDir dir;
    const QString done = dir.filePath(QStringLiteral("done"));
    const QString file = script(dir, "sleep 1; touch done");
    EXPECT_EQ(ExecutaPrograma("open", file, "", false, 1, dir.path()), 0);
    // The script needs a second before it creates the file, so its absence proves that the call
    // came back while the program was still running.
    EXPECT_FALSE(QFile::exists(done));
    // Waits up to 100 * 50 ms = 5 seconds. It also keeps the temporary folder in place until the
    // script has written to it.
    for (int i = 0; i < 100 && !QFile::exists(done); ++i)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(done));
}

TEST(ExecutaPrograma, KeepsTheInterfaceProcessingEventsWhileItWaits)
{
    test::ensureCoreApplication();
    setEventPump([] { QCoreApplication::processEvents(); });
    QTemporaryDir dir;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    EXPECT_EQ(ExecutaPrograma("open", script(dir, "sleep 1"), "", true, 1, dir.path()), 0);
    setEventPump({});
    // With polls of 100 ms, a program of one second gives the pump about ten turns, and the timer
    // can fire once in each. Five leaves room for a slow machine, while a single blocking wait
    // would give hardly any.
    EXPECT_GE(ticks, 5);
}

// A program that takes some polls to start and some more to end; it writes down what the wait asked of it
// and when the interface had its turn.
struct SlowProgram
{
    int pollsToStart = 0;
    int pollsToEnd = 0;
    QProcess::ProcessState current = QProcess::NotRunning;
    QStringList log;

    void start()
    {
        current = QProcess::Starting;
        log << "start";
    }
    QProcess::ProcessState state() const { return current; }
    // The default is QProcess's own 30000 ms, so a wait called without a limit would show up in
    // the log and fail the test.
    bool waitForStarted(int ms = 30000) { return poll("started", ms, pollsToStart, QProcess::Running); }
    bool waitForFinished(int ms = 30000) { return poll("ended", ms, pollsToEnd, QProcess::NotRunning); }
    // Logs the request, then fails until the counter is used up. With pollsLeft at 2, the first
    // two calls return false and the third changes the state and returns true.
    bool poll(const char* what, int ms, int& pollsLeft, QProcess::ProcessState then)
    {
        log << QStringLiteral("%1? %2 ms").arg(QLatin1String(what)).arg(ms);
        if (pollsLeft-- > 0)
            return false;
        current = then;
        return true;
    }
    QProcess::ProcessError error() const { return QProcess::UnknownError; }
    // A normal exit, so the wait must return exitCode(), which is 7, and not the -1 of a crash.
    QProcess::ExitStatus exitStatus() const { return QProcess::NormalExit; }
    int exitCode() const { return 7; }
};

TEST(ExecutaPrograma, NeverBlocksTheInterfaceLongerThanAPollWhileTheProgramStartsOrRuns)
{
    // Two failed polls before the start and one before the end. The interface gets its turn after
    // each failed poll, which makes three "events" entries in the log below.
    SlowProgram program{2, 1};
    setEventPump([&program] { program.log << "events"; });
    EXPECT_EQ(startAndWait(program), 7);
    setEventPump({});
    EXPECT_EQ(program.log, QStringList({"start", "started? 100 ms", "events", "started? 100 ms", "events",
                                        "started? 100 ms", "ended? 100 ms", "events", "ended? 100 ms"}));
}

} // namespace
} // namespace trevik
