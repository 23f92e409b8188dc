/*
 * Drives the protocol object through locating, restarting, identifying and loading a scanner, and
 * checks both the returned codes and the exact bytes sent. Tests of whole exchanges talk to a
 * simulator process through a port and then compare the frames it took. Tests of reply parsing,
 * piece sizes and refused calls use a scripted transport that answers fixed bytes and records what
 * was written. Frames are written as hex text: a count, a command, optional data and a two-byte
 * checksum.
 */
#include "support/NamedCase.h"
#include "support/ProtocolHarness.h"

#include <gtest/gtest.h>
#include <random>

namespace trevik {
namespace {

using test::framesTaken;
using test::ProtocolHarness;
using test::ScannerSimProcess;
using Reply = std::vector<test::ScriptedTransport::Piece>;

// The checksum is 10000 hex minus the sum of the bytes before it: 01 + 80 = 81, and 10000 - 81 =
// FF7F.
const QString kProbe = "01 80 FF 7F";
const QString kSecondProbe = "01 6A FF 95";
const QString kWakeUp = "AA (wake-up)";
const QString kRestart = "01 74 FF 8B";

struct TypeCase
{
    TTipoEquip tipo;
    QStringList presence; // what the presence test sends
    QStringList reset;    // what the restart sends before its answered probe
    QString serial;       // the serial-number request
    // When false, GetVersaoFirmware still returns OK, but sends no frame and leaves its argument
    // as passed.
    bool firmwareCommand;
};

// The PrintTo template in NamedCase.h needs a name member, which this struct lacks, so it prints
// through its own overload.
void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << tipoEquipName(c.tipo).toStdString();
}

class EquipmentTypeTest : public ::testing::TestWithParam<TypeCase>
{
};

TEST_P(EquipmentTypeTest, LocatesRestartsAndIdentifiesTheScannerWithItsOwnVariant)
{
    const TypeCase& c = GetParam();
    ScannerSimProcess sim;
    // The USB types accept this friendly name as their own port and the other types take any
    // serial port, so one name serves every row.
    ProtocolHarness h(c.tipo, test::portsOf({&sim}, "SCANNER USBCDC"));
    QStringList messages;
    h.protocolo->OnMsgUsuario = [&](const QString& key, const QVariantList&) { messages.append(key); };

    ASSERT_EQ(h.protocolo->Conecta(), TResposta::OK);
    EXPECT_TRUE(h.protocolo->Localizado());
    EXPECT_EQ(h.protocolo->PortaCom(), sim.port());
    EXPECT_EQ(h.settings().GetUltPortaComunicacao(), portNumber(sim.port()));
    EXPECT_EQ(h.protocolo->ComNumber(), portNumber(sim.port()));
    ASSERT_EQ(h.protocolo->ResetScanner(), TResposta::OK);
    int serial = 0;
    EXPECT_EQ(h.protocolo->GetNrSerie(serial), TResposta::OK);
    EXPECT_EQ(serial, 123456);
    // A marker text, so that a version left untouched can be told from one that was cleared.
    QString version = "as passed";
    EXPECT_EQ(h.protocolo->GetVersaoFirmware(version), TResposta::OK);
    EXPECT_EQ(version, c.firmwareCommand ? "1.23" : "as passed");
    h.protocolo->Desconecta();

    QStringList expected = c.presence + c.reset;
    // The restart ends with one answered probe, and the serial request follows it directly.
    expected << kProbe << c.serial;
    if (c.firmwareCommand)
        expected << "01 72 FF 8D";
    EXPECT_EQ(framesTaken(sim), expected);
    // Locating and identifying give the user no message; the restart gives exactly one.
    EXPECT_EQ(messages, QStringList{"strResetEquip"});
}

// These lists copy the frame strings above. Globals of one file are initialised from top to
// bottom, so the lists must stay below those strings.
const QStringList kWakeUpPresence{kWakeUp, kProbe};
const QStringList kTwoProbes{kProbe, kSecondProbe};

// MIRBEL and QX710 restart by wake-up, ask for the serial number with 5D and have no firmware
// command. The others restart with 74 and ask with 69. The presence test varies separately: TANU,
// SOLEN and the two USB types use two probes instead of a wake-up and a probe.
INSTANTIATE_TEST_SUITE_P(
    Types, EquipmentTypeTest,
    ::testing::Values(TypeCase{TTipoEquip::NONE_EQUIP, kWakeUpPresence, {kRestart}, "01 69 FF 96", true},
                      TypeCase{TTipoEquip::MIRBEL, kWakeUpPresence, {kWakeUp}, "01 5D FF A2", false},
                      TypeCase{TTipoEquip::CUVA, kWakeUpPresence, {kRestart}, "01 69 FF 96", true},
                      TypeCase{TTipoEquip::PRASKO, kWakeUpPresence, {kRestart}, "01 69 FF 96", true},
                      TypeCase{TTipoEquip::TANU, kTwoProbes, {kRestart}, "01 69 FF 96", true},
                      TypeCase{TTipoEquip::QX710, kWakeUpPresence, {kWakeUp}, "01 5D FF A2", false},
                      TypeCase{TTipoEquip::SOLEN, kTwoProbes, {kRestart}, "01 69 FF 96", true},
                      TypeCase{TTipoEquip::MIRBELUSB, kTwoProbes, {kRestart}, "01 69 FF 96", true},
                      TypeCase{TTipoEquip::WEXLORSCAN, kTwoProbes, {kRestart}, "01 69 FF 96", true}),
    [](const auto& info) { return test::testName(tipoEquipName(info.param.tipo).toStdString()); });

struct ResetCase
{
    const char* name;
    // Number of the first probe the simulator answers, counted from 1.
    int answeredProbe;
    TResposta expected;
};

class ResetProbesTest : public ::testing::TestWithParam<ResetCase>
{
};

// The MIRBEL restart waits for the announcement, so every probe reaches a running scanner.
TEST_P(ResetProbesTest, OnlyTheFirstTenProbesCount)
{
    const ResetCase& c = GetParam();
    ScannerSimProcess sim({"--answer-probe", QString::number(c.answeredProbe)});
    ProtocolHarness h(TTipoEquip::MIRBEL);
    h.open(sim);
    EXPECT_EQ(h.protocolo->ResetScanner(), c.expected);
    // The restart sends an eleventh probe but no longer accepts its answer. Answering the tenth
    // gives 10 probes and OK; answering the eleventh gives 11 probes and TIMEOUT.
    EXPECT_EQ(framesTaken(sim).count(kProbe), std::min(c.answeredProbe, 11));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResetProbesTest,
                         ::testing::Values(ResetCase{"TenthAnswered", 10, TResposta::OK},
                                           ResetCase{"EleventhAnswered", 11, TResposta::TIMEOUT}),
                         test::CaseName());

TEST(ResetScanner, AMissingAnnouncementEndsTheWakeUpRestart)
{
    ScannerSimProcess sim({"--silent"});
    ProtocolHarness h(TTipoEquip::QX710);
    h.open(sim);
    // A silent scanner: the announcement wait runs its full 30 s before the restart gives up.
    EXPECT_EQ(h.protocolo->ResetScanner(), TResposta::TIMEOUT);
    // Without the announcement no probe is sent, so the wake-up stays the single frame.
    EXPECT_EQ(framesTaken(sim), QStringList{kWakeUp});
}

// The error frame answers the first 69 request. GetNrSerie then restarts the scanner by itself,
// asks again and returns the second answer, so its caller sees just OK.
TEST(GetNrSerie, AnErrorFrameRestartsTheScannerAndAsksOnceMore)
{
    ScannerSimProcess sim({"--error-first", "69"});
    ProtocolHarness h(TTipoEquip::PRASKO);
    h.open(sim);
    int serial = 0;
    EXPECT_EQ(h.protocolo->GetNrSerie(serial), TResposta::OK);
    EXPECT_EQ(serial, 123456);
    const QStringList taken = framesTaken(sim);
    // The number of probes during the restart is left open. At least one must lie between the
    // restart and the second request, and stopping here also keeps the indexing below within the
    // list.
    ASSERT_GE(taken.size(), 4);
    EXPECT_EQ(taken.first(), "01 69 FF 96");
    EXPECT_EQ(taken[1], kRestart);
    EXPECT_EQ(taken.last(), "01 69 FF 96");
    EXPECT_EQ(taken.count("01 69 FF 96"), 2);
}

// A reply frame's bytes as hex text.
QByteArray reply(const QString& comando, const QString& dados = {})
{
    // The scripted port takes its answers as hex text, so the frame is turned back from bytes.
    return frameBytes(MontaFrame(comando, dados)).toHex();
}

// A well-formed frame with command FF: 01 + FF = 100, and 10000 - 100 = FF00.
const QByteArray kErrorFrame = "01ffff00";

// The data bytes are read with the highest first: 01E240 is 123456. Of five bytes the last four
// count, so 0102030405 gives 02030405. With no data or no answer the caller's number keeps its old
// value, here -1.
TEST(GetNrSerie, ReadsTheReplyAsOneNumber)
{
    const struct
    {
        QByteArray reply; // empty: silence
        TResposta expected;
        int serial;
    } cases[] = {
        {reply("69", "00002A"), TResposta::OK, 42},
        {reply("69", "01E240"), TResposta::OK, 123456},
        {reply("69", "0102030405"), TResposta::OK, 0x02030405},
        {reply("69"), TResposta::NOK, -1},
        {{}, TResposta::TIMEOUT, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        ProtocolHarness h(TTipoEquip::TANU, ProtocolHarness::Scripted{});
        h.port().answer("0169ff96", c.reply.isEmpty() ? Reply{} : Reply{{0, c.reply}});
        int serial = -1;
        EXPECT_EQ(h.protocolo->GetNrSerie(serial), c.expected);
        EXPECT_EQ(serial, c.serial);
        // One request per row: neither an empty reply nor silence makes GetNrSerie ask again,
        // unlike the error frame above.
        EXPECT_EQ(h.port().written(), QByteArray::fromHex("0169ff96"));
    }
}

// The hex digits are shown as they stand: 0123 becomes 1.23, losing the leading zero, and 1005
// becomes 10.05. A single byte is shown without a point. On failure the version is cleared, so
// "old" must not survive, whereas GetNrSerie leaves its argument alone.
TEST(GetVersaoFirmware, ShowsTheTwoReplyBytesAsAVersion)
{
    const struct
    {
        QByteArray reply; // empty: silence
        TResposta expected;
        QString version;
    } cases[] = {
        {reply("72", "0123"), TResposta::OK, "1.23"},  {reply("72", "1005"), TResposta::OK, "10.05"},
        {reply("72", "1205"), TResposta::OK, "12.05"}, {reply("72", "07"), TResposta::OK, "07"},
        {kErrorFrame, TResposta::FRAME_ERROR, ""},     {{}, TResposta::TIMEOUT, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        ProtocolHarness h(TTipoEquip::SOLEN, ProtocolHarness::Scripted{});
        h.port().answer("0172ff8d", c.reply.isEmpty() ? Reply{} : Reply{{0, c.reply}});
        QString version = "old";
        EXPECT_EQ(h.protocolo->GetVersaoFirmware(version), c.expected);
        EXPECT_EQ(version, c.version);
    }
}

// The program FFFFFFFF stands for no adapter: the call returns OK without a frame or a message.
// Any other row sends its eight digits as the data of command 60 and needs a 55 reply naming 60.
// An error frame comes back as NOK here, not as FRAME_ERROR.
TEST(ConfiguraMA, ProgramsTheMultiAdapterOrReportsItAbsent)
{
    const struct
    {
        QString program;
        QByteArray reply;
        TResposta expected;
        QByteArray written;
    } cases[] = {
        {"FFFFFFFF", {}, TResposta::OK, {}},
        {"12345678", reply("55", "60"), TResposta::OK, "056012345678fe87"},
        {"12345678", kErrorFrame, TResposta::NOK, "056012345678fe87"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString() + " " + c.reply.toStdString());
        ProtocolHarness h(TTipoEquip::TANU, ProtocolHarness::Scripted{});
        h.port().answer("056012345678fe87", {{0, c.reply}});
        QStringList messages;
        h.protocolo->OnMsgUsuario = [&](const QString& key, const QVariantList&) { messages.append(key); };
        EXPECT_EQ(h.protocolo->ConfiguraMA(c.program), c.expected);
        EXPECT_EQ(h.port().written(), QByteArray::fromHex(c.written));
        EXPECT_EQ(messages, c.written.isEmpty() ? QStringList() : QStringList{"strConfigurandoMA"});
    }
}

// The same two types differ in both respects, so a type that loads by system code also searches
// with the new port filter.
TEST(ProgramLoad, OnlyTheUsbTypesLoadBySystemCodeAndLookForTheirOwnPort)
{
    for (int number = 0; number <= 8; ++number) {
        const TTipoEquip tipo = tipoEquipFromNumber(number);
        SCOPED_TRACE(tipoEquipName(tipo).toStdString());
        const bool usb = tipo == TTipoEquip::MIRBELUSB || tipo == TTipoEquip::WEXLORSCAN;
        EXPECT_EQ(loadsBySystemCode(tipo), usb);
        EXPECT_EQ(portFilterFor(tipo), usb ? TTipo::tsNEW : TTipo::tsOLD);
    }
}

TEST(ProgramLoad, AUsbScannerSelectsItsStoredProgram)
{
    ScannerSimProcess sim({"--systems", "1234"});
    ProtocolHarness h(TTipoEquip::MIRBELUSB);
    h.open(sim);
    // CargaFlxMirbel sends the selection and leaves its acknowledgement unread, so the test waits
    // for the 55 reply naming B3 before finishLoad sends 0F.
    EXPECT_EQ(h.protocolo->CargaFlxMirbel(1234), TResposta::OK);
    EXPECT_EQ(h.protocolo->AguardaResposta("55", "B3", 4000), TResposta::OK);
    EXPECT_EQ(h.protocolo->finishLoad(), TResposta::OK);
    // The data starts with the system code, low byte first: 1234 is 04D2, sent as D2 04. The file
    // name follows with the code padded to five digits, then a zero byte. That makes 12 data
    // bytes, and with the command a count of 0D.
    EXPECT_EQ(framesTaken(sim),
              QStringList({"0D B3 D2 04 30 31 32 33 34 2E 66 6C 78 00 FB F8", "01 0F FF F0"}));

    // The simulator holds just 1234, so this code is refused. The image may be empty because this
    // type loads by system code.
    EXPECT_EQ(h.protocolo->loadProgram(99999, {}), TResposta::FRAME_ERROR);
    // 99999 is 1869F and only its low two bytes fit, giving 9F 86; the name still carries all five
    // digits. Being the last frame, it also shows that a refused selection is not followed by 0F.
    EXPECT_EQ(framesTaken(sim).last(), "0D B3 9F 86 39 39 39 39 39 2E 66 6C 78 00 FB 86");
    // Called alone, selectStoredProgram waits for the answer but does not send the closing 0F.
    EXPECT_EQ(h.protocolo->selectStoredProgram(1234), TResposta::OK);
    EXPECT_EQ(framesTaken(sim).last(), "0D B3 D2 04 30 31 32 33 34 2E 66 6C 78 00 FB F8");
}

QByteArray programImage()
{
    QByteArray image(65536, '\0');
    // The fixed seed gives the same image on each call, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& byte : image)
        byte = char(random());
    // Bytes a line discipline would eat or turn into signals must come through too.
    image.replace(0, 8, QByteArray::fromHex("1113AA0D0A037F00"));
    // The replaced bytes are as many as the new ones, so the size stays 65536, which the progress
    // check relies on.
    return image;
}

// Command 2F opens the transfer, the raw image follows outside any frame, and 0F closes it. The
// simulator therefore reports two frames and stores the image in a file for comparison.
TEST(ProgramLoad, AnImageGoesOverWholeAndTheScannerStartsIt)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath("image.bin");
    ScannerSimProcess sim({"--image-out", saved});
    ProtocolHarness h(TTipoEquip::CUVA);
    h.open(sim);
    const QByteArray image = programImage();
    int lastProgress = -1;
    EXPECT_EQ(h.protocolo->loadProgram(0, image, [&](int sent) { lastProgress = sent; }), TResposta::OK);
    EXPECT_EQ(lastProgress, 65536);
    EXPECT_EQ(test::readFile(saved), image);
    EXPECT_EQ(framesTaken(sim), QStringList({"01 2F FF D0", "01 0F FF F0"}));
}

// The scanner's refusal of the image has its own result, apart from the write failure in the next
// test.
TEST(ProgramLoad, ARejectedImageIsAnInvalidProgram)
{
    ScannerSimProcess sim({"--reject-image"});
    ProtocolHarness h(TTipoEquip::TANU);
    h.open(sim);
    EXPECT_EQ(h.protocolo->loadProgram(0, programImage()), TResposta::FLX_INVALIDO);
}

// The simulator goes away during the transfer. The failed write must end the transfer and also
// leave the port disconnected.
TEST(ProgramLoad, AnImageThatCannotBeWrittenEndsTheLoad)
{
    ScannerSimProcess sim({"--unplug-after", "1000"});
    ProtocolHarness h(TTipoEquip::TANU);
    h.open(sim);
    h.protocolo->setFixedPauses({0, 2000});
    EXPECT_EQ(h.protocolo->transferImage(programImage()), TResposta::ERRO_AO_ENVIAR_DADOS);
    EXPECT_FALSE(h.protocolo->serial().Conectada());
}

// The length is the smaller of 16 and what remains: from offset 32 of 40 bytes, 8 are sent. An
// offset at the end writes nothing and returns 0, which ends a sending loop. Each image byte has
// its own value, so a wrong offset shows.
TEST(ProgramLoad, AnImagePieceIsAtMostSixteenBytesFromTheOffsetGiven)
{
    QByteArray image(40, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i + 1);
    const struct
    {
        int offset;
        int written;
    } cases[] = {{0, 16}, {16, 16}, {32, 8}, {40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        ProtocolHarness h(TTipoEquip::TANU, ProtocolHarness::Scripted{});
        EXPECT_EQ(h.protocolo->sendImagePiece(image, c.offset), c.written);
        EXPECT_EQ(h.port().written(), image.mid(c.offset, c.written));
    }
}

// The pump runs while startImageTransfer waits for its answer, so calls made in it are nested in a
// running step. They must return NONE, or 0 for a piece, without disturbing the outer step, which
// still ends with OK.
TEST(ProgramLoad, TheStepsStartedFromInsideAWaitAreRefused)
{
    ProtocolHarness h(TTipoEquip::TANU, ProtocolHarness::Scripted{});
    h.port().answer("012fffd0", {{200, reply("55", "2F")}});
    const QByteArray image = programImage();
    QList<TResposta> refused;
    int pieceWritten = -1;
    h.protocolo->serial().setPump([&](PumpMode) {
        // The pump may run many times during one wait; the nested calls are made on the first run
        // only.
        if (!refused.isEmpty())
            return;
        refused << h.protocolo->selectStoredProgram(1234) << h.protocolo->startImageTransfer()
                << h.protocolo->finishLoad() << h.protocolo->transferImage(image)
                << h.protocolo->loadProgram(0, image);
        pieceWritten = h.protocolo->sendImagePiece(image, 0);
    });
    EXPECT_EQ(h.protocolo->startImageTransfer(), TResposta::OK);
    EXPECT_EQ(refused, QList<TResposta>(5, TResposta::NONE));
    EXPECT_EQ(pieceWritten, 0);
    // A single frame on the wire proves that none of the refused steps wrote anything.
    EXPECT_EQ(h.port().written(), QByteArray::fromHex("012fffd0"));
}

} // namespace
} // namespace trevik
