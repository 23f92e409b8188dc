#pragma once

#include "OutputQueue.h"
#include "PtyPort.h"
#include "ReceivePacer.h"
#include "ScannerFirmware.h"

#include <optional>

namespace trevik::sim {

// Moves bytes between the pseudo-terminal and the firmware: answers go out when due, paced by the
// baud-rate throttle or the trickle; received bytes are taken on the receive pacer's schedule.
class SimLoop
{
public:
    SimLoop(const SimOptions& options, PtyPort& port, SimLog& log);
    // Runs until a stop signal, the unplug time or the end of standard input (when asked for).
    void run();

private:
    // Writes what is due; returns when the next write may happen (max() when nothing is queued).
    Clock::time_point writeDue(Clock::time_point now, bool& blocked);
    // Takes the received bytes that have come due; the first one sets the unplug time when asked for.
    void readDue(Clock::time_point now, std::optional<Clock::time_point>& unplugAt);

    const SimOptions& m_options;
    PtyPort& m_port;
    SimLog& m_log;
    OutputQueue m_output;
    ScannerFirmware m_firmware;
    Clock::duration m_byteTime{};
    qsizetype m_frontSent = 0;
    Clock::time_point m_nextByte{};
    ReceivePacer m_receive;
};

} // namespace trevik::sim
