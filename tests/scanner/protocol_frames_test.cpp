/*
 * Drives TProtocolo from single frames up to whole operations and checks how each wait ends. Most
 * tests put a scripted port behind the protocol, which answers exact request bytes with pieces
 * sent at set delays; the others use the simulator process or a pseudo-terminal. A request goes
 * out through EnviaFrame(), and AguardaResposta() then reads frames until one matches, an error
 * frame arrives, the port is lost or the time is up. While waiting, the protocol keeps calling the
 * pump set on its serial port, and several tests use that hook to act in the middle of a wait.
 */
#include "ScannerLogFile.h"
#include "app/EventPump.h"
#include "support/NamedCase.h"
#include "support/ProtocolHarness.h"
#include "support/PtyPeer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::ProtocolHarness;
using test::ScannerSimProcess;

using Reply = std::vector<test::ScriptedTransport::Piece>;

TEST(FrameLayer, TheWorkedFramesGoOutByteForByteAndTheirRepliesMatch)
{
    ProtocolHarness h(TTipoEquip::NONE_EQUIP, ProtocolHarness::Scripted{});
    // The first byte counts the command and data bytes, and the last two are 0x10000 minus the sum
    // of all bytes before them. Here 02 + 55 + 80 = D7 and 10000 - D7 = FF29; for the request, 01
    // + 80 = 81 gives FF7F.
    h.port().answer("0180ff7f", {{0, "025580ff29"}});
    h.port().answer("056012345678fe87", {{0, "025560ff49"}});
    h.port().answer("0172ff8d", {{0, "03720123ff67"}});
    QList<TFrame> read;
    h.protocolo->OnFrameLido = [&](const TFrame& frame) { read.append(frame); };

    h.protocolo->EnviaFrame(MontaFrame("80", ""));
    // An acknowledgement is a 55 frame whose data is the command it answers, so the wait names
    // both.
    EXPECT_EQ(h.protocolo->AguardaResposta("55", "80", 1500), TResposta::OK);
    h.protocolo->EnviaFrame(MontaFrame("60", "12345678"));
    EXPECT_EQ(h.protocolo->AguardaResposta("55", "60", 1500), TResposta::OK);
    h.protocolo->EnviaFrame(MontaFrame("72", ""));
    QString data;
    // Empty reply data matches whatever data the frame carries, and this overload hands that data
    // back as hex text.
    EXPECT_EQ(h.protocolo->AguardaResposta("72", "", data, 1500), TResposta::OK);
    EXPECT_EQ(data, "0123");

    EXPECT_EQ(h.port().written(), QByteArray::fromHex("0180ff7f 056012345678fe87 0172ff8d"));
    EXPECT_EQ(h.port().purges(), 3); // before every frame
    EXPECT_EQ(h.protocolo->UltimoFrameEnv().Comando, "72");
    ASSERT_EQ(read.size(), 3);
    // Fields are uppercase hex text, with the two checksum bytes held apart as FF and 29.
    EXPECT_EQ(read[0], (TFrame{"02", "55", "80", "FF", "29"}));
}

// The bytes of a reply one by one, ms apart.
Reply trickled(const QByteArray& hex, int ms)
{
    Reply pieces;
    // i walks over hex digits, two to a byte: with ms = 40 the third byte has i = 4 and is sent at
    // 80. The bound i + 1 < size leaves out a lone last digit.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        pieces.push_back({int(i / 2) * ms, hex.mid(i, 2)});
    return pieces;
}

// Busy frames every ms, then the reply (or nothing when it is empty).
Reply busy(int frames, int ms, const QByteArray& reply = {})
{
    Reply pieces;
    for (int i = 0; i < frames; ++i)
        pieces.push_back({i * ms, "0104fffb"});
    // The reply takes the slot after the last busy frame: busy(5, 500, r) puts busy frames at 0 to
    // 2000 ms and r at 2500 ms.
    if (!reply.isEmpty())
        pieces.push_back({frames * ms, reply});
    return pieces;
}

// The data 01E240 is 123456 in decimal, the serial number that GetNrSerie() reads from the
// simulator further down.
const QByteArray kSerialReply = "046901e240fe70";

