// Prints, for a bare Qt window and for the program's main window (stored language and equipment, demo
// catalogue), the time from starting the process to its first painted window, and their ratio.
// Runs offscreen unless DISPLAY is set (run it under xvfb-run for a real X server).
#include "catalogue/DemoProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;
// After each run: the ended process's teardown (and the X server's clean-up of its windows) must not
// fall into the next run's start.
constexpr int kSettleMs = 150;

// The bare window: says "ready" once it has painted, then ends.
class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        if (!m_said) {
            m_said = true;
            std::printf("ready\n");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }

private:
    bool m_said = false;
};

int bareWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}

// Milliseconds from starting the command to its "ready" line, or to the ready file the program creates.
double timeToReady(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    process.waitForStarted(30000);
    while (process.state() != QProcess::NotRunning) {
        // A short wait: the program's side is seen by polling its ready file, and a long one would add
        // up to the wait to its figure.
        process.waitForReadyRead(1);
        if (process.readAllStandardOutput().contains("ready"))
            break;
        if (QFile::exists(env.value("TREVIK_READY_FILE")))
            break;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    process.kill();
    process.waitForFinished(30000);
    QThread::msleep(kSettleMs);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return bareWindow(argc, argv);

    QTemporaryDir dir;
    trevik::DemoProgramFolder::write(dir.filePath("home"));
    QDir().mkpath(dir.filePath("config"));
    QFile settings(dir.filePath("config/settings.ini"));
    settings.open(QIODevice::WriteOnly);
    settings.write("[Settings]\r\nIdioma=1\r\nTipoEquip=1\r\n");
    settings.close();
    QDir().mkpath(dir.filePath("runtime"));
    QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TREVIK_CONFIG_DIR", dir.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    QProcessEnvironment programEnv = env;
    const QString ready = dir.filePath("ready");
    programEnv.insert("TREVIK_READY_FILE", ready);

    std::vector<double> bare;
    std::vector<double> program;
    const auto runBare = [&] { bare.push_back(timeToReady(QString::fromLocal8Bit(argv[0]), {"--bare"}, env)); };
    const auto runProgram = [&] {
        QFile::remove(ready);
        program.push_back(timeToReady(QStringLiteral(TREVIK_BIN_DIR "/trevik"),
                                      {"--home", dir.filePath("home"), "--windowed", "1024x768"}, programEnv));
    };
    // Turn about, so that neither side always runs right after the other.
    for (int i = 0; i < kRuns; ++i) {
        if (i % 2 == 0) {
            runBare();
            runProgram();
        } else {
            runProgram();
            runBare();
        }
    }
    const double b = median(bare);
    const double p = median(program);
    std::printf("bare Qt window to first paint:        %8.1f ms (median of %d)\n", b, kRuns);
    std::printf("main window to painted, started up:   %8.1f ms (median of %d)\n", p, kRuns);
    std::printf("ratio:                                %8.2f (target <= 1.5)\n", p / b);
    return 0;
}
