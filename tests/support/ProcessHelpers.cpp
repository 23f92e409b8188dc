/*
 * Finds the processes below a given one by reading /proc, and freezes chosen processes for the
 * length of a scope. The search first takes down every child-to-parent link it can read, then
 * climbs those links from each process; the count is the size of that list.
 */
#include "support/ProcessHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <csignal>

namespace trevik::test {

qint64 parentPid(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // For "12 (a b) S 7 ..." this leaves "S 7 ...", and field 1 gives 7. Text that is cut short
    // gives 0.
    const QByteArray text = stat.readAll();
    // The command name may hold spaces: the parent is the second field after its closing bracket.
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

int descendantsNamed(qint64 pid, const QString& name)
{
    return int(descendantPids(pid, name).size());
}

QList<qint64> descendantPids(qint64 pid, const QString& name)
{
    QHash<qint64, qint64> parentOf;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 process = entry.toLongLong(&ok);
        if (const qint64 parent = ok ? parentPid(process) : 0; parent > 0)
            parentOf.insert(process, parent);
    }
    QList<qint64> found;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        qint64 up = it.value();
        // The climb ends at pid, at process 1, or at 0 where a link is missing because a process
        // ended during the scan.
        while (up > 1 && up != pid)
            up = parentOf.value(up, 0);
        // The slash makes the whole file name count: "sim" does not match "/bin/mysim".
        if (up == pid && QFileInfo("/proc/" + QString::number(it.key()) + "/exe").symLinkTarget().endsWith("/" + name))
            found.append(it.key());
    }
    return found;
}

StoppedProcesses::StoppedProcesses(QList<qint64> pids)
    : m_pids(std::move(pids))
{
    for (const qint64 pid : m_pids)
        ::kill(pid_t(pid), SIGSTOP);
}

StoppedProcesses::~StoppedProcesses()
{
    for (const qint64 pid : m_pids)
        ::kill(pid_t(pid), SIGCONT);
}

} // namespace trevik::test
