/*
 * Takes memory, CPU time and start time of processes from Linux's /proc. Each tree figure walks
 * the tree anew, so processes that start or end between two calls change the result. One that
 * vanishes during a walk adds nothing instead of failing the sum.
 */
#include "ProcessCost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <ctime>
#include <unistd.h>

namespace trevik::bench {

namespace {
// The fields of /proc/PID/stat after the command name, which may hold spaces.
QStringList statFields(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // Skipping ") " makes the state index 0 and the parent pid index 1, so field n of the stat
    // line is found at n - 3: utime, field 14, is at 11.
    return QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2)).split(' ');
}
} // namespace

QList<pid_t> processTree(pid_t root)
{
    QList<pid_t> tree{root};
    QList<QPair<pid_t, pid_t>> parents;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (ok)
            parents.append({pid, statFields(pid).value(1).toInt()});
    }
    // The list grows while it is walked, hence the index: with 11 under 10 and 12 under 11, root
    // 10 first adds 11, whose own turn then adds 12.
    for (qsizetype i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i] && !tree.contains(pid))
                tree.append(pid);
    return tree;
}

namespace {
double treeSumMiB(pid_t root, const QByteArray& field)
{
    double kib = 0;
    for (pid_t pid : processTree(root)) {
        QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The colon in field keeps lines such as "Pss_Anon:" out; "Pss:   2048 kB" adds 2048 KiB,
        // which is 2 MiB.
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith(field))
                kib += line.mid(field.size()).trimmed().split(' ').value(0).toDouble();
    }
    return kib / 1024.0;
}
} // namespace

double treePssMiB(pid_t root)
{
    return treeSumMiB(root, "Pss:");
}

double treeRssMiB(pid_t root)
{
    return treeSumMiB(root, "Rss:");
}

int processesNamed(pid_t root, const QString& name)
{
    int count = 0;
    for (pid_t pid : processTree(root))
        count += QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith("/" + name);
    return count;
}

double treeCpuSeconds()
{
    double ticks = 0;
    for (pid_t pid : processTree()) {
        const QStringList fields = statFields(pid);
        // Time used by processes that have already ended is not in the sum.
        ticks += fields.value(11).toDouble() + fields.value(12).toDouble(); // utime, stime
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double secondsSinceStart()
{
    // The start time is in clock ticks since boot, so it is set against CLOCK_BOOTTIME, which also
    // counts time spent suspended.
    const double started = statFields(getpid()).value(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

} // namespace trevik::bench
