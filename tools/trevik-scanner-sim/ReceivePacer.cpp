#include "ReceivePacer.h"

#include <algorithm>

namespace trevik::sim {

namespace {

constexpr std::size_t kUnthrottled = 4096;
// Ten bits a byte, in the clock's ticks times the baud rate: whole numbers, so that rounding never makes
// the line faster. Split at whole multiples so that nothing overflows however long a burst lasts.
constexpr Clock::rep kBitsTicks = 10 * Clock::period::den / Clock::period::num;

} // namespace

std::size_t ReceivePacer::allowance(Clock::time_point now) const
{
    if (!m_inBurst)
        return 0;
    if (m_baud <= 0)
        return kUnthrottled;
    if (now < m_start)
        return 0;
    const Clock::rep elapsed = (now - m_start).count();
    const auto dueCount =
        std::size_t(elapsed / kBitsTicks * m_baud + elapsed % kBitsTicks * m_baud / kBitsTicks);
    return dueCount > m_taken ? dueCount - m_taken : 0;
}

Clock::time_point ReceivePacer::due(std::size_t n) const
{
    if (m_baud <= 0)
        return m_start;
    const auto baud = std::size_t(m_baud);
    const auto ticks =
        Clock::rep(n / baud) * kBitsTicks + (Clock::rep(n % baud) * kBitsTicks + m_baud - 1) / m_baud;
    return m_start + Clock::duration(ticks); // rounded up
}

void ReceivePacer::dataSeen(Clock::time_point now)
{
    if (m_inBurst)
        return;
    // The first byte was written no earlier than now, and not before the last burst had left the line.
    m_start = std::max(now, due(m_taken));
    m_taken = 0;
    m_inBurst = true;
}

void ReceivePacer::taken(std::size_t count, std::size_t asked)
{
    m_taken += count;
    if (count < asked)
        m_inBurst = false;
}

} // namespace trevik::sim
