#pragma once

#include "scanner/SerialTransport.h"

#include <QByteArray>
#include <chrono>
#include <deque>
#include <limits>
#include <vector>

namespace trevik::test {

// An in-memory serial port whose far end follows a script, for byte-exact frame and command tests:
// what it sends and when, what it answers to a write, bytes handed over in slices, writes taken only in
// part or not at all, and the port lost after a given number of bytes read. Times are real
// milliseconds counted from the call (or the write) that schedules them; bytes are hex text as
// "0180ff7f" (blanks allowed).
class ScriptedTransport final : public SerialTransport
{
public:
    struct Piece
    {
        int afterMs;
        QByteArray hex;
    };

    // The far end sends these bytes afterMs from now.
    void send(const QByteArray& hex, int afterMs = 0);
    // Once the PC has written these bytes (since the last answered write), the far end sends the
    // pieces, each afterMs from that write. Each answer is used once, in the order given.
    void answer(const QByteArray& writtenHex, const std::vector<Piece>& reply);
    // At most this many bytes per read (a USB link hands data over in slices).
    void setReadSlice(std::size_t bytes) { m_readSlice = bytes; }
    // At most this many bytes per write (a full driver buffer).
    void setWriteSlice(std::size_t bytes) { m_writeSlice = bytes; }
    // After this many bytes in all, writes take nothing and wait their whole time.
    void stallWritesAfter(std::size_t bytes) { m_stallAfter = bytes; }
    // The port is lost once this many bytes have been read: later calls report the loss.
    void loseAfterReading(std::size_t bytes) { m_loseAfter = bytes; }

    // Every byte the PC has written, and how many times it purged.
    const QByteArray& written() const { return m_written; }
    int purges() const { return m_purges; }

    OpenResult open(const QString& port, std::uint32_t baudRate) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    std::uintptr_t handle() const override { return m_open ? 1 : 0; }
    IoResult readSome(std::uint8_t* buffer, std::size_t size, std::chrono::nanoseconds wait) override;
    IoResult writeSome(const std::uint8_t* data, std::size_t size, std::chrono::nanoseconds wait) override;
    bool purge() override;
    std::uintptr_t invalidHandle() const override { return ~std::uintptr_t(0); }

private:
    using Clock = std::chrono::steady_clock;
    struct Arrival
    {
        Clock::time_point due;
        QByteArray bytes;
    };
    struct Answer
    {
        QByteArray trigger;
        std::vector<Piece> reply;
    };

    void schedule(const QByteArray& hex, Clock::time_point due);
    std::size_t takeArrived(std::uint8_t* buffer, std::size_t size);

    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
    bool m_open = false;
    bool m_lost = false;
    std::deque<Arrival> m_arrivals; // in order of due time
    std::deque<Answer> m_answers;
    QByteArray m_written;
    QByteArray m_unanswered; // written since the last answer was triggered
    std::size_t m_read = 0;
    std::size_t m_readSlice = kUnlimited;
    std::size_t m_writeSlice = kUnlimited;
    std::size_t m_stallAfter = kUnlimited;
    std::size_t m_loseAfter = kUnlimited;
    int m_purges = 0;
};

} // namespace trevik::test