// One request and the way the wait for its reply must end. An empty replyData accepts any data;
// expectedData counts only when OK is expected.
struct WaitCase
{
    const char* name;
    QByteArray request;
    Reply reply;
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
    ProtocolHarness h(TTipoEquip::NONE_EQUIP, ProtocolHarness::Scripted{});
    const TFrame request = MontaFrame(c.request, "");
    // The answer is keyed on the same bytes that are sent below, so a case needs to name only the
    // command.
    h.port().answer(frameBytes(request).toHex(), c.reply);
    h.protocolo->EnviaFrame(request);
    // A marker: a wait that fails must leave the caller's string alone, and even clearing it would
    // show up here.
    QString data = "unchanged";
    EXPECT_EQ(h.protocolo->AguardaResposta(c.replyCommand, c.replyData, data, c.timeoutMs), c.expected);
    EXPECT_EQ(data, c.expected == TResposta::OK ? c.expectedData : "unchanged");
}

// Busy frames restart the time-out: the reply comes at 2500 ms although the wait allows 2000. With
// busy frames at 0 and 200 ms and then silence, the wait still ends. The checksum is read but not
// compared, so 73 in place of 29 passes. A zero-length frame is skipped and the reading goes on
// with the next one. A stray 07 is taken for a length, which calls for ten bytes in all; only six
// arrive, so the acknowledgement inside them is never seen.
INSTANTIATE_TEST_SUITE_P(
    Cases, AguardaRespostaTest,
    ::testing::Values(
        WaitCase{"Acknowledgement", "80", {{0, "025580ff29"}}, "55", "80", 1500, TResposta::OK, "80"},
        WaitCase{"AnotherAcknowledgementIsNoMatch",
                 "6A",
                 {{0, "02556aff3f"}},
                 "55",
                 "80",
                 500,
                 TResposta::TIMEOUT,
                 ""},
        WaitCase{"WrongChecksumIsAccepted", "80", {{0, "025580ff73"}}, "55", "80", 1500, TResposta::OK, "80"},
        WaitCase{"ZeroLengthFrameCountsAsNothing",
                 "69",
                 {{0, "0069ff97" + kSerialReply}},
                 "69",
                 "",
                 1500,
                 TResposta::OK,
                 "01E240"},
        WaitCase{"ErrorFrame", "72", {{0, "01ffff00"}}, "72", "", 1500, TResposta::FRAME_ERROR, ""},
        WaitCase{"BusyFramesOutlastTheTimeout", "72", busy(5, 500, "03720123ff67"), "72", "", 2000,
                 TResposta::OK, "0123"},
        WaitCase{"BusyThenSilence", "72", busy(2, 200), "72", "", 1000, TResposta::TIMEOUT, ""},
        WaitCase{"TrickledBytes", "69", trickled(kSerialReply, 40), "69", "", 1500, TResposta::OK, "01E240"},
        WaitCase{"Silence", "80", {}, "55", "80", 500, TResposta::TIMEOUT, ""},
        WaitCase{"GarbageDesynchronisesTheReading",
                 "80",
                 {{0, "07025580ff29"}},
                 "55",
                 "80",
                 800,
                 TResposta::TIMEOUT,
                 ""}),
    test::CaseName());

TEST(AguardaResposta, APortLostInTheMiddleOfAFrameEndsTheWaitAtOnce)
{
    ProtocolHarness h(TTipoEquip::NONE_EQUIP, ProtocolHarness::Scripted{});
    h.port().answer("0172ff8d", {{0, "037201"}});
    // The length byte 03 announces a frame of six bytes. The port disappears once the three
    // scripted ones are read, so the wait is cut off inside the frame.
    h.port().loseAfterReading(3);
    QList<TFrame> read;
    h.protocolo->OnFrameLido = [&](const TFrame& frame) { read.append(frame); };
    h.protocolo->EnviaFrame(MontaFrame("72", ""));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(h.protocolo->AguardaResposta("72", "", 20000), TResposta::TIMEOUT);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(h.protocolo->serial().Conectada());
    // The half frame is dropped: the reader reports an all-empty frame, as for nothing received.
    ASSERT_FALSE(read.isEmpty());
    EXPECT_EQ(read.last(), TFrame());
}

