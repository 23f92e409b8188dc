#pragma once

#include "OutputQueue.h"
#include "SimLog.h"
#include "SimOptions.h"
#include "scanner/ScannerCommand.h"

#include <QSet>

namespace trevik::sim {

// The scanner's side of the protocol: takes the bytes the PC sends and queues the answers.
class ScannerFirmware
{
public:
    ScannerFirmware(const SimOptions& options, SimLog& log, OutputQueue& output);

    void receive(const QByteArray& bytes, Clock::time_point now);
    // Ends a start-up, drops a frame that stopped half-way.
    void advance(Clock::time_point now);
    // Whether it has stopped reading in the middle of an image (the stall failure mode).
    bool stalled() const
    {
        return m_receivingImage && m_options.stallImageAfter >= 0 &&
               m_image.size() + m_input.size() >= m_options.stallImageAfter;
    }
    // When advance has something to do; Clock::time_point::max() when nothing is pending.
    Clock::time_point nextEvent() const;

private:
    static constexpr int kImageSize = 65536;

    void parseFrames(Clock::time_point now);
    void handleFrame(const QByteArray& frame, Clock::time_point now);
    void handleCommand(quint8 code, const QByteArray& data, Clock::time_point now);
    void receiveImage(Clock::time_point now);
    void restart(Clock::time_point now);
    QByteArray frame(ScannerCommand command, const QByteArray& data = QByteArray()) const;
    // A reply, with the busy frames, garbage and zero-length frame the options ask for.
    void reply(ScannerCommand command, const QByteArray& data, Clock::time_point now);
    void acknowledge(ScannerCommand command, Clock::time_point now)
    {
        reply(ScannerCommand::Acknowledgement, QByteArray(1, char(static_cast<quint8>(command))), now);
    }
    void send(const QByteArray& bytes, Clock::time_point due);

    const SimOptions& m_options;
    SimLog& m_log;
    OutputQueue& m_output;
    QByteArray m_input;
    Clock::time_point m_lastInput{};
    bool m_booting = false;
    Clock::time_point m_bootEnd{};
    bool m_receivingImage = false;
    QByteArray m_image;
    Clock::time_point m_imageStart{};
    int m_probes = 0;
    QSet<quint8> m_errorsSent;
};

} // namespace trevik::sim
