#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::ProtocolHarness;
using test::ScannerSimProcess;

// What the simulator sends in each of its failure modes: the misbehaving scanner that the frame tests
// on the scripted port stand for.
TEST(ScannerSimulator, EachFailureModeSendsWhatItSays)
{
    const QString busy = "01 04 FF FB";
    const struct
    {
        QStringList options;
        QString request;
        QStringList sent;
    } cases[] = {
        {{}, "80", {"02 55 80 FF 29"}},
        {{"--bad-checksum"}, "80", {"02 55 80 FF 73"}},
        {{"--zero-frame"}, "69", {"00 69 FF 97", "04 69 01 E2 40 FE 70"}},
        {{"--garbage", "07"}, "80", {"07", "02 55 80 FF 29"}},
        {{"--busy", "2", "--busy-interval", "100"}, "72", {busy, busy, "03 72 01 23 FF 67"}},
        {{"--busy", "2", "--busy-interval", "100", "--busy-then-silent"}, "72", {busy, busy}},
        {{"--trickle", "20"}, "69", {"04 69 01 E2 40 FE 70"}},
        {{"--error-first", "72"}, "72", {"01 FF FF 00"}},
        {{"--silent"}, "80", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        ScannerSimProcess sim(c.options);
        ProtocolHarness h(TTipoEquip::NONE_EQUIP);
        h.open(sim);
        h.protocolo->EnviaFrame(MontaFrame(c.request, ""));
        // A reply nobody sends: the wait takes in what the simulator says until it falls silent (or errs).
        h.protocolo->AguardaResposta("EE", "", 800);
        EXPECT_EQ(sim.frames("TX"), c.sent);
    }
}

} // namespace
} // namespace trevik
