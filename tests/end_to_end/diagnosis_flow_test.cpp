#include "lib/DemoProgramFolder.h"
#include "support/FileHelpers.h"
#include "support/ScannerSimProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// An X server of its own on a free display, for the program and the stand-in it starts.
class XServer
{
public:
    XServer()
    {
        for (int number = 140; number < 200 && m_display.isEmpty(); ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_process.start("Xvfb", {QStringLiteral(":%1").arg(number), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            if (!m_process.waitForStarted(10000))
                return;
            QThread::msleep(500);
            if (m_process.state() == QProcess::Running)
                m_display = QStringLiteral(":%1").arg(number);
        }
    }
    ~XServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    const QString& display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// xdotool on the test's display; its output.
QString xdotool(const QString& display, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    process.setProcessEnvironment(env);
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void click(const QString& display, int x, int y)
{
    xdotool(display, {"mousemove", QString::number(x), QString::number(y), "click", "1"});
    QThread::msleep(1200);
}

// Waits until output holds text count times, or the time is up.
bool waitForOutput(QProcess& program, QString& output, const QString& text, int count, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (output.count(text) < count && clock.elapsed() < seconds * 1000) {
        program.waitForReadyRead(200);
        output += QString::fromUtf8(program.readAllStandardOutput());
    }
    return output.count(text) >= count;
}

TEST(DiagnosisFlow, FromDiagnosticoToTheStandinAndBackTwice)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    DemoProgramFolder::write(home);
    for (const char* folder : {"glyph", "png"}) {
        const QDir shipped(QStringLiteral(TREVIK_BINARY_DIR "/bin/") + folder);
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), home + "/" + folder + "/" + name);
    }
    ASSERT_TRUE(QFile::copy(TREVIK_BINARY_DIR "/bin/Diagnostico", home + "/Diagnostico"));
    QDir().mkpath(dir.filePath("config"));
    test::writeFile(dir.filePath("config/settings.ini"), "[Settings]\r\nIdioma=1\r\nTipoEquip=4\r\n");
    QDir().mkpath(dir.filePath("runtime"));
    QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    test::ScannerSimProcess sim({"--link", home + "/ttyS2"});
    XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "no X server";
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    env.remove("QT_QPA_PLATFORM");
    env.insert("TREVIK_CONFIG_DIR", dir.filePath("config"));
    env.insert("TREVIK_CACHE_DIR", dir.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    env.insert("TREVIK_EXTRA_PORTS", "SCANNER USBCDC simulator=" + home + "/ttyS2");
    env.insert("TREVIK_READY_FILE", dir.filePath("ready"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home);
    program.start(TREVIK_BINARY_DIR "/bin/trevik", {"--home", home, "--windowed", "1024x768"});
    ASSERT_TRUE(program.waitForStarted(20000));
    for (int i = 0; i < 200 && !QFile::exists(dir.filePath("ready")); ++i)
        QThread::msleep(100);
    ASSERT_TRUE(QFile::exists(dir.filePath("ready")));

    // VOLTARA, ARVO 1.6 8V, INJEÇÃO MPFI: the demo's rows at their places in a 1024 x 768 window, the lists
    // in name order (MARCON, ROVENZA, VOLTARA; ABS, AIRBAG, INJEÇÃO MPFI), 34 pixels a row.
    click(x.display(), 172, 96);
    click(x.display(), 60, 281);
    click(x.display(), 510, 96);
    click(x.display(), 80, 214);
    click(x.display(), 848, 96);
    click(x.display(), 140, 281);
    QString output;
    for (int run = 1; run <= 2; ++run) {
        click(x.display(), 68, 715);
        // The CAN choice: its first button has the focus.
        xdotool(x.display(), {"key", "Return"});
        ASSERT_TRUE(waitForOutput(program, output, "catalogue: free", run, 90)) << output.toStdString();
        // Closing the stand-in hands the window back; the second run proves the catalogue is open again.
        QThread::msleep(500);
        click(x.display(), 588, 457);
    }
    EXPECT_EQ(output.count("language: PT"), 2);
    EXPECT_TRUE(output.contains("cod=1001")) << output.toStdString();
    EXPECT_TRUE(output.contains("ma=0A1B2C3D"));
    EXPECT_TRUE(output.contains("COM=3"));
    EXPECT_TRUE(output.contains("Porta=" + home + "/ttyS2"));
    EXPECT_TRUE(output.contains("Trevik=Norv / Trevik")) << "the window's title goes to the diagnostic program";
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(20000);
}

} // namespace
} // namespace trevik
