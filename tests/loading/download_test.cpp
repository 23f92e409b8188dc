#include "support/FlxTestKey.h"
#include "LoadingFakes.h"
#include "app/TNewIniFile.h"
#include "lib/FlxEncoder.h"
#include "loading/DecodificaFlx.h"
#include "loading/ExecutaCarga.h"
#include "support/NamedCase.h"
#include "support/ProtocolHarness.h"
#include "support/FileHelpers.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::ScannerSimProcess;

// The state in which handOver leaves the FLX file. Short is one byte under the full size, 65535
// instead of 65536; StartBelowOffset has the full size but a first byte one less than the key's
// offset, 199 for the test key's 200.
enum class Flx { Good, Missing, Short, StartBelowOffset };

QString text(const QString& key)
{
    // Static, so the table is built once, on the first lookup, and shared by the later ones.
    static const TranslationTable table(QStringLiteral("TfrmDownload"));
    return TraduzChave(table, key);
}

// Builds the form in which the load's error dialogs are expected: the "strErro" text, a colon and
// a space, then the message. A "%s" in the message is left in place for the caller to replace.
QString erro(const QString& key)
{
    return text(QStringLiteral("strErro")) + QStringLiteral(": ") + text(key);
}

// Makes a program image whose content shows misplaced blocks. With i * 7 alone the bytes would
// repeat every 256; adding i / 251 shifts the pattern, so byte 0 is 0 but byte 256 is 1792 + 1,
// which is 1 in eight bits.
QByteArray programImage()
{
    QByteArray image(kFlxImageSize, '\0');
    // The last byte stays zero because decoding gives zero there whatever the file holds; any
    // other value would be lost between CodificaFlx and the scanner, and the comparison with the
    // received image would fail.
    for (int i = 0; i < image.size() - 1; ++i)
        image[i] = char(i * 7 + i / 251);
    return image;
}

struct Outcome
{
    int result = 0;
    QStringList dialogs;
    QStringList messages;
    QList<int> progress;
    bool portOpen = true;
    DownloadOutcome kept; // what the diagnosis history keeps
};

// A program folder with the key setting, a hand-over file and (as asked) the system's FLX file, and
// the folder "comuns" beside it.
class DownloadTest : public ::testing::Test
{
protected:
    // Creates the program folder and the key setting but not "comuns": some tests check that
    // nothing was written there, and one puts a plain file in its place.
    void SetUp() override
    {
        test::ensureCoreApplication();
        QDir().mkpath(home() + QStringLiteral("data/comum"));
        QDir().mkpath(home() + QStringLiteral("flx"));
        test::writeFile(home() + QStringLiteral("data/comum/flx.ini"), test::flxTestKeyIni());
    }

    // Ends in a slash because the callers append relative paths to it directly.
    QString home() const { return m_dir.filePath(QStringLiteral("home/")); }
    QString confGeral() const { return m_dir.filePath(QStringLiteral("comuns/conf_geral.ini")); }
    QString link(const QString& name) const { return m_dir.filePath(name); }
    // The simulator found under the link of that name.
    QList<SerialPortInfo> linked(const QString& name) const
    {
        // The list is built by hand so that the load sees the link's name as the port name. That
        // name decides the port number, which a test can thus choose.
        return {{link(name), friendlyNameFor(QStringLiteral("SCANNER USBCDC"), link(name))}};
    }

    // Writes the selection the load starts from, with "ma" as the multi-adapter command, and the
    // encoded program in the requested state. Call it before run or runOn. With Flx::Missing it
    // writes no FLX file but still names one in the selection.
    void handOver(const QString& ma, Flx flx = Flx::Good)
    {
        TNewIniFile selecao(home() + QStringLiteral("data/comum/selecao.ini"));
        selecao.WriteString(QStringLiteral("assoc"), QStringLiteral("ma"), ma);
        selecao.WriteString(QStringLiteral("assoc"), QStringLiteral("flx"), QStringLiteral("MPFI_2.FLX"));
        const QString file = home() + QStringLiteral("flx/MPFI_2.FLX");
        QByteArray bytes = CodificaFlx(programImage(), test::flxTestKey());
        if (flx == Flx::Short)
            bytes.chop(1);
        // The first byte of an FLX file is its start value, and decoding refuses one below the
        // key's offset.
        if (flx == Flx::StartBelowOffset)
            bytes[0] = char(test::flxTestKey().deslocamento - 1);
        if (flx != Flx::Missing)
            test::writeFile(file, bytes);
    }

