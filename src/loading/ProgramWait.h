#pragma once

#include "app/EventPump.h"

#include <QProcess>

namespace trevik {

// How often the launcher's wait lets the interface process its events.
inline constexpr int kProgramPollMs = 100;

// Starts a process its caller has set up and waits for its end without blocking longer than one poll at a
// time: the interface processes its events between polls from the start on (a program can be slow to start
// too). Its exit code, or -1 when it did not start or crashed. A template over the process, so that a test
// can stand in for a slow one.
template <typename Process> int startAndWait(Process& process)
{
    process.start();
    while (process.state() == QProcess::Starting && !process.waitForStarted(kProgramPollMs))
        pumpEvents();
    if (process.error() == QProcess::FailedToStart)
        return -1;
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kProgramPollMs))
        pumpEvents();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace trevik
