#include "ReceivePacer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace trevik::sim {
namespace {

using namespace std::chrono_literals;

constexpr int kBaud = 57600;
constexpr long long kBitsNs = 10'000'000'000LL; // ten bits, in nanoseconds times the baud rate

struct Chunk
{
    Clock::duration writtenAt;
    int bytes;
};

// A sender that writes chunks into the port, and a reader that wakes at the given times, takes what the
// pacer allows and, between bursts, reports data when the port holds some (as poll would).
std::vector<Clock::duration> acceptanceTimes(const std::vector<Chunk>& chunks,
                                             const std::vector<Clock::duration>& wakes)
{
    const Clock::time_point zero{};
    ReceivePacer pacer(kBaud);
    std::vector<Clock::duration> accepted;
    int written = 0;
    std::size_t nextChunk = 0;
    for (const Clock::duration wake : wakes) {
        while (nextChunk < chunks.size() && chunks[nextChunk].writtenAt <= wake)
            written += chunks[nextChunk++].bytes;
        const std::size_t waiting = std::size_t(written) - accepted.size();
        const std::size_t asked = pacer.allowance(zero + wake);
        const std::size_t got = std::min(asked, waiting);
        pacer.taken(got, asked);
        accepted.insert(accepted.end(), got, wake);
        if (!pacer.inBurst() && waiting > got)
            pacer.dataSeen(zero + wake);
    }
    return accepted;
}

// When byte k could at the earliest have come off a real line: after the one before it and after it was
// written, ten bits later. Times are nanoseconds multiplied by the baud rate, so nothing is rounded.
std::vector<long long> wireLowerBounds(const std::vector<Chunk>& chunks)
{
    std::vector<long long> bounds;
    long long previous = 0;
    for (const Chunk& chunk : chunks)
        for (int i = 0; i < chunk.bytes; ++i) {
            const long long written = std::chrono::nanoseconds(chunk.writtenAt).count() * kBaud;
            previous = std::max(previous, written) + kBitsNs;
            bounds.push_back(previous);
        }
    return bounds;
}

std::vector<Clock::duration>
wakesEvery(Clock::duration step, Clock::duration until,
           const std::vector<std::pair<Clock::duration, Clock::duration>>& lateAt = {})
{
    std::vector<Clock::duration> wakes;
    for (Clock::duration t{}; t <= until; t += step) {
        for (const auto& [at, late] : lateAt)
            if (t == at)
                t += late;
        wakes.push_back(t);
    }
    return wakes;
}

// The pacer never takes a byte before a real line at the baud rate could have delivered it, whether the
// reader wakes late or the sender leaves the line idle between chunks; and a late wake-up costs nothing
// once the reader is back: the last byte goes in at the first wake after a real line would have it.
TEST(ReceivePacer, NeverFasterThanTheLineAndLateWakeUpsCaughtUp)
{
    const struct
    {
        const char* name;
        std::vector<Chunk> chunks;
        std::vector<Clock::duration> wakes;
        bool caughtUp; // the reader is awake when the last byte is due
    } cases[] = {
        {"whole image written at once, reader on time", {{0ms, 65536}}, wakesEvery(1ms, 12s), true},
        {"whole image, reader late by 40 ms now and then",
         {{0ms, 65536}},
         wakesEvery(1ms, 12s, {{100ms, 40ms}, {2s, 40ms}, {5s, 25ms}, {11s, 40ms}}),
         true},
        {"reader waking every 7 ms", {{0ms, 4096}}, wakesEvery(7ms, 2s), true},
        {"chunks with idle gaps between them",
         {{0ms, 16}, {100ms, 16}, {250ms, 600}, {251ms, 16}},
         wakesEvery(1ms, 1s),
         false},
        {"chunk written while the reader is late, after an idle line",
         {{0ms, 16}, {50ms, 100}},
         wakesEvery(1ms, 1s, {{40ms, 20ms}}),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Clock::duration> accepted = acceptanceTimes(c.chunks, c.wakes);
        const std::vector<long long> bounds = wireLowerBounds(c.chunks);
        ASSERT_EQ(accepted.size(), bounds.size());
        for (std::size_t k = 0; k < accepted.size(); ++k)
            ASSERT_GE(std::chrono::nanoseconds(accepted[k]).count() * kBaud, bounds[k]) << "byte " << k + 1;
        if (c.caughtUp) {
            const auto firstWakeAfter = *std::find_if(c.wakes.begin(), c.wakes.end(), [&](Clock::duration w) {
                return std::chrono::nanoseconds(w).count() * kBaud >= bounds.back();
            });
            EXPECT_EQ(accepted.back(), firstWakeAfter);
        }
    }
}

TEST(ReceivePacer, WithoutABaudRateTakesWhateverHasCome)
{
    ReceivePacer pacer(0);
    const Clock::time_point now{};
    EXPECT_EQ(pacer.allowance(now), 0u); // nothing seen yet
    pacer.dataSeen(now);
    EXPECT_GE(pacer.allowance(now), 4096u);
    pacer.taken(10, pacer.allowance(now));
    EXPECT_FALSE(pacer.inBurst());
}

} // namespace
} // namespace trevik::sim