    // With a clock, the pauses are timed on it; without, they are left out.
    Outcome runOn(TTipoEquip tipo, const QList<SerialPortInfo>& ports, int sistema = 1001,
                  test::SteppingClock* clock = nullptr)
    {
        test::ProtocolHarness h(tipo, ports);
        test::InstalledPrompts prompts;
        test::RecordingScreen screen;
        const TranslationTable table(QStringLiteral("TfrmDownload"));
        ExecutaCarga carga({*h.protocolo, tipo, home() + QStringLiteral("data/comum/selecao.ini"),
                            home() + QStringLiteral("flx/"), home() + QStringLiteral("data/comum/flx.ini"),
                            confGeral(), QStringLiteral("Norv / Trevik"), {}, {}},
                           table, screen);
        if (clock) {
            clock->shownNow = [&screen] {
                return screen.messages.isEmpty() ? QString() : screen.messages.last();
            };
            carga.setClock(*clock);
        } else {
            carga.setPauses({0, 0});
        }
        if (beforeDownload)
            beforeDownload(*h.protocolo);
        Outcome outcome;
        outcome.result = carga.run(sistema);
        outcome.kept = carga.outcome();
        if (clock)
            clock->shownNow = {};
        outcome.dialogs = test::shownDialogs(prompts);
        outcome.messages = screen.messages;
        outcome.progress = screen.progress;
        outcome.portOpen = h.protocolo->serial().PortaAberta();
        return outcome;
    }

    // Offers the simulator under its own port name, for tests in which the port number is of no
    // importance or is taken from the simulator.
    Outcome run(TTipoEquip tipo, const ScannerSimProcess& sim, int sistema = 1001)
    {
        return runOn(tipo, test::portsOf({&sim}, QStringLiteral("SCANNER USBCDC")), sistema);
    }

    // What the scanner is asked first, on the same protocol.
    std::function<void(TProtocolo&)> beforeDownload;
    QTemporaryDir m_dir;
};

TEST_F(DownloadTest, LoadsTheImageAndHandsThePortOverForTanuOnTheFifthPort)
{
    handOver(QStringLiteral("0A1B2C3D"));
    const QString received = link(QStringLiteral("received.bin"));
    ScannerSimProcess sim({QStringLiteral("--link"), link(QStringLiteral("ttyS4")), QStringLiteral("--image-out"),
                           received});
    const Outcome outcome =
        runOn(TTipoEquip::TANU, linked(QStringLiteral("ttyS4")));

    EXPECT_EQ(outcome.result, ExecutaCarga::OK);
    EXPECT_TRUE(outcome.dialogs.isEmpty()) << outcome.dialogs.join('\n').toStdString();
    EXPECT_EQ(outcome.kept.result, ExecutaCarga::OK);
    EXPECT_EQ(outcome.kept.port, link(QStringLiteral("ttyS4")));
    EXPECT_EQ(outcome.kept.failure, QString());
    EXPECT_EQ(outcome.kept.serialNumber, QString()) << "not read this run";
    EXPECT_EQ(outcome.messages,
              QStringList({text("strLocalizandoEquip"), text("strResetEquip"), text("strConfigurandoMA"),
                           text("strMAConfigurado"), text("strIniciandoCargaFlx"),
                           text("strAguardandoInicializacao"), text("strCargaOK")}));
    // The bar starts at 0 and moves after each of the 4096 writes.
    ASSERT_EQ(outcome.progress.size(), 4097);
    EXPECT_EQ(outcome.progress.first(), 0);
    EXPECT_EQ(outcome.progress.at(1), 16);
    EXPECT_EQ(outcome.progress.last(), kFlxImageSize);
    EXPECT_FALSE(outcome.portOpen);
    EXPECT_EQ(test::readFile(received), programImage());

    const TNewIniFile conf(confGeral());
    EXPECT_EQ(conf.ReadInteger("Configuracoes", "COM", 0), 5);
    EXPECT_EQ(conf.ReadString("Configuracoes", "Porta", ""), link(QStringLiteral("ttyS4")));
    EXPECT_EQ(conf.ReadString("MultAdapter", "Comando", ""), "0A1B2C3D");
    EXPECT_EQ(conf.ReadInteger("Equipamento", "Cuva", -1), 0);
    EXPECT_EQ(conf.ReadInteger("Equipamento", "Mirbel", -1), 1);
    EXPECT_EQ(conf.ReadInteger("Equipamento", "Prasko", -1), 1);
    EXPECT_EQ(conf.ReadString("Equipamento", "Trevik", ""), "Norv / Trevik");
    // In the order the diagnostic program's own writer used.
    const QString written = QString::fromLatin1(test::readFile(confGeral()));
    EXPECT_LT(written.indexOf("COM="), written.indexOf("Comando="));
    EXPECT_LT(written.indexOf("Prasko="), written.indexOf("Trevik="));
}

