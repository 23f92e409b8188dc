#pragma once

#include "scanner/SerialTransport.h"

namespace trevik {

// termios transport. Exclusion holds against other programs through flock (which root does not bypass)
// plus TIOCEXCL; TIOCNXCL is cleared before every close because a pty left exclusive refuses every
// later open, even after our descriptor is gone.
class PosixSerialTransport final : public SerialTransport
{
public:
    ~PosixSerialTransport() override;

    OpenResult open(const QString& port, std::uint32_t baudRate) override;
    void close() override;
    bool isOpen() const override { return m_fd >= 0; }
    std::uintptr_t handle() const override;
    IoResult readSome(std::uint8_t* buffer, std::size_t size, std::chrono::nanoseconds wait) override;
    IoResult writeSome(const std::uint8_t* data, std::size_t size, std::chrono::nanoseconds wait) override;
    bool purge() override;
    std::uintptr_t invalidHandle() const override { return static_cast<std::uintptr_t>(-1); }

private:
    // Waits for events (capped at 1 s a call); returns revents, 0 on time-out.
    short waitFor(short events, std::chrono::nanoseconds wait) const;
    bool configure(std::uint32_t baudRate);

    int m_fd = -1;
};

} // namespace trevik
