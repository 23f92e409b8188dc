/*
 * Plays the scanner's side of the serial protocol as a state machine that is given the time and
 * never reads the clock. Received bytes go through receive, which ignores them while booting, adds
 * them to the program image during a transfer, and otherwise cuts them into frames for handleFrame
 * and handleCommand. Answers are queued in m_output with a due time. The caller has to call
 * advance when nextEvent comes due, as that ends a boot and drops a stale partial frame. The
 * options bend this behaviour to imitate faults.
 */
#include "ScannerFirmware.h"

#include "scanner/TFrame.h"
#include "ui/uConversoes.h"

#include <QFile>

namespace trevik::sim {
namespace {

using namespace std::chrono_literals;

// Flipped into the last checksum byte of every frame sent when a wrong checksum is asked for.
constexpr quint8 kChecksumDamage = 0x5A;
// A frame whose rest does not follow within this time is dropped, as the firmware's receiver does.
constexpr auto kFrameGap = 500ms;

// The checksum bytes of a frame whose length, command and data are bytes.
quint16 checksumOf(const QByteArray& bytes)
{
    // The result brings the sum of all bytes to a multiple of 65536. Bytes 02 10 05 add up to 23,
    // giving 65513, or FF E9; a sum of zero wraps to 0 in the cast.
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += quint8(byte);
    return quint16(65536u - sum % 65536u);
}

} // namespace

ScannerFirmware::ScannerFirmware(const SimOptions& options, SimLog& log, OutputQueue& output)
    : m_options(options), m_log(log), m_output(output)
{
}

QByteArray ScannerFirmware::frame(ScannerCommand command, const QByteArray& data) const
{
    QByteArray bytes =
        frameBytes(MontaFrame(commandText(command), QString::fromLatin1(data.toHex().toUpper())));
    // XOR with a nonzero value always changes the byte, so the checksum is sure to be wrong.
    if (m_options.badChecksum)
        bytes[bytes.size() - 1] = char(quint8(bytes.back()) ^ kChecksumDamage);
    return bytes;
}

void ScannerFirmware::send(const QByteArray& bytes, Clock::time_point due)
{
    // A silent scanner still parses, logs and changes state; only its output is missing.
    if (!m_options.silent)
        m_output.push_back({due, bytes});
}

// Queues the whole answer, with whatever the options put before it. With busyFrames 3 and an
// interval of 200 ms, the busy frames are due at 0, 200 and 400 ms and the answer at 600.
void ScannerFirmware::reply(ScannerCommand command, const QByteArray& data, Clock::time_point now)
{
    Clock::time_point due = now;
    const auto interval = std::chrono::milliseconds(m_options.busyIntervalMs);
    for (int i = 0; i < m_options.busyFrames; ++i, due += interval)
        send(frame(ScannerCommand::Busy), due);
    if (m_options.busyThenSilent)
        return;
    if (!m_options.garbage.isEmpty())
        send(m_options.garbage, due);
    if (m_options.zeroFrame) {
        // The explicit length keeps the zero byte, which would otherwise end the string. The frame
        // has length zero and a correct checksum.
        QByteArray empty{"\x00", 1};
        empty.append(char(static_cast<quint8>(command)));
        const quint16 check = checksumOf(empty);
        send(empty + char(check >> 8) + char(check & 0xFF), due);
    }
    send(frame(command, data), due);
}

void ScannerFirmware::restart(Clock::time_point now)
{
    // Answers not yet sent are lost along with partial input, as in a device that loses its
    // memory.
    m_output.clear();
    m_input.clear();
    m_receivingImage = false;
    m_booting = true;
    m_bootEnd = now + std::chrono::milliseconds(m_options.bootMs);
    m_log.event(QStringLiteral("restarting"));
}

// The earliest time at which advance has something to do, or the maximum when nothing is pending.
// The conditions here must match those in advance, or a wake-up would be missed or come for
// nothing.
Clock::time_point ScannerFirmware::nextEvent() const
{
    Clock::time_point next = Clock::time_point::max();
    if (m_booting)
        next = m_bootEnd;
    // An image transfer has no gap limit, so a slow sender may pause within it.
    if (!m_input.isEmpty() && !m_receivingImage)
        next = std::min(next, m_lastInput + kFrameGap);
    return next;
}

void ScannerFirmware::advance(Clock::time_point now)
{
    if (m_booting && now >= m_bootEnd) {
        m_booting = false;
        m_log.event(QStringLiteral("running"));
        send(frame(m_options.announcement), now);
    }
    if (!m_input.isEmpty() && !m_receivingImage && now >= m_lastInput + kFrameGap) {
        m_log.rx(m_input, QStringLiteral("incomplete frame dropped"));
        m_input.clear();
    }
}

void ScannerFirmware::receive(const QByteArray& bytes, Clock::time_point now)
{
    if (m_booting) {
        m_log.rx(bytes, QStringLiteral("ignored while starting"));
        return;
    }
    m_input += bytes;
    // Renewed by every arrival, so the gap is measured from the latest bytes, not from the frame's
    // start.
    m_lastInput = now;
    if (m_receivingImage)
        receiveImage(now);
    else
        parseFrames(now);
}

void ScannerFirmware::receiveImage(Clock::time_point now)
{
    // The transfer time counts from the first image byte, not from the command that announced it.
    if (m_image.isEmpty() && !m_input.isEmpty())
        m_imageStart = now;
    // Takes no more than the image still lacks; any surplus stays in m_input.
    const qsizetype take = std::min<qsizetype>(kImageSize - m_image.size(), m_input.size());
    m_image += m_input.left(take);
    m_input.remove(0, take);
    if (m_image.size() < kImageSize)
        return;
    m_receivingImage = false;
    const double seconds = std::chrono::duration<double>(now - m_imageStart).count();
    m_log.event(QStringLiteral("image %1 bytes in %2 s").arg(m_image.size()).arg(seconds, 0, 'f', 3));
    // A failure to save is only logged; the scanner answers as if nothing had happened.
    if (!m_options.imagePath.isEmpty()) {
        QFile out(m_options.imagePath);
        if (!out.open(QIODevice::WriteOnly) || out.write(m_image) != m_image.size())
            m_log.event(QStringLiteral("could not save the image to ") + m_options.imagePath);
    }
    if (m_options.rejectImage)
        send(frame(ScannerCommand::ProgramRejected), now);
    else
        restart(now);
}

void ScannerFirmware::parseFrames(Clock::time_point now)
{
    // Handling a frame can start a transfer or a boot, and what follows in m_input is then no
    // longer frames, so the state is checked on each pass.
    while (!m_input.isEmpty() && !m_receivingImage && !m_booting) {
        const auto first = quint8(m_input[0]);
        // The wake-up is a single bare byte without length or checksum, recognised only where a
        // frame would begin.
        if (first == static_cast<quint8>(ScannerCommand::WakeUp)) {
            m_log.rx(m_input.left(1), QStringLiteral("wake-up"));
            restart(now);
            return;
        }
        // The length byte counts the command and its data; itself and two checksum bytes come on
        // top. Length 1, a command without data, makes 4 bytes.
        const qsizetype size = first + 3;
        // The part stays in m_input until the rest arrives or advance drops it.
        if (m_input.size() < size)
            return;
        const QByteArray received = m_input.left(size);
        m_input.remove(0, size);
        handleFrame(received, now);
    }
    // Image bytes that arrived together with the transfer command are used now instead of waiting
    // for the next receive.
    if (m_receivingImage)
        receiveImage(now);
}

void ScannerFirmware::handleFrame(const QByteArray& received, Clock::time_point now)
{
    const qsizetype body = received.size() - 2;
    // The checksum travels high byte first.
    const quint16 carried = quint16(quint8(received[body]) * 256 + quint8(received[body + 1]));
    // A zero length means three bytes in all, with no room for a command, so it is refused even
    // when its checksum is right.
    if (received[0] == 0 || checksumOf(received.left(body)) != carried) {
        m_log.rx(received, QStringLiteral("bad frame"));
        reply(ScannerCommand::Error, {}, now);
        return;
    }
    m_log.rx(received);
    handleCommand(quint8(received[1]), received.mid(2, quint8(received[0]) - 1), now);
}

void ScannerFirmware::handleCommand(quint8 code, const QByteArray& data, Clock::time_point now)
{
    // Each listed code fails once and is served from its second arrival on. A restart does not
    // reset this.
    if (m_options.errorFirst.contains(code) && !m_errorsSent.contains(code)) {
        m_errorsSent.insert(code);
        reply(ScannerCommand::Error, {}, now);
        return;
    }
    const auto command = static_cast<ScannerCommand>(code);
    switch (command) {
    case ScannerCommand::Probe:
        // With answerProbe 3, two probes go unanswered and the third is acknowledged. The count
        // does not advance when every probe is answered.
        if (m_options.answerProbe == SimOptions::kEveryProbe || ++m_probes == m_options.answerProbe)
            acknowledge(command, now);
        return; // any other probe stays unanswered
    case ScannerCommand::SecondProbe:
        acknowledge(command, now);
        return;
    case ScannerCommand::Restart:
        restart(now);
        return;
    case ScannerCommand::SerialNumberWakeUpTypes:
    case ScannerCommand::SerialNumber:
        reply(command, m_options.serialData, now);
        return;
    case ScannerCommand::FirmwareVersion:
        reply(command, m_options.firmwareData, now);
        return;
    case ScannerCommand::MultiAdapter:
        if (m_options.noMultiAdapter)
            reply(ScannerCommand::Error, {}, now);
        else
            acknowledge(command, now);
        return;
    case ScannerCommand::StoredProgram: {
        // Low byte first: 2C 01 is system 300. Data of under two bytes gives -1.
        const int system = data.size() >= 2 ? quint8(data[0]) + 256 * quint8(data[1]) : -1;
        if (!m_options.systems.contains(system)) {
            m_log.event(QStringLiteral("no program for system %1").arg(system));
            reply(ScannerCommand::Error, {}, now);
            return;
        }
        acknowledge(command, now);
        // The selected program starts once the acknowledgement is out.
        const auto acknowledged = m_output.empty() ? now : m_output.back().due;
        // Set here rather than through restart, which would clear the queue and with it the
        // acknowledgement. If that is due at 600 ms, the boot time runs from there.
        m_booting = true;
        m_bootEnd = acknowledged + std::chrono::milliseconds(m_options.bootMs);
        m_log.event(QStringLiteral("loading program of system %1").arg(system));
        return;
    }
    case ScannerCommand::ImageTransfer:
        acknowledge(command, now);
        m_receivingImage = true;
        // An empty image also marks the next byte as the first, which starts the timing in
        // receiveImage.
        m_image.clear();
        return;
    case ScannerCommand::StartupConfirmation:
        reply(command, {}, now);
        return;
    default:
        reply(ScannerCommand::Error, {}, now);
        return;
    }
}

} // namespace trevik::sim
