#pragma once

#include <QString>
#include <cstdint>

namespace trevik {

// Every command code of the scanner link, both directions, shared by the protocol and the simulator so
// that a wrong byte shows by name. Two codes are both a request and a reply: 80 is the PC's presence
// probe and the scanner's start-up announcement.
enum class ScannerCommand : std::uint8_t {
    // PC to scanner.
    WakeUp = 0xAA, // a single raw byte, not a frame: the scanner restarts and announces itself
    Probe = 0x80,
    SecondProbe = 0x6A,
    Restart = 0x74,
    SerialNumber = 0x69,
    SerialNumberWakeUpTypes = 0x5D, // the serial-number request of the types restarted by the wake-up byte
    FirmwareVersion = 0x72,
    MultiAdapter = 0x60,
    StoredProgram = 0xB3,
    ImageTransfer = 0x2F,       // announces the 65536 raw bytes of a program image
    StartupConfirmation = 0x0F, // closes a program load once the loaded program has started
    // Scanner to PC.
    Acknowledgement = 0x55, // its one data byte is the command acknowledged
    Busy = 0x04,            // still working: a wait goes on
    Error = 0xFF,           // ends any wait with FRAME_ERROR
    Announcement = 0x80,
    AlternateAnnouncement = 0x00,
    ProgramRejected = 0x5A, // the loaded program image was refused
};

// The code as the frame layer's text: two upper-case hexadecimal digits ("B3").
QString commandText(ScannerCommand command);

// The multi-adapter programming code of a system that needs no multi-adapter: nothing is sent.
inline constexpr char kNoMultiAdapter[] = "FFFFFFFF";

} // namespace trevik
