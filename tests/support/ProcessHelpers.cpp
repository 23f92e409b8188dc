/*
 * Counts the descendants of a process by mapping each process in /proc to its parent and then
 * walking up from each one.
 */
#include "support/ProcessHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace trevik::test {

int descendantsNamed(qint64 pid, const QString& name)
{
    QHash<qint64, qint64> parentOf;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 process = entry.toLongLong(&ok);
        QFile stat("/proc/" + entry + "/stat");
        // Skips entries that are not process numbers, and processes that ended after the listing.
        if (!ok || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name may hold spaces: the parent is the second field after its closing bracket.
        parentOf.insert(process, text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong());
    }
    int count = 0;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        qint64 up = it.value();
        // The walk ends at pid or at the top; a parent missing from the map counts as 0.
        while (up > 1 && up != pid)
            up = parentOf.value(up, 0);
        // The slash makes the whole file name match: "sim" does not count "/bin/my-sim".
        if (up == pid && QFileInfo("/proc/" + QString::number(it.key()) + "/exe").symLinkTarget().endsWith("/" + name))
            ++count;
    }
    return count;
}

} // namespace trevik::test
