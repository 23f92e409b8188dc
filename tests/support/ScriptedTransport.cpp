/*
 * Plays the far end of a serial port from a queue of byte runs kept in order of due time. send and
 * answered writes fill the queue, and reads drain what is due, within the slice and loss limits.
 * Nothing is locked, so scheduling, reading and writing must not overlap on different threads.
 */
#include "support/ScriptedTransport.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace trevik::test {

void ScriptedTransport::schedule(const QByteArray& hex, Clock::time_point due)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    // upper_bound places a run after those with the same due time, so equal times keep the order
    // of the calls.
    const auto later = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), due,
                                        [](Clock::time_point t, const Arrival& a) { return t < a.due; });
    m_arrivals.insert(later, Arrival{due, bytes});
}

void ScriptedTransport::send(const QByteArray& hex, int afterMs)
{
    schedule(hex, Clock::now() + std::chrono::milliseconds(afterMs));
}

void ScriptedTransport::answer(const QByteArray& writtenHex, const std::vector<Piece>& reply)
{
    m_answers.push_back({QByteArray::fromHex(writtenHex), reply});
}

SerialTransport::OpenResult ScriptedTransport::open(const QString&, std::uint32_t)
{
    // A lost port stays lost: opening it again reports NotFound.
    m_open = !m_lost;
    return m_open ? OpenResult{PortFailure::None, true, 1, {}}
                  : OpenResult{PortFailure::NotFound, false, invalidHandle(), {}};
}

std::size_t ScriptedTransport::takeArrived(std::uint8_t* buffer, std::size_t size)
{
    const auto now = Clock::now();
    std::size_t taken = 0;
    // The subtraction cannot wrap, because readSome reports the loss before m_read reaches past
    // m_loseAfter. With a loss after 10 bytes and 8 read, this read gives at most 2 and the next
    // one reports the loss.
    const std::size_t limit = std::min({size, m_readSlice, m_loseAfter - m_read});
    while (taken < limit && !m_arrivals.empty() && m_arrivals.front().due <= now) {
        QByteArray& bytes = m_arrivals.front().bytes;
        const std::size_t count = std::min(limit - taken, std::size_t(bytes.size()));
        std::memcpy(buffer + taken, bytes.constData(), count);
        // A run taken only in part keeps its rest at the front for the next read.
        bytes.remove(0, qsizetype(count));
        taken += count;
        if (bytes.isEmpty())
            m_arrivals.pop_front();
    }
    m_read += taken;
    return taken;
}

SerialTransport::IoResult ScriptedTransport::readSome(std::uint8_t* buffer, std::size_t size,
                                                      std::chrono::nanoseconds wait)
{
    const auto deadline = Clock::now() + wait;
    for (;;) {
        if (m_lost || m_read >= m_loseAfter) {
            m_lost = true;
            return {0, true};
        }
        if (const std::size_t taken = takeArrived(buffer, size))
            return {taken, false};
        // Sleeps until the next run is due or the wait ends, whichever comes first.
        const auto next = m_arrivals.empty() ? deadline : std::min(deadline, m_arrivals.front().due);
        std::this_thread::sleep_until(next);
        // A run due by the deadline gets one more pass, even if the sleep overran.
        if (Clock::now() >= deadline && (m_arrivals.empty() || m_arrivals.front().due > deadline))
            return {0, false};
    }
}

SerialTransport::IoResult ScriptedTransport::writeSome(const std::uint8_t* data, std::size_t size,
                                                       std::chrono::nanoseconds wait)
{
    if (m_lost)
        return {0, true};
    // Taking the smaller value keeps room at 0 instead of wrapping: a stall after 4 bytes with 6
    // written leaves no room.
    const std::size_t room = m_stallAfter - std::min(m_stallAfter, std::size_t(m_written.size()));
    const std::size_t count = std::min({size, m_writeSlice, room});
    if (count == 0) {
        std::this_thread::sleep_for(wait);
        return {0, false};
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(count));
    m_written += bytes;
    m_unanswered += bytes;
    if (!m_answers.empty()) {
        // Searches all bytes since the last answer, so a trigger 0180 written as 01 and then 80
        // matches on the second write. Only the front answer is tried, at most one per write.
        const qsizetype at = m_unanswered.indexOf(m_answers.front().trigger);
        if (at >= 0) {
            const auto now = Clock::now();
            for (const Piece& piece : m_answers.front().reply)
                schedule(piece.hex, now + std::chrono::milliseconds(piece.afterMs));
            // Bytes up to the end of the trigger are used up; later ones remain for the next
            // answer.
            m_unanswered.remove(0, at + m_answers.front().trigger.size());
            m_answers.pop_front();
        }
    }
    return {count, false};
}

bool ScriptedTransport::purge()
{
    ++m_purges;
    const auto now = Clock::now();
    // Drops only what has already arrived; runs due later still come, and dropped bytes do not
    // count towards the loss limit.
    while (!m_arrivals.empty() && m_arrivals.front().due <= now)
        m_arrivals.pop_front();
    return m_open;
}

} // namespace trevik::test
