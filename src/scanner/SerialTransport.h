#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace trevik {

// Why a port could not be opened or configured, in words a technician can act on.
enum class PortFailure {
    None,
    NotFound,     // no such device (unplugged, wrong name)
    InUse,        // held by another program
    NoPermission, // the user may not open it (on Linux: not in the dialout group)
    NotSerial,    // opened, but it is no serial port
    Configuration,
    Other,
};

QString portFailureText(PortFailure failure);

// The platform's byte pipe to one serial port. TSerial does all waiting and pumping on top of it,
// so every call here waits at most the time it is given.
class SerialTransport
{
public:
    struct OpenResult
    {
        PortFailure failure = PortFailure::None;
        bool opened = false;       // the device was opened (a configuration failure closes it again)
        std::uintptr_t handle = 0; // native handle; invalidHandle() after a failed open
        QString detail;            // the platform's own error text
    };

    struct IoResult
    {
        std::size_t count = 0;
        bool lost = false; // the device went away (hang-up, I/O error): nothing more will come
    };

    virtual ~SerialTransport() = default;

    // Opens exclusively, configures raw 8N1 at baudRate (other line settings kept) and purges.
    virtual OpenResult open(const QString& port, std::uint32_t baudRate) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual std::uintptr_t handle() const = 0;
    // Waits up to wait for data, then takes what is there (possibly nothing).
    virtual IoResult readSome(std::uint8_t* buffer, std::size_t size, std::chrono::nanoseconds wait) = 0;
    // Waits up to wait for room, then writes what fits (possibly nothing).
    virtual IoResult writeSome(const std::uint8_t* data, std::size_t size, std::chrono::nanoseconds wait) = 0;
    // Discards received data not yet read; bytes already written still go out.
    virtual bool purge() = 0;
    // The value Handle holds after a failed open.
    virtual std::uintptr_t invalidHandle() const = 0;
};

std::unique_ptr<SerialTransport> makePlatformSerialTransport();

} // namespace trevik
