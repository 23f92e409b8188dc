// The run command's display check: without a display it stops before installing or building anything.
#include "support/XvfbDisplay.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The path is resolved as text: a fixtures folder /src/tests/fixtures gives /src/scripts.
const QString kScripts = QDir::cleanPath(QStringLiteral(TREVIK_FIXTURES_DIR "/../../scripts"));

struct ScriptRun
{
    // Stays -1 for a script that was stopped at the time limit, which neither an expected 0 nor an
    // expected 1 accepts.
    int exitCode = -1;
    QString errors;
};

// Runs a script of scripts/ with the display variables of environment only; one that is still at work
// after a minute (installing, building) is stopped and reported as -1.
ScriptRun runScript(const QString& script, const QStringList& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variables of the session that runs the tests would otherwise satisfy the display check.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start("bash", {kScripts + "/" + script});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(RunCommand, WithoutADisplayItSaysWhatIsMissingInOneLineAndBuildsNothing)
{
    QTemporaryDir dir;
    // The folder is only named here, so if it exists after a run, the script has made it.
    const QString build = dir.filePath("build");
    const struct
    {
        const char* name;
        QStringList environment;
        QString missing;
    } cases[] = {
        {"no display at all", {}, "no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"},
        {"an X display nobody serves", {"DISPLAY=:4711"}, "the X display :4711 does not answer"},
        {"a Wayland name without its socket",
         {"WAYLAND_DISPLAY=wayland-4711", "XDG_RUNTIME_DIR=" + dir.path()},
         "no Wayland socket at " + dir.filePath("wayland-4711")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptRun run = runScript("run.sh", c.environment + QStringList{"TREVIK_BUILD_DIR=" + build});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.startsWith("run.sh: " + c.missing)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains("xvfb-run")) << "how to get one: " << run.errors.toStdString();
        // Exactly one line break means that the reason and the xvfb-run hint share a single line.
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        EXPECT_FALSE(QDir(build).exists()) << "nothing built";
    }
}

TEST(RunCommand, ADisplayThatAnswersOrAPlatformWithoutOnePasses)
{
    // This part needs no X server and therefore comes before the skip.
    EXPECT_EQ(runScript("check-display.sh", {"QT_QPA_PLATFORM=offscreen"}).exitCode, 0);
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    const trevik::test::XvfbDisplay x("640x480x24");
    ASSERT_FALSE(x.name().isEmpty()) << "Xvfb did not start";
    // The script gets the name of the server just started, so the check has to reach a display
    // that really answers.
    const ScriptRun run = runScript("check-display.sh", {"DISPLAY=" + x.name()});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

} // namespace