// The serial number goes with the download when it was read from the scanner on the port it loads through.
TEST_F(DownloadTest, TheSerialNumberReadBeforeOnThePortGoesWithTheOutcome)
{
    handOver(QStringLiteral("FFFFFFFF"));
    ScannerSimProcess sim({QStringLiteral("--link"), link(QStringLiteral("ttyS4")), QStringLiteral("--serial"),
                           QStringLiteral("00002A")});
    beforeDownload = [](TProtocolo& protocol) {
        int serial = 0;
        ASSERT_EQ(protocol.Conecta(), TResposta::OK);
        ASSERT_EQ(protocol.GetNrSerie(serial), TResposta::OK);
        protocol.Desconecta();
    };
    const Outcome outcome = runOn(TTipoEquip::TANU, linked(QStringLiteral("ttyS4")));
    EXPECT_EQ(outcome.result, ExecutaCarga::OK) << outcome.dialogs.join('\n').toStdString();
    EXPECT_EQ(outcome.kept.port, link(QStringLiteral("ttyS4")));
    EXPECT_EQ(outcome.kept.serialNumber, QStringLiteral("42"));
}

// Checks each pause together with the message visible at that moment, so a pause moved to another
// step fails even if its length is unchanged. The two rows differ in that MIRBELUSB, run here
// without a multi-adapter, has neither that step's pause nor the 2000 ms one before the image.
TEST_F(DownloadTest, PausesAfterTheStepMessagesAndBeforeTheImage)
{
    // Builds an entry in the form the clock records: the length and the message last shown.
    const auto pause = [](int ms, const char* key) {
        return QStringLiteral("%1 ms after \"%2\"").arg(ms).arg(text(QLatin1String(key)));
    };
    const struct
    {
        TTipoEquip tipo;
        const char* ma;
        QStringList pauses;
    } cases[] = {
        {TTipoEquip::TANU,
         "0A1B2C3D",
         {pause(100, "strLocalizandoEquip"), pause(100, "strResetEquip"), pause(100, "strResetEquip"),
          pause(100, "strConfigurandoMA"), pause(100, "strIniciandoCargaFlx"),
          pause(2000, "strIniciandoCargaFlx")}},
        {TTipoEquip::MIRBELUSB,
         "FFFFFFFF",
         {pause(100, "strLocalizandoEquip"), pause(100, "strResetEquip"), pause(100, "strResetEquip"),
          pause(100, "strIniciandoCargaFlx")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.tipo));
        handOver(QString::fromLatin1(c.ma));
        ScannerSimProcess sim({QStringLiteral("--systems"), QStringLiteral("1001")});
        test::SteppingClock clock;
        const Outcome outcome =
            runOn(c.tipo, test::portsOf({&sim}, QStringLiteral("SCANNER USBCDC")), 1001, &clock);
        EXPECT_EQ(outcome.result, ExecutaCarga::OK) << outcome.dialogs.join('\n').toStdString();
        EXPECT_EQ(clock.pauses, c.pauses);
    }
}

// The link is called "scanner", with no digits to take a port number from. The load itself must
// still succeed, but no settings file may appear.
TEST_F(DownloadTest, APortWithoutNumberLoadsButWritesNoHandOver)
{
    handOver(QStringLiteral("FFFFFFFF"));
    ScannerSimProcess sim({QStringLiteral("--link"), link(QStringLiteral("scanner"))});
    const Outcome outcome =
        runOn(TTipoEquip::TANU, linked(QStringLiteral("scanner")));
    EXPECT_EQ(outcome.result, ExecutaCarga::OK);
    // No multi-adapter: not a word about it.
    EXPECT_FALSE(outcome.messages.contains(text("strConfigurandoMA")));
    EXPECT_FALSE(QFile::exists(confGeral()));
}