TEST(AguardaInicializacao, TakesEitherAnnouncementAndTheRejectionOnlyDuringALoad)
{
    // Both 80 and 00 count as the scanner's announcement. 5A ends the wait as FLX_INVALIDO only
    // while loading; otherwise the wait carries on until a real announcement comes.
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
        ProtocolHarness h(TTipoEquip::NONE_EQUIP, ProtocolHarness::Scripted{});
        h.port().send(c.first);
        // The delay puts the 80 clearly after the 5A, so the wait has to pass over the first frame
        // before it can succeed.
        if (!c.later.isEmpty())
            h.port().send(c.later, 200);
        EXPECT_EQ(h.protocolo->AguardaInicializacao(c.loading), c.expected);
        EXPECT_TRUE(log.contains("Entrou"));
        // A rejection ends the wait as well, but it doesn't leave this line in the log.
        EXPECT_EQ(log.contains("Saiu por resposta"), c.expected == TResposta::OK);
    }
}

TEST(AguardaInicializacao, AnUnplugInTheMiddleEndsItWithTimeoutAtOnce)
{
    // Two ways to lose the scanner: in the first the simulator stays alive and only the USB notice
    // tells of the removal, in the second the simulator goes away and no notice comes.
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
        // Starts out true when the simulator does the vanishing, so that the pump sends no notice.
        // The pump sets it before calling unplug(), which keeps the notice to a single one even if
        // that call pumps again.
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

// Every pump of an operation goes through the transport's pump: the fixed pause after the wake-up byte
// lets no input run, the waits after it let everything run, and the program-wide pump is not called.
TEST(TProtocolo, PumpsOnlyThroughItsTransportAndTakesNoInputDuringAPause)
{
    ProtocolHarness h(TTipoEquip::NONE_EQUIP, ProtocolHarness::Scripted{});
    // The first pause has to be long enough for at least two pumps, since the test asks for last >
    // first below.
    h.protocolo->setFixedPauses({300, 0});
    // The wake-up byte draws the announcement, and only then does the test frame 80 get its
    // acknowledgement.
    h.port().answer("aa", {{0, "0180ff7f"}});
    h.port().answer("0180ff7f", {{0, "025580ff29"}});
    QList<PumpMode> modes;
    h.protocolo->serial().setPump([&](PumpMode mode) { modes.append(mode); });
    int globalPumps = 0;
    setEventPump([&] { ++globalPumps; });
    EXPECT_EQ(h.protocolo->TestaComunicacao("scripted"), TResposta::OK);
    // Takes the hook out before the counter it refers to goes out of scope.
    setEventPump({});
    EXPECT_EQ(globalPumps, 0);
    // One unbroken run of input-free pumps (the pause), then the waits' full pumps.
    const qsizetype first = modes.indexOf(PumpMode::NoUserInput);
    const qsizetype last = modes.lastIndexOf(PumpMode::NoUserInput);
    ASSERT_GE(first, 0);
    EXPECT_GT(last, first);
    // The count equals the span only if no other mode lies in between: with first = 0 and last = 5
    // there must be six.
    EXPECT_EQ(modes.count(PumpMode::NoUserInput), last - first + 1);
    EXPECT_TRUE(modes.mid(last + 1).contains(PumpMode::AllEvents));
}

TEST(TProtocolo, AnOperationStartedFromInsideAWaitIsRefused)
{
    ScannerSimProcess sim({"--busy", "2", "--busy-interval", "200"});
    ProtocolHarness h(TTipoEquip::TANU);
    h.open(sim);
    QList<TResposta> refused;
    bool busySeen = false;
    // Runs inside the wait of the outer GetNrSerie(), which the two busy frames draw out. The
    // three nested calls are made once, on the first pump; after that the list is no longer empty.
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
    // NONE marks a call turned away because another operation is running, and this goes for a bare
    // AguardaResposta() too.
    EXPECT_EQ(refused, QList<TResposta>({TResposta::NONE, TResposta::NONE, TResposta::NONE}));
    // Only the outer request reached the simulator, so the refused calls sent nothing.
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
    // Device paths count from zero and COM names from one, so ttyACM0 gives 1.
    EXPECT_EQ(h.protocolo->ComNumber(), 1);
    EXPECT_EQ(h.protocolo->BoudRate(), 57600);
    EXPECT_FALSE(h.protocolo->Localizado());

    test::PtyPeer peer;
    ASSERT_EQ(h.protocolo->serial().Conecta(peer.path(), 57600), TRespostaSerial::OK_SERIAL);
    // Destroying the protocol has to let go of the port. Ports are opened exclusively, so the
    // second open below would fail if it were still held.
    h.protocolo.reset();
    TSerial other(makePlatformSerialTransport(), test::fakePorts({}));
    EXPECT_EQ(other.Conecta(peer.path(), 57600), TRespostaSerial::OK_SERIAL);
}

} // namespace
} // namespace trevik
