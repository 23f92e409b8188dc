#include "lib/DemoProgramFolder.h"
#include "loading/DiagnosisHistory.h"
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
    // Tries displays 140 to 199 until a server stays up. The display name stays empty when Xvfb
    // cannot be started or no number works, which the caller has to check.
    XServer()
    {
        for (int number = 140; number < 200 && m_display.isEmpty(); ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_process.start("Xvfb", {QStringLiteral(":%1").arg(number), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            if (!m_process.waitForStarted(10000))
                return;
            // A server that cannot take its display exits shortly after starting, so being started
            // is not enough: the state is read after half a second, and the next number is tried
            // if it has gone.
            QThread::msleep(500);
            if (m_process.state() == QProcess::Running)
                m_display = QStringLiteral(":%1").arg(number);
        }
    }
    ~XServer()
    {
        // Asked to end first, so the server can remove its lock file; one left behind would make
        // the constructor skip that number later.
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
    // Set for the child process alone; the test's own DISPLAY stays as it was.
    env.insert("DISPLAY", display);
    process.setProcessEnvironment(env);
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void click(const QString& display, int x, int y)
{
    // Move and click go in one xdotool call, so they run in order. The pause after it gives the
    // window time to react before the next click.
    xdotool(display, {"mousemove", QString::number(x), QString::number(y), "click", "1"});
    QThread::msleep(1200);
}

// Waits until output holds text count times, or the time is up.
bool waitForOutput(QProcess& program, QString& output, const QString& text, int count, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    // Counts over everything read so far, so a text split between two reads is still found. The
    // 200 ms waits keep the time limit in force while the program is silent.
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
        // QFile::copy neither creates the target folder nor replaces a file, so the demo folder
        // must exist first and files already in it stay.
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), home + "/" + folder + "/" + name);
    }
    ASSERT_TRUE(QFile::copy(TREVIK_BINARY_DIR "/bin/Diagnostico", home + "/Diagnostico"));
    QDir().mkpath(dir.filePath("config"));
    test::writeFile(dir.filePath("config/settings.ini"), "[Settings]\r\nIdioma=1\r\nTipoEquip=4\r\n");
    QDir().mkpath(dir.filePath("runtime"));
    // The XDG runtime folder is expected to be accessible to its owner alone, which QStandardPaths
    // checks.
    QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Two earlier launches: the new records go after them.
    DiagnosisHistory history(dir.filePath("data/diagnosis-history.txt"));
    // A day back keeps both records older than those the launches add, even the one 600 seconds
    // later.
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    const QList<DiagnosisRecord> earlier = {
        {yesterday.addSecs(600), "VOLTARA", "ARVO 1.6 8V", QString::fromUtf8("AIRBAG (2001 ->)"), "Tanuvel", "", "",
         DiagnosisRecord::Cancelled, ""},
        {yesterday, "MARCON", "TREVO 2.0 16V", "ABS", "Tanuvel", "", "", DiagnosisRecord::Failed,
         QString::fromUtf8("Equipamento não localizado.\r\r- Verifique se o scanner está\r  conectado com o "
                           "computador\r  e reinicie o mesmo.")}};
    // The list is newest first, as read() returns it, while append needs the oldest first; hence
    // the reverse walk.
    for (auto r = earlier.rbegin(); r != earlier.rend(); ++r)
        ASSERT_TRUE(history.append(*r).written);

    test::ScannerSimProcess sim({"--link", home + "/ttyS2"});
    XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "no X server";
    // Declared after the display and the simulator, so on an early return it is destroyed, and its
    // process killed, before they go.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    // An inherited platform such as offscreen would keep the window off the X display.
    env.remove("QT_QPA_PLATFORM");
    env.insert("TREVIK_CONFIG_DIR", dir.filePath("config"));
    env.insert("TREVIK_CACHE_DIR", dir.filePath("cache"));
    env.insert("TREVIK_DATA_DIR", dir.filePath("data"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    env.insert("TREVIK_EXTRA_PORTS", "SCANNER USBCDC simulator=" + home + "/ttyS2");
    env.insert("TREVIK_READY_FILE", dir.filePath("ready"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home);
    program.start(TREVIK_BINARY_DIR "/bin/trevik", {"--home", home, "--windowed", "1024x768"});
    ASSERT_TRUE(program.waitForStarted(20000));
    // Up to 20 seconds (200 x 100 ms); clicks sent before the window is ready would be lost.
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
        // The output is not cleared between runs, so run serves as the total to wait for: one
        // after the first launch, two after the second.
        ASSERT_TRUE(waitForOutput(program, output, "catalogue: free", run, 90)) << output.toStdString();
        // Closing the stand-in hands the window back; the second run proves the catalogue is open again.
        QThread::msleep(500);
        click(x.display(), 588, 457);
    }
    // An exact count, one for each launch; the checks below are met by a single occurrence.
    EXPECT_EQ(output.count("language: PT"), 2);
    EXPECT_TRUE(output.contains("cod=1001")) << output.toStdString();
    EXPECT_TRUE(output.contains("ma=0A1B2C3D"));
    EXPECT_TRUE(output.contains("COM=3"));
    EXPECT_TRUE(output.contains("Porta=" + home + "/ttyS2"));
    EXPECT_TRUE(output.contains("Trevik=Norv / Trevik")) << "the window's title goes to the diagnostic program";
    // Each launch left its record once the stand-in handed the window back.
    for (int i = 0; i < 100 && history.read().records.size() < 4; ++i)
        QThread::msleep(100);
    const QList<DiagnosisRecord> records = history.read().records;
    // Two earlier records plus two new ones. Stops here on another count, since the checks below
    // index into the list.
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records.mid(2), earlier);
    for (const DiagnosisRecord& r : records.mid(0, 2)) {
        EXPECT_EQ(QStringList({r.make, r.model, r.equipment, r.port}),
                  QStringList({"VOLTARA", "ARVO 1.6 8V", "Tanuvel", home + "/ttyS2"}));
        // Compares the start alone, as a system's text can go on after its name, as in "AIRBAG
        // (2001 ->)".
        EXPECT_TRUE(r.system.startsWith(QString::fromUtf8("INJEÇÃO MPFI"))) << r.system.toStdString();
        EXPECT_EQ(r.result, DiagnosisRecord::Loaded);
    }
    EXPECT_GE(records.at(0).when, records.at(1).when) << "newest first";

    // Ferramentas, then Histórico on the screen centred on the display.
    const QString gallery = qEnvironmentVariable("TREVIK_GALLERY_DIR");
    if (!gallery.isEmpty()) {
        click(x.display(), 878, 741);
        click(x.display(), 635, 503);
        // The oldest launch's error, its whole text under the grid.
        xdotool(x.display(), {"key", "ctrl+End"});
        QThread::msleep(500);
        QProcess grab;
        // Cuts out the centred 960 x 600 screen: on the 1280 x 1024 display it starts at (1280 -
        // 960) / 2 = 160 and (1024 - 600) / 2 = 212.
        grab.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "x11grab", "-video_size", "960x600", "-draw_mouse",
                              "0", "-i", x.display() + "+160,212", "-frames:v", "1",
                              gallery + "/diagnosis-history.png"});
        EXPECT_TRUE(grab.waitForFinished(20000) && grab.exitCode() == 0) << grab.readAllStandardError().toStdString();
        xdotool(x.display(), {"key", "Escape"});
        xdotool(x.display(), {"key", "Escape"});
    }
    // Still running after both launches, so the program is ended here, before its temporary folder
    // is removed.
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(20000);
}

} // namespace
} // namespace trevik
