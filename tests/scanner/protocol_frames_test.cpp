#include "NamedCase.h"
#include "ProtocolHarness.h"
#include "PtyPeer.h"
#include "ScannerLogFile.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::ProtocolHarness;
using test::ScannerSimProcess;

TEST(FrameLayer, TheWorkedFramesGoOutByteForByteAndTheirRepliesMatch)
{
    ScannerSimProcess sim;
    ProtocolHarness h(TTipoEquip::NONE_EQUIP);
    h.open(sim);
    QList<TFrame> read;
    h.protocolo->OnFrameLido = [&](const TFrame& frame) { read.append(frame); };

    h.protocolo->EnviaFrame(MontaFrame("80", ""));
    EXPECT_EQ(h.protocolo->AguardaResposta("55", "80", 1500), TResposta::OK);
    h.protocolo->EnviaFrame(MontaFrame("60", "12345678"));
    EXPECT_EQ(h.protocolo->AguardaResposta("55", "60", 1500), TResposta::OK);
    h.protocolo->EnviaFrame(MontaFrame("72", ""));
    QString data;
    EXPECT_EQ(h.protocolo->AguardaResposta("72", "", data, 1500), TResposta::OK);
    EXPECT_EQ(data, "0123");

    EXPECT_EQ(sim.frames("RX"), QStringList({"01 80 FF 7F", "05 60 12 34 56 78 FE 87", "01 72 FF 8D"}));
    EXPECT_EQ(sim.frames("TX"), QStringList({"02 55 80 FF 29", "02 55 60 FF 49", "03 72 01 23 FF 67"}));
    EXPECT_EQ(h.protocolo->UltimoFrameEnv().Comando, "72");
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0], (TFrame{"02", "55", "80", "FF", "29"}));
}

struct WaitCase
{
    const char* name;
    QStringList simOptions;
    QString send;
    QString replyCommand;
    QString replyData;
    int timeoutMs;
    TResposta expected;
    QString expectedData;
};

class AguardaRespostaTest : public ::testing::TestWithParam<WaitCase>
{
};

