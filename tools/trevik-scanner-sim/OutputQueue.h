#pragma once

#include <QByteArray>
#include <chrono>
#include <deque>

namespace trevik::sim {

using Clock = std::chrono::steady_clock;

// What the scanner is going to send: pieces, each not before its time, in order.
struct OutputPiece
{
    Clock::time_point due;
    QByteArray bytes;
};

using OutputQueue = std::deque<OutputPiece>;

} // namespace trevik::sim
