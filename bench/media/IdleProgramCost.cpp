/*
 * Measures the memory that the program's process tree holds while idle, once started from its
 * shipped folder and once from a lone copy of the executable. Both runs share one temporary home,
 * config and runtime folder, so these are filled before the first start, and the first run is
 * killed and waited for before the second begins. A run counts as up when its ready file appears.
 * A negative size marks one that never got there and is turned into the error text.
 */
#include "IdleProgramCost.h"

#include "ProcessCost.h"

#include "lib/DemoProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace trevik::bench {

namespace {

// The idle program's tree, in MiB PSS (and RSS); negative when it did not come up.
double idleTree(const QString& binary, const QTemporaryDir& dir, const QString& tag, double* rss, int* engineProcesses)
{
    // The tag keeps the ready files apart; with one shared name the second run would find the
    // first one's file and be measured before it was up.
    const QString ready = dir.filePath("ready-" + tag);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TREVIK_CONFIG_DIR", dir.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    env.insert("TREVIK_READY_FILE", ready);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setWorkingDirectory(dir.filePath("work-" + tag));
    QDir().mkpath(program.workingDirectory());
    program.start(binary, {"--home", dir.filePath("home"), "--windowed", "1024x768"});
    program.waitForStarted(20000);
    QElapsedTimer clock;
    clock.start();
    // Ends on the file, after 60 s, or as soon as the process is no longer running, so a failed
    // start does not use up the whole minute.
    while (!QFile::exists(ready) && clock.elapsed() < 60000 && program.state() == QProcess::Running)
        QThread::msleep(50);
    double mib = -1;
    // The loop may also have ended by timeout or exit; then mib stays -1, and the caller's RSS and
    // process count keep their values.
    if (QFile::exists(ready)) {
        QThread::msleep(3000); // idle, nobody has opened a systems list
        mib = treePssMiB(static_cast<pid_t>(program.processId()));
        *rss = treeRssMiB(static_cast<pid_t>(program.processId()));
        if (engineProcesses)
            *engineProcesses = processesNamed(static_cast<pid_t>(program.processId()), "QtWebEngineProcess");
    }
    program.kill();
    program.waitForFinished(20000);
    return mib;
}

} // namespace

IdleProgramCost measureIdleProgram(const QString& binFolder)
{
    IdleProgramCost cost;
    QTemporaryDir dir;
    DemoProgramFolder::write(dir.filePath("home"));
    // QFile::copy creates no folders and overwrites nothing, so a picture the demo home already
    // holds stays as it is.
    for (const char* folder : {"glyph", "png"}) {
        const QDir shipped(QDir(binFolder).filePath(folder));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), dir.filePath(QString("home/%1/%2").arg(folder, name)));
    }
    // Stored settings and a port, so that no first-start question waits for an answer.
    QDir().mkpath(dir.filePath("config"));
    const std::pair<QString, QByteArray> files[] = {
        {dir.filePath("config/settings.ini"), "[Settings]\r\nIdioma=1\r\nTipoEquip=1\r\n"},
        {dir.filePath("home/comport.ini"), "[COMM]\r\nPORT=COM7\r\nTYPE=3\r\n"}};
    for (const auto& [file, text] : files) {
        QFile f(file);
        // Comparing the count catches a short write too, not just a failed one.
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
            cost.error = file + " could not be written";
            return cost;
        }
    }
    QDir().mkpath(dir.filePath("runtime"));
    // The XDG rules want the runtime folder open to its owner alone, mode 0700.
    QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(dir.filePath("bare"));
    // Only the executable goes into this folder, so whatever it looks for beside itself is absent.
    const QString bare = dir.filePath("bare/trevik");
    if (!QFile::copy(QDir(binFolder).filePath("trevik"), bare)) {
        cost.error = "bin/trevik could not be copied";
        return cost;
    }
    cost.withViewerMiB = idleTree(QDir(binFolder).filePath("trevik"), dir, "viewer", &cost.withViewerRssMiB,
                                 &cost.engineProcesses);
    cost.withoutViewerMiB = idleTree(bare, dir, "bare", &cost.withoutViewerRssMiB, nullptr);
    // Both runs must give a positive size: 300 and -1 is a failure, and so is a 0 from a tree
    // whose memory could not be read.
    cost.ok = cost.withViewerMiB > 0 && cost.withoutViewerMiB > 0;
    if (!cost.ok)
        cost.error = "the program's main window did not come up";
    return cost;
}

} // namespace trevik::bench
