#pragma once

#include "OutputQueue.h"
#include "PtyPort.h"
#include "ScannerFirmware.h"

namespace trevik::sim {

// Moves bytes between the pseudo-terminal and the firmware: answers go out when due, paced by the
// baud-rate throttle or the trickle; received bytes are taken no faster than the throttle allows.
class SimLoop
{
public:
    SimLoop(const SimOptions& options, PtyPort& port, SimLog& log);
    // Runs until a stop signal, the unplug time or the end of standard input (when asked for).
    void run();

private:
    // Writes what is due; returns when the next write may happen (max() when nothing is queued).
    Clock::time_point writeDue(Clock::time_point now, bool& blocked);
    std::size_t readAllowance(Clock::time_point now);

    const SimOptions& m_options;
    PtyPort& m_port;
    SimLog& m_log;
    OutputQueue m_output;
    ScannerFirmware m_firmware;
    Clock::duration m_byteTime{};
    qsizetype m_frontSent = 0;
    Clock::time_point m_nextByte{};
    double m_readCredit = 0;
    Clock::time_point m_creditTime{};
};

} // namespace trevik::sim
