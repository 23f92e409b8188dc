/*
 * Drives the simulator in one loop: each pass reads the bytes that have come due, lets the
 * firmware advance, writes queued answers and sleeps in poll until the earliest deadline. Received
 * bytes reach the firmware through readDue, and its answers come back through the m_output queue,
 * which writeDue drains. A stop signal just sets a flag that run tests at the top of the loop.
 */
#include "SimLoop.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace trevik::sim {
namespace {

using namespace std::chrono_literals;

volatile std::sig_atomic_t g_stop = 0;

void onStopSignal(int)
{
    g_stop = 1;
}

int pollTimeoutMs(Clock::time_point now, Clock::time_point until)
{
    // The one-second cap applies even with no deadline, so a stop signal that lands between the
    // g_stop test and poll is still noticed within a second.
    if (until == Clock::time_point::max())
        return 1000;
    // Rounded up so that poll does not wake before the deadline: 1.2 ms left becomes 2, where
    // cutting it to 1 would leave a remainder to spin on.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
    return int(std::clamp<long long>(left, 0, 1000));
}

} // namespace

SimLoop::SimLoop(const SimOptions& options, PtyPort& port, SimLog& log)
    : m_options(options), m_port(port), m_log(log), m_firmware(options, log, m_output),
      m_receive(options.baud)
{
    if (options.baud > 0)
        m_byteTime =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(10.0 / options.baud));
    // The slower pacing wins: 9600 baud gives about 1.04 ms a byte, so a trickle of 5 ms makes it
    // 5 ms. Zero means unpaced, and writeDue then sends a whole piece at once.
    m_byteTime = std::max<Clock::duration>(m_byteTime, std::chrono::milliseconds(options.trickleMs));
}

Clock::time_point SimLoop::writeDue(Clock::time_point now, bool& blocked)
{
    blocked = false;
    while (!m_output.empty()) {
        OutputPiece& front = m_output.front();
        if (front.bytes.isEmpty() || m_frontSent >= front.bytes.size()) {
            m_output.pop_front();
            m_frontSent = 0;
            continue;
        }
        const Clock::time_point ready = std::max(front.due, m_nextByte);
        if (ready > now)
            return ready;
        if (m_frontSent == 0)
            m_log.tx(front.bytes);
        const qsizetype count = m_byteTime > Clock::duration::zero() ? 1 : front.bytes.size() - m_frontSent;
        const ssize_t written =
            ::write(m_port.master(), front.bytes.constData() + m_frontSent, size_t(count));
        // The piece stays at the front with m_frontSent unchanged, and run polls for POLLOUT to
        // resume from the same byte.
        if (written <= 0) {
            blocked = true;
            return Clock::time_point::max();
        }
        m_frontSent += written;
        if (m_byteTime > Clock::duration::zero())
            m_nextByte = now + m_byteTime;
    }
    return Clock::time_point::max();
}

void SimLoop::readDue(Clock::time_point now, std::optional<Clock::time_point>& unplugAt)
{
    std::uint8_t buffer[4096];
    const std::size_t asked = std::min(m_receive.allowance(now), sizeof buffer);
    if (asked == 0)
        return;
    const ssize_t got = ::read(m_port.master(), buffer, asked);
    m_receive.taken(got > 0 ? std::size_t(got) : 0, asked);
    if (got <= 0)
        return;
    const Clock::time_point arrived = Clock::now();
    if (!unplugAt && m_options.unplugAfterMs)
        unplugAt = arrived + std::chrono::milliseconds(*m_options.unplugAfterMs);
    m_firmware.receive(QByteArray(reinterpret_cast<const char*>(buffer), got), arrived);
}

void SimLoop::run()
{
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    std::optional<Clock::time_point> unplugAt;
    while (!g_stop) {
        if (!m_firmware.stalled())
            readDue(Clock::now(), unplugAt);
        const Clock::time_point now = Clock::now();
        if (unplugAt && now >= *unplugAt) {
            m_log.event(QStringLiteral("unplugged"));
            return;
        }
        m_firmware.advance(now);
        bool blocked = false;
        Clock::time_point next = std::min(writeDue(now, blocked), m_firmware.nextEvent());
        if (unplugAt)
            next = std::min(next, *unplugAt);
        const bool stalled = m_firmware.stalled();
        // Between bursts it waits for data; within one, for the next byte to come due.
        const bool waitForData = !stalled && !m_receive.inBurst();
        // Unread input would make poll return at once, so a stalled pass leaves POLLIN out and
        // looks again every 50 ms instead.
        if (stalled)
            next = std::min(next, now + 50ms);
        else if (m_receive.inBurst())
            next = std::min(next, m_receive.nextDue());
        pollfd fds[2] = {{m_port.master(), short((waitForData ? POLLIN : 0) | (blocked ? POLLOUT : 0)), 0},
                         {STDIN_FILENO, POLLIN, 0}};
        const int ready = ::poll(fds, m_options.stdinLifeline ? 2 : 1, pollTimeoutMs(now, next));
        if (ready < 0 && errno != EINTR)
            return;
        // Input on stdin is read and thrown away; just its end or a read error stops the loop.
        if (m_options.stdinLifeline && (fds[1].revents & (POLLIN | POLLHUP))) {
            char scratch[256];
            if (::read(STDIN_FILENO, scratch, sizeof scratch) <= 0)
                return;
        }
        if (ready > 0 && (fds[0].revents & POLLIN))
            m_receive.dataSeen(Clock::now());
    }
}

} // namespace trevik::sim
