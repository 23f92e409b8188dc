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

// A UART's receive FIFO: what a throttled line lets in at once after a pause.
constexpr double kFifoBytes = 16;

int pollTimeoutMs(Clock::time_point now, Clock::time_point until)
{
    if (until == Clock::time_point::max())
        return 1000;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
    return int(std::clamp<long long>(left, 0, 1000));
}

} // namespace

SimLoop::SimLoop(const SimOptions& options, PtyPort& port, SimLog& log)
    : m_options(options), m_port(port), m_log(log), m_firmware(options, log, m_output)
{
    if (options.baud > 0)
        m_byteTime =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(10.0 / options.baud));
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

std::size_t SimLoop::readAllowance(Clock::time_point now)
{
    if (m_options.baud <= 0)
        return 4096;
    const double elapsed = std::chrono::duration<double>(now - m_creditTime).count();
    m_readCredit = std::min(kFifoBytes, m_readCredit + elapsed * m_options.baud / 10.0);
    m_creditTime = now;
    return std::size_t(m_readCredit);
}

void SimLoop::run()
{
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    std::optional<Clock::time_point> unplugAt;
    m_creditTime = Clock::now();
    std::uint8_t buffer[4096];
    while (!g_stop) {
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
        const std::size_t allowance = stalled ? 0 : readAllowance(now);
        if (allowance == 0)
            next = std::min(next, now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                            stalled ? 0.05 : 10.0 / m_options.baud)));
        pollfd fds[2] = {{m_port.master(), short((allowance ? POLLIN : 0) | (blocked ? POLLOUT : 0)), 0},
                         {STDIN_FILENO, POLLIN, 0}};
        const int ready = ::poll(fds, m_options.stdinLifeline ? 2 : 1, pollTimeoutMs(now, next));
        if (ready < 0 && errno != EINTR)
            return;
        if (m_options.stdinLifeline && (fds[1].revents & (POLLIN | POLLHUP))) {
            char scratch[256];
            if (::read(STDIN_FILENO, scratch, sizeof scratch) <= 0)
                return;
        }
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            const ssize_t got = ::read(m_port.master(), buffer, std::min(allowance, sizeof buffer));
            if (got > 0) {
                const Clock::time_point arrived = Clock::now();
                if (!unplugAt && m_options.unplugAfterMs)
                    unplugAt = arrived + std::chrono::milliseconds(*m_options.unplugAfterMs);
                m_readCredit -= double(got);
                m_firmware.receive(QByteArray(reinterpret_cast<const char*>(buffer), got), arrived);
            }
        }
    }
}

} // namespace trevik::sim
