// Figures of the scanner link against the simulator: CPU and event-loop stalls while waiting, read
// time-out accuracy and the program image transfer at the real baud rate.
#include "BenchSimulator.h"
#include "app/EventPump.h"
#include "scanner/TProtocolo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

using namespace trevik;
using bench::BenchSimulator;

// Lists nothing, because the port name comes from the simulator and goes straight to Conecta.
class NoPorts final : public PortEnumerator
{
public:
    QList<SerialPortInfo> ports() const override { return {}; }
};

// Callers declare sim before the returned object, so that the protocol is destroyed while the
// simulator still runs.
std::unique_ptr<TProtocolo> openProtocol(const BenchSimulator& sim)
{
    auto protocolo = std::make_unique<TProtocolo>(
        std::make_unique<TSerial>(makePlatformSerialTransport(), std::make_unique<NoPorts>()),
        std::make_unique<TComponentUSB>());
    if (protocolo->serial().Conecta(sim.port(), 57600) != TRespostaSerial::OK_SERIAL)
        throw std::runtime_error("cannot open the simulator's port");
    return protocolo;
}

// User plus system time of this process alone; the simulator is a separate process and is not
// counted. 2 s and 350000 us give 2.35.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processes Qt events as the program does, and notes the longest time between two pump calls and the
// longest stall of the event loop (a 1 ms timer that fires late), which also covers the fixed pauses.
struct PumpWatch
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ticker;

    PumpWatch()
    {
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            // The time between two ticks is the stall: ticks at 10 ms and 47 ms give 37 ms,
            // against about 1 ms when the loop turns freely.
            const qint64 now = clock.nsecsElapsed();
            longestStall = std::max(longestStall, now - lastTick);
            lastTick = now;
        });
    }

    // Begins a fresh measurement, so one object can serve several scenarios in turn. The pump
    // handler captures this, so the object must outlive every pumped wait.
    void start()
    {
        clock.start();
        last = lastTick = 0;
        longest = longestStall = 0;
        ticker.start();
        setEventPump([this] {
            // The time is taken before processEvents, so what the event handlers use counts
            // towards the next gap. With last at 0, the first gap runs from start() itself.
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
            QCoreApplication::processEvents();
        });
    }
    QString gaps() const
    {
        return QString::asprintf(
            "longest pump gap %.1f ms, longest event-loop stall %.1f ms (targets <= 50 ms)",
            double(longest) / 1e6, double(longestStall) / 1e6);
    }
};

void silentWait(PumpWatch& pump)
{
    BenchSimulator sim({"--silent"});
    auto protocolo = openProtocol(sim);
    protocolo->EnviaFrame(MontaFrame("80", ""));
    // Started after the frame is sent, so that the figures cover only the wait.
    pump.start();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const TResposta result = protocolo->AguardaResposta("55", "80", 30000);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    // 0.15 s of CPU over a 30 s wait prints as 0.5 %.
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("silent 30 s wait: %s after %.3f s, CPU %.3f s = %.3f %% of one core (target <= 1 %%), %s\n",
                qPrintable(responseName(result)), seconds, cpu, 100 * cpu / seconds, qPrintable(pump.gaps()));
}

void readTimeouts(PumpWatch& pump)
{
    BenchSimulator sim({"--silent"});
    auto protocolo = openProtocol(sim);
    for (const int timeout : {500, 1500, 5000, 30000}) {
        // One run for 30 s and three for the shorter time-outs keep this to about 51 s: 3 x (0.5 +
        // 1.5 + 5) + 30.
        const int rounds = timeout >= 30000 ? 1 : 3;
        double worst = 0;
        pump.start();
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            protocolo->serial().LerBytes(1, timeout);
            // Counts lateness only: a 1500 ms read that ends after 1503.2 ms gives 3.2, and an
            // earlier end leaves worst as it was.
            worst = std::max(worst, double(clock.nsecsElapsed()) / 1e6 - timeout);
        }
        std::printf(
            "LerBytes time-out %5d ms: ends at most %.2f ms late over %d run(s) (target <= 5 ms), %s\n",
            timeout, worst, rounds, qPrintable(pump.gaps()));
    }
}

void busyWait(PumpWatch& pump)
{
    BenchSimulator sim({"--busy", "10", "--busy-interval", "300", "--trickle", "20"});
    auto protocolo = openProtocol(sim);
    protocolo->EnviaFrame(MontaFrame("72", ""));
    pump.start();
    // The result is printed, not checked, so a reply other than OK does not stop the later
    // scenarios.
    const TResposta result = protocolo->AguardaResposta("72", "", 2000);
    std::printf("busy and trickled reply: %s, %s\n", qPrintable(responseName(result)),
                qPrintable(pump.gaps()));
}

void imageLoad(PumpWatch& pump)
{
    // Ten bits per byte on the line (start bit, eight data bits, stop bit): 655360 bits at 57600
    // baud take 11.378 s.
    constexpr double wireSeconds = 65536.0 * 10 / 57600;
    BenchSimulator sim({"--baud", "57600", "--boot-ms", "200"});
    auto protocolo = openProtocol(sim);
    QByteArray image(65536, '\0');
    // A 256-byte pattern in which each byte value occurs once, then repeats: 7, 38, 69 and so on,
    // with 255 at index 8 wrapping to 30 at index 9.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 31 + 7);
    QElapsedTimer streaming;
    qint64 streamStart = 0;
    qint64 streamEnd = 0;
    pump.start();
    // The call with 0 starts the timer, so it has to come before the others. The first non-zero
    // count sets streamStart and the full size sets streamEnd; the printed write time is the span
    // between those two.
    const TResposta result = protocolo->transferImage(image, [&](int sent) {
        if (sent == 0)
            streaming.start();
        else if (streamStart == 0)
            streamStart = streaming.nsecsElapsed();
        if (sent == image.size())
            streamEnd = streaming.nsecsElapsed();
    });
    // finishLoad runs only after a successful transfer; otherwise the transfer's own result is
    // printed in both places.
    const TResposta started = result == TResposta::OK ? protocolo->finishLoad() : result;
    // The simulator's own timing, read from its log after the load has ended. 11.379 s gives a
    // ratio of 1.0001; -1 means that no image event was found.
    const double received = sim.eventSeconds("image");
    std::printf(
        "image load at 57600 baud: %s / %s; the scanner took the 65536 bytes in %.3f s = %.4f x the wire "
        "time %.3f s (target <= 1.02); the program's writes took %.3f s (the port buffers the rest); "
        "%s (the pump gap includes the fixed 2 s pause, which takes no input but keeps the loop running)\n",
        qPrintable(responseName(result)), qPrintable(responseName(started)), received, received / wireSeconds,
        wireSeconds, double(streamEnd - streamStart) / 1e9, qPrintable(pump.gaps()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        // Needs app to exist first, since its QTimer depends on the application's event
        // dispatcher.
        PumpWatch pump;
        // Each scenario starts its own simulator process. An exception from one skips the rest and
        // ends the program with exit code 1.
        busyWait(pump);
        imageLoad(pump);
        readTimeouts(pump);
        silentWait(pump);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scanner_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
