#pragma once

#include <QList>

#include <sys/types.h>

namespace trevik::bench {

// This process and every process it started (the web engine's helpers), read from /proc.
QList<pid_t> processTree();
// Proportional set size of the tree in MiB (shared pages split between the processes sharing them).
double treePssMiB();
// User and system CPU seconds used so far by the tree.
double treeCpuSeconds();
// Seconds since this process started.
double secondsSinceStart();

} // namespace trevik::bench
