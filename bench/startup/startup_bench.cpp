// Prints, for a bare Qt window and for the program's main window (stored language and equipment, demo
// catalogue), the time from starting the process to its first painted window, and their ratio; and, for
// reference, the bare window with one text label.
// Runs offscreen unless DISPLAY is set (run it under xvfb-run for a real X server).
#include "lib/DemoProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;
// After each run: the ended process's teardown (and the X server's clean-up of its windows) must not
// fall into the next run's start.
constexpr int kSettleMs = 150;

// Says "ready" once it has painted, then ends the process's event loop.
template <typename Base> class ReadyOnPaint : public Base
{
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        paintContent(event);
        if (!m_said) {
            m_said = true;
            std::printf("ready\n");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }
    virtual void paintContent(QPaintEvent* event) { Base::paintEvent(event); }

private:
    bool m_said = false;
};

// The bare window: a black client area.
class BareWindow : public ReadyOnPaint<QWidget>
{
protected:
    void paintContent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// For reference: the bare window with one line of text in a label, which already pays for the system's
// font configuration and the accessibility bridge that any window with text pays for.
int bareWindow(int argc, char* argv[], bool withLabel)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(1024, 768);
    if (withLabel) {
        auto* label = new ReadyOnPaint<QLabel>(&window);
        label->setText(QStringLiteral("Norv / Trevik"));
        label->move(10, 10);
        label->setStyleSheet(QStringLiteral("color: white;"));
    }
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
    if (argc > 1 && (QByteArray(argv[1]) == "--bare" || QByteArray(argv[1]) == "--bare-label"))
        return bareWindow(argc, argv, QByteArray(argv[1]) == "--bare-label");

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
    std::vector<double> label;
    std::vector<double> program;
    const QString self = QString::fromLocal8Bit(argv[0]);
    const std::function<void()> sides[] = {
        [&] { bare.push_back(timeToReady(self, {"--bare"}, env)); },
        [&] { label.push_back(timeToReady(self, {"--bare-label"}, env)); },
        [&] {
            QFile::remove(ready);
            program.push_back(timeToReady(QStringLiteral(TREVIK_BIN_DIR "/trevik"),
                                          {"--home", dir.filePath("home"), "--windowed", "1024x768"}, programEnv));
        },
    };
    // Turn about, so that no side always runs right after the same other.
    for (int i = 0; i < kRuns; ++i) {
        for (int j = 0; j < 3; ++j)
            sides[(i + j) % 3]();
    }
    const double b = median(bare);
    const double l = median(label);
    const double p = median(program);
    std::printf("bare Qt window to first paint:        %8.1f ms (median of %d)\n", b, kRuns);
    std::printf("  the same with one text label:       %8.1f ms (ratio %.2f)\n", l, l / b);
    std::printf("main window to painted, started up:   %8.1f ms (median of %d)\n", p, kRuns);
    std::printf("ratio:                                %8.2f (target <= 1.5)\n", p / b);
    return 0;
}
