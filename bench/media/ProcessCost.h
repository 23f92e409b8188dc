#pragma once

#include <QList>
#include <QString>

#include <sys/types.h>
#include <unistd.h>

namespace trevik::bench {

// The process root (this one by default) and every process it started (the web engine's helpers), from /proc.
QList<pid_t> processTree(pid_t root = getpid());
// Proportional set size of the tree in MiB (shared pages split between the processes sharing them).
double treePssMiB(pid_t root = getpid());
// Resident set size of the tree in MiB (pages shared with other programs counted in full).
double treeRssMiB(pid_t root = getpid());
// How many processes of root's tree run the executable named name.
int processesNamed(pid_t root, const QString& name);
// User and system CPU seconds used so far by the tree.
double treeCpuSeconds();
// Seconds since this process started.
double secondsSinceStart();

} // namespace trevik::bench