TEST_F(DownloadTest, AUsbScannerLoadsItsStoredProgramWithoutAnyFlxFile)
{
    handOver(QStringLiteral("FFFFFFFF"), Flx::Missing);
    // With the whole folder gone, even a test for the file's existence would fail, so success
    // shows that this type does not depend on it.
    QDir(home() + QStringLiteral("flx")).removeRecursively();
    ScannerSimProcess sim({QStringLiteral("--systems"), QStringLiteral("1001")});
    const Outcome outcome = run(TTipoEquip::MIRBELUSB, sim);
    EXPECT_EQ(outcome.result, ExecutaCarga::OK) << outcome.dialogs.join('\n').toStdString();
    EXPECT_TRUE(outcome.progress.isEmpty());
    EXPECT_TRUE(sim.logContains(QStringLiteral("B3"))) << sim.lines().join('\n').toStdString();
    // Types that write no flags still tell the diagnostic program the port.
    const TNewIniFile conf(confGeral());
    EXPECT_EQ(conf.ReadInteger("Configuracoes", "COM", 0), portNumber(sim.port()));
    // Getting the default back means the key was not written.
    EXPECT_EQ(conf.ReadInteger("Equipamento", "Cuva", -1), -1);
}

// The scanner accepts the program here, but the load still ends in Cancel and must not announce
// success, because the diagnostic program would have no port setting to read.
TEST_F(DownloadTest, AHandOverThatCannotBeWrittenCancelsNamingTheFile)
{
    handOver(QStringLiteral("FFFFFFFF"));
    // A file where the folder should be: as unwritable as a read-only folder, for any user.
    test::writeFile(m_dir.filePath(QStringLiteral("comuns")), "not a folder");
    ScannerSimProcess sim;
    const Outcome outcome = run(TTipoEquip::TANU, sim);
    EXPECT_EQ(outcome.result, ExecutaCarga::Cancel);
    EXPECT_FALSE(outcome.messages.contains(text("strCargaOK")));
    ASSERT_EQ(outcome.dialogs.size(), 1);
    EXPECT_TRUE(outcome.dialogs.first().contains(m_dir.filePath(QStringLiteral("comuns"))))
        << outcome.dialogs.first().toStdString();
}

// One row of the table below: how the simulator and the files are prepared, and what the load must
// then report. An empty dialog means that no dialog at all may appear, not one with an empty text.
struct FailureCase
{
    const char* name;
    TTipoEquip tipo;
    QStringList simOptions;
    QString ma;
    Flx flx;
    int sistema;
    QString dialog;   // what the user is told, empty for nothing
    bool nothingSent; // refused before the scanner was touched
    int result;
};

// GoogleTest calls this when it prints a parameter; without it a failing row would be shown as raw
// bytes.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class DownloadFailureTest : public DownloadTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(DownloadFailureTest, TellsWhatTheTableSaysAndLeavesTheScannerDisconnected)
{
    const FailureCase& c = GetParam();
    handOver(c.ma, c.flx);
    ScannerSimProcess sim(c.simOptions);
    const Outcome outcome = run(c.tipo, sim, c.sistema);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.dialogs, c.dialog.isEmpty() ? QStringList() : QStringList{c.dialog});
    const QString kept = outcome.kept.failure;
    EXPECT_EQ(kept.isEmpty() ? QString() : text(QStringLiteral("strErro")) + ": " + kept, c.dialog)
        << "the history keeps what the user was shown";
    EXPECT_FALSE(outcome.portOpen);
    if (c.nothingSent) {
        EXPECT_TRUE(test::framesTaken(sim).isEmpty()) << test::framesTaken(sim).join('\n').toStdString();
    }
}

// The command value that stands for no multi-adapter: the load then skips that step and its
// messages.
const QString kSemMA = QStringLiteral("FFFFFFFF");

