#pragma once

#include "scanner/ScannerCommand.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace trevik::sim {

// How the simulated scanner behaves; every failure mode is off by default.
struct SimOptions
{
    QString linkPath;  // a symbolic link to the port, made at start and removed at exit
    QString logPath;   // frame log; "-" is standard error
    QString imagePath; // where a received program image is saved
    QByteArray serialData = QByteArray::fromHex("01E240");
    QByteArray firmwareData = QByteArray::fromHex("0123");
    bool noMultiAdapter = false;
    QSet<int> systems{1234};
    int bootMs = 1000;
    ScannerCommand announcement = ScannerCommand::Announcement;
    bool silent = false;
    QSet<quint8> errorFirst; // commands whose first request gets the error frame
    int busyFrames = 0;
    int busyIntervalMs = 500;
    bool busyThenSilent = false;
    int trickleMs = 0;
    bool badChecksum = false;
    bool zeroFrame = false;
    QByteArray garbage;
    int baud = 0;                     // 0: as fast as the pseudo-terminal goes
    std::optional<int> unplugAfterMs; // vanish this long after the first byte received
    static constexpr int kEveryProbe = 0;
    int answerProbe = kEveryProbe;
    bool rejectImage = false;
    int stallImageAfter = -1; // stop reading once this many image bytes have come; -1: never
    bool stdinLifeline = false;
};

// Parses the command line; on error returns nothing and sets error.
std::optional<SimOptions> parseSimOptions(const QStringList& arguments, QString& error);
QString simUsage();

} // namespace trevik::sim