TEST_P(AguardaRespostaTest, EndsAsTheScannersAnswerDecides)
{
    const WaitCase& c = GetParam();
    ScannerSimProcess sim(c.simOptions);
    ProtocolHarness h(TTipoEquip::NONE_EQUIP);
    h.open(sim);
    h.protocolo->EnviaFrame(MontaFrame(c.send, ""));
    QString data = "unchanged";
    EXPECT_EQ(h.protocolo->AguardaResposta(c.replyCommand, c.replyData, data, c.timeoutMs), c.expected);
    EXPECT_EQ(data, c.expected == TResposta::OK ? c.expectedData : "unchanged");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AguardaRespostaTest,
    ::testing::Values(
        WaitCase{"Acknowledgement", {}, "80", "55", "80", 1500, TResposta::OK, "80"},
        WaitCase{"AnotherAcknowledgementIsNoMatch", {}, "6A", "55", "80", 500, TResposta::TIMEOUT, ""},
        WaitCase{"WrongChecksumIsAccepted", {"--bad-checksum"}, "80", "55", "80", 1500, TResposta::OK, "80"},
        WaitCase{"ZeroLengthFrameCountsAsNothing",
                 {"--zero-frame"},
                 "69",
                 "69",
                 "",
                 1500,
                 TResposta::OK,
                 "01E240"},
        WaitCase{"ErrorFrame", {"--error-first", "72"}, "72", "72", "", 1500, TResposta::FRAME_ERROR, ""},
        WaitCase{"BusyFramesOutlastTheTimeout",
                 {"--busy", "5", "--busy-interval", "500"},
                 "72",
                 "72",
                 "",
                 2000,
                 TResposta::OK,
                 "0123"},
        WaitCase{"BusyThenSilence",
                 {"--busy", "2", "--busy-interval", "200", "--busy-then-silent"},
                 "72",
                 "72",
                 "",
                 1000,
                 TResposta::TIMEOUT,
                 ""},
        WaitCase{"TrickledBytes", {"--trickle", "40"}, "69", "69", "", 1500, TResposta::OK, "01E240"},
        WaitCase{"Silence", {"--silent"}, "80", "55", "80", 500, TResposta::TIMEOUT, ""},
        WaitCase{"GarbageDesynchronisesTheReading",
                 {"--garbage", "07"},
                 "80",
                 "55",
                 "80",
                 800,
                 TResposta::TIMEOUT,
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AguardaInicializacao, TakesEitherAnnouncementAndTheRejectionOnlyDuringALoad)
{
    const struct
    {
        const char* name;
        QByteArray first;
        QByteArray later;
        bool loading;
        TResposta expected;
    } cases[] = {
        {"80", "0180ff7f", "", false, TResposta::OK},
        {"00", "0100ffff", "", false, TResposta::OK},
        {"5A while loading", "015affa5", "", true, TResposta::FLX_INVALIDO},
        {"5A otherwise is ignored", "015affa5", "0180ff7f", false, TResposta::OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScannerLogFile log;
        test::PtyPeer peer;
        ProtocolHarness h(TTipoEquip::NONE_EQUIP);
        ASSERT_EQ(h.protocolo->serial().Conecta(peer.path(), 57600), TRespostaSerial::OK_SERIAL);
        peer.send(c.first);
        QElapsedTimer clock;
        clock.start();
        bool sent = c.later.isEmpty();
        h.protocolo->serial().setPump([&](PumpMode) {
            if (!sent && clock.elapsed() > 200) {
                sent = true;
                peer.send(c.later);
            }
        });
        EXPECT_EQ(h.protocolo->AguardaInicializacao(c.loading), c.expected);
        EXPECT_TRUE(log.contains("Entrou"));
        EXPECT_EQ(log.contains("Saiu por resposta"), c.expected == TResposta::OK);
    }
}

TEST(AguardaInicializacao, AnUnplugInTheMiddleEndsItWithTimeoutAtOnce)
{
    const struct
    {
        const char* name;
        bool byUsbNotice;
    } cases[] = {{"USB removal notice", true}, {"cable pulled", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScannerLogFile log;
        // A restart that never ends; the simulator vanishes shortly after the wake-up byte.
        ScannerSimProcess sim({"--boot-ms", "600000", "--unplug-after", c.byUsbNotice ? "600000" : "300"});
        ProtocolHarness h(TTipoEquip::MIRBEL);
        h.open(sim);
        QElapsedTimer clock;
        clock.start();
        bool unplugged = !c.byUsbNotice;
        h.protocolo->serial().setPump([&](PumpMode) {
            if (!unplugged && clock.elapsed() > 300) {
                unplugged = true;
                h.usb().unplug();
            }
        });
        h.protocolo->EnviaByte("AA");
        EXPECT_EQ(h.protocolo->AguardaInicializacao(false), TResposta::TIMEOUT);
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_FALSE(h.protocolo->serial().Conectada());
        EXPECT_TRUE(log.contains("Saiu por falta de conex"));
    }
}

TEST(TProtocolo, AnOperationStartedFromInsideAWaitIsRefused)
{
    ScannerSimProcess sim({"--busy", "2", "--busy-interval", "200"});
    ProtocolHarness h(TTipoEquip::TANU);
    h.open(sim);
    QList<TResposta> refused;
    bool busySeen = false;
    h.protocolo->serial().setPump([&](PumpMode) {
        busySeen = busySeen || h.protocolo->operationRunning();
        if (refused.isEmpty()) {
            int serial = 0;
            refused.append(h.protocolo->GetNrSerie(serial));
            refused.append(h.protocolo->Conecta());
            refused.append(h.protocolo->AguardaResposta("55", "80", 100));
        }
    });
    int serial = 0;
    EXPECT_EQ(h.protocolo->GetNrSerie(serial), TResposta::OK);
    EXPECT_EQ(serial, 123456);
    EXPECT_TRUE(busySeen);
    EXPECT_EQ(refused, QList<TResposta>({TResposta::NONE, TResposta::NONE, TResposta::NONE}));
    EXPECT_EQ(sim.frames("RX"), QStringList{"01 69 FF 96"});
    EXPECT_FALSE(h.protocolo->operationRunning());
}

TEST(TProtocolo, ComNumberAndTheClosingOfAnOpenPort)
{
    ProtocolHarness h(TTipoEquip::NONE_EQUIP);
    EXPECT_EQ(h.protocolo->ComNumber(), 0);
    h.protocolo->setPortaCom("COM12");
    EXPECT_EQ(h.protocolo->ComNumber(), 12);
    h.protocolo->setPortaCom("/dev/ttyACM0");
    EXPECT_EQ(h.protocolo->ComNumber(), 1);
    EXPECT_EQ(h.protocolo->BoudRate(), 57600);
    EXPECT_FALSE(h.protocolo->Localizado());

    test::PtyPeer peer;
    ASSERT_EQ(h.protocolo->serial().Conecta(peer.path(), 57600), TRespostaSerial::OK_SERIAL);
    h.protocolo.reset();
    TSerial other(makePlatformSerialTransport(), test::fakePorts({}));
    EXPECT_EQ(other.Conecta(peer.path(), 57600), TRespostaSerial::OK_SERIAL);
}

} // namespace
} // namespace trevik
