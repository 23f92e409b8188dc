#pragma once

#include "OutputQueue.h"

#include <cstddef>

namespace trevik::sim {

// How many received bytes the throttled scanner may take by a given time. Within a burst, byte n is taken
// no earlier than the burst's start + n byte times (ten bits each): a late wake-up takes what has come due
// since instead of losing that time, and the line is never faster than the baud rate. A burst ends when
// the sender has left the line empty; the next one starts when data is seen again.
class ReceivePacer
{
public:
    // Baud 0 takes everything at once.
    explicit ReceivePacer(int baud) : m_baud(baud) {}

    bool inBurst() const { return m_inBurst; }
    // Bytes that may be taken now; none between bursts.
    std::size_t allowance(Clock::time_point now) const;
    // Data has been seen at now: starts a burst when there is none.
    void dataSeen(Clock::time_point now);
    // count bytes were taken out of the allowance asked for; fewer means the line was left empty.
    void taken(std::size_t count, std::size_t asked);
    // When byte n of the burst comes due (n from 1).
    Clock::time_point due(std::size_t n) const;
    Clock::time_point nextDue() const { return due(m_taken + 1); }

private:
    int m_baud;
    bool m_inBurst = false;
    Clock::time_point m_start{};
    std::size_t m_taken = 0;
};

} // namespace trevik::sim