// The rows run from faults found in the files to faults met while talking to the scanner. Two
// cancel without a dialog, flx_too_short and start_command_not_confirmed, while
// multi_adapter_absent succeeds without one. The USB row uses system 77 against a simulator
// started with 1234, and needs no FLX file.
INSTANTIATE_TEST_SUITE_P(
    Rows, DownloadFailureTest,
    ::testing::Values(
        FailureCase{"flx_missing", TTipoEquip::TANU, {}, kSemMA, Flx::Missing, 1001,
                    erro("strArqNExiste").replace("%s", "MPFI_2.FLX"), true, ExecutaCarga::Cancel},
        FailureCase{"flx_too_short", TTipoEquip::TANU, {}, kSemMA, Flx::Short, 1001, {}, true, ExecutaCarga::Cancel},
        FailureCase{"flx_start_below_offset", TTipoEquip::TANU, {}, kSemMA, Flx::StartBelowOffset, 1001,
                    erro("strErroDownloadFlx"), true, ExecutaCarga::Cancel},
        FailureCase{"ma_not_hexadecimal", TTipoEquip::TANU, {}, "0A1B2C3G", Flx::Good, 1001,
                    erro("strComandoMAInvalido").replace("%s", "0A1B2C3G"), true, ExecutaCarga::Cancel},
        FailureCase{"scanner_not_found", TTipoEquip::TANU, {"--silent"}, kSemMA, Flx::Good, 1001,
                    erro("strEquipNEncontrado"), false, ExecutaCarga::Cancel},
        FailureCase{"restart_fails", TTipoEquip::TANU, {"--answer-probe", "1"}, kSemMA, Flx::Good, 1001,
                    erro("strEquipNEncontrado"), false, ExecutaCarga::Cancel},
        FailureCase{"multi_adapter_absent", TTipoEquip::TANU, {"--no-ma"}, "0A1B2C3D", Flx::Good, 1001, {}, false,
                    ExecutaCarga::OK},
        FailureCase{"usb_system_not_confirmed", TTipoEquip::MIRBELUSB, {"--systems", "1234"}, kSemMA, Flx::Missing,
                    77, erro("strSistemaNaoEncontrado"), false, ExecutaCarga::Cancel},
        FailureCase{"start_command_not_confirmed", TTipoEquip::TANU, {"--error-first", "2F"}, kSemMA, Flx::Good,
                    1001, {}, false, ExecutaCarga::Cancel},
        FailureCase{"program_rejected_at_start_up", TTipoEquip::TANU, {"--reject-image"}, kSemMA, Flx::Good, 1001,
                    erro("strErroDownloadFlx"), false, ExecutaCarga::Cancel},
        FailureCase{"closing_0F_not_answered", TTipoEquip::TANU, {"--error-first", "0F"}, kSemMA, Flx::Good, 1001,
                    erro("strErroNaoEsperado") + " Tipo: FRAME_ERROR", false, ExecutaCarga::Cancel},
        FailureCase{"scanner_stops_reading_mid_image", TTipoEquip::TANU, {"--stall-image", "0"}, kSemMA, Flx::Good,
                    1001, erro("strErroEnviarDados"), false, ExecutaCarga::Cancel}),
    test::CaseName());

TEST_F(DownloadTest, AMissingKeySettingIsNamedBeforeTheScannerIsTouched)
{
    handOver(kSemMA);
    // Removed after SetUp wrote it, so the selection and the FLX file are in order and the key
    // setting is the sole fault.
    QFile::remove(home() + QStringLiteral("data/comum/flx.ini"));
    ScannerSimProcess sim;
    const Outcome outcome = run(TTipoEquip::TANU, sim);
    EXPECT_EQ(outcome.result, ExecutaCarga::Cancel);
    ASSERT_EQ(outcome.dialogs.size(), 1);
    EXPECT_TRUE(outcome.dialogs.first().contains(home() + QStringLiteral("data/comum/flx.ini")));
    EXPECT_TRUE(test::framesTaken(sim).isEmpty());
}

TEST_F(DownloadTest, AMissingMultiAdapterCommandIsRefusedWithoutAPlaceholderLeft)
{
    handOver(kSemMA);
    // Replaces the selection with one that has no "ma" entry. The message must then show nothing
    // where the command would stand, rather than a literal "%s".
    test::writeFile(home() + QStringLiteral("data/comum/selecao.ini"), "[assoc]\r\nflx=MPFI_2.FLX\r\n");
    ScannerSimProcess sim;
    const Outcome outcome = run(TTipoEquip::TANU, sim);
    EXPECT_EQ(outcome.result, ExecutaCarga::Cancel);
    EXPECT_EQ(outcome.dialogs, QStringList{erro("strComandoMAInvalido").replace("%s", "")});
    EXPECT_TRUE(test::framesTaken(sim).isEmpty());
}

} // namespace
} // namespace trevik
