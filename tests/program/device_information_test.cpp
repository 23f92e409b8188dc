/*
 * Tests the device information action, which opens a wait window, reads serial number and firmware
 * version from the scanner, closes the wait window and the port, and then shows one dialog or
 * none. The fixture points the process-wide settings at a temporary folder and runs the action
 * through a protocol harness, either with a simulated scanner, with no port, or with a bare
 * pseudo-terminal. CheckedPrompts records what the user would see, and the tests compare that
 * whole list, so a missing, extra or misplaced window fails them.
 */
#include "app/ProgramPaths.h"
#include "app/TrevikError.h"
#include "program/DeviceInformation.h"
#include "support/NamedCase.h"
#include "support/ProtocolHarness.h"
#include "support/PtyPeer.h"
#include "support/RecordingPrompts.h"
#include "ui/CustomMsgSettings.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TranslationTable.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace trevik {
namespace {

using test::PromptCall;
using test::ProtocolHarness;
using test::RecordingPrompts;
using test::ScannerSimProcess;

// Every prompt in the order asked, as "kind|text|caption|picture"; a dialog shown while the wait window
// is still open fails the test on the spot.
class CheckedPrompts final : public RecordingPrompts
{
public:
    // The hook runs at the time of each prompt, which a check of the finished list could not
    // replace: it needs the number of wait windows open at that moment. It captures this, so the
    // object has to stay where it was built.
    CheckedPrompts()
    {
        // Answers message dialogs with 1, so tests need to script answers only for choices.
        messageAnswer = 1;
        onCall = [this](const PromptCall& call) {
            if (call.kind == PromptCall::Message) {
                EXPECT_EQ(waitsOpen(), 0) << "a dialog over the wait window: " << call.text.toStdString();
                EXPECT_TRUE(call.silent);
                EXPECT_EQ(call.flags, 0);
            } else if (call.kind == PromptCall::Options) {
                EXPECT_EQ(waitsOpen(), 0) << "a choice over the wait window";
            }
        };
    }

    // Turns the recorded calls into comparable lines. For a choice only the option labels are
    // kept, so the wording of the question is not compared; for a wait window the picture is left
    // out.
    QStringList described() const
    {
        QStringList lines;
        for (const PromptCall& call : calls) {
            switch (call.kind) {
            case PromptCall::Message:
                lines << QStringList{"message", call.text, call.caption, call.picture}.join('|');
                break;
            case PromptCall::Options:
                lines << "options|" + call.options;
                break;
            case PromptCall::Wait:
                lines << QStringList{"wait", call.text, call.caption}.join('|');
                break;
            case PromptCall::CloseWait:
                lines << "close wait";
                break;
            }
        }
        return lines;
    }
};

// The expected lines use the format that described() builds. Their texts are Portuguese and their
// picture names are the two that SetUp stores, so a change there has to be made here too.
const QString kWait = QString::fromUtf8("wait|Lendo informações do equipamento.\rAguarde...|Aguarde...");
const QString kCloseWait = "close wait";

QString errorDialog(const char* text)
{
    return "message|" + QString::fromUtf8(text) + "|Erro|erro.bmp";
}
QString infoDialog(const char* text)
{
    return "message|" + QString::fromUtf8(text) + QString::fromUtf8("|Informação|info.bmp");
}

const QString kNotFound =
    errorDialog("Equipamento não localizado.\r\r- Verifique se o scanner está\r  conectado com o computador\r"
                "  e reinicie o mesmo.");
const QString kInvalid = infoDialog("Tipo de equipamento inválido!");
// What a simulator started without options reports.
const QString kFoundDefault = infoDialog("Número de Série do Equipamento: 123456\rVersão do Firmware: 1.23");

class DeviceInformationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program paths, the language and the dialog settings are shared by the whole process.
        // The old folder is remembered so that TearDown can put it back before the temporary one
        // is deleted.
        previousFolder = programPaths().programFolder();
        setProgramPaths(ProgramPaths(dir.path())); // no software.ini: the first maker's types
        silDispatcher().setLanguage("PT");
        customMsgSettings().ImagemErro = "erro.bmp";
        customMsgSettings().ImagemInforma = "info.bmp";
    }
    void TearDown() override
    {
        customMsgSettings() = CustomMsgSettings();
        setProgramPaths(ProgramPaths(previousFolder));
    }

    // Runs the action to its end and checks after every outcome, success or failure, that the
    // serial port was closed again. The translation table is the one of the options screen, from
    // which the action is started.
    void run(ProtocolHarness& h)
    {
        const TranslationTable table(QStringLiteral("TfrmOutrasOpcoes"));
        showDeviceInformation(table, h.settings(), *h.protocolo, prompts);
        EXPECT_FALSE(h.protocolo->serial().PortaAberta()) << "the port is left open";
    }

    QString previousFolder;
    QTemporaryDir dir;
    CheckedPrompts prompts;
};

struct ScannerCase
{
    const char* name;
    TTipoEquip tipo;
    // An empty list differs from a list with "--silent": the first leaves the program without a
    // port to try, the second gives it a port on which nothing answers. Both must end in the same
    // dialog.
    QStringList simulator; // its options; empty: no port at all
    QString dialog;
};

class DeviceInformationScannerTest : public DeviceInformationTest,
                                     public ::testing::WithParamInterface<ScannerCase>
{
};

TEST_P(DeviceInformationScannerTest, ShowsWhatTheScannerToldAfterTheWaitWindowCloses)
{
    const ScannerCase& c = GetParam();
    // Declared before the harness, so the simulator outlives the protocol object that talks to its
    // port.
    std::unique_ptr<ScannerSimProcess> sim;
    if (!c.simulator.isEmpty())
        sim = std::make_unique<ScannerSimProcess>(c.simulator);
    ProtocolHarness h(c.tipo, sim ? test::portsOf({sim.get()}) : QList<SerialPortInfo>{});
    run(h);
    EXPECT_EQ(prompts.described(), QStringList({kWait, kCloseWait, c.dialog}));
}

// The simulator takes the serial number in hexadecimal and the dialog shows it in decimal:
// "00002A" becomes 2 * 16 + 10 = 42. The firmware digits "0210" are shown as 2.10. A serial number
// of zero counts as not read and gives an error dialog, while a refused command gives the
// information dialog about an invalid type.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceInformationScannerTest,
    ::testing::Values(
        ScannerCase{"Found",
                    TTipoEquip::TANU,
                    {"--firmware", "0210"},
                    infoDialog("Número de Série do Equipamento: 123456\rVersão do Firmware: 2.10")},
        // No version command: the version line stays empty.
        ScannerCase{"FoundWithoutFirmwareCommand",
                    TTipoEquip::MIRBEL,
                    {"--serial", "00002A"},
                    infoDialog("Número de Série do Equipamento: 42\rVersão do Firmware: ")},
        ScannerCase{"NoPort", TTipoEquip::TANU, {}, kNotFound},
        ScannerCase{"Silent", TTipoEquip::TANU, {"--silent"}, kNotFound},
        ScannerCase{"SerialRefused", TTipoEquip::TANU, {"--serial", ""}, kInvalid},
        ScannerCase{"FirmwareRefused", TTipoEquip::SOLEN, {"--error-first", "72"}, kInvalid},
        ScannerCase{"SerialZero",
                    TTipoEquip::TANU,
                    {"--serial", "000000"},
                    errorDialog("Não foi possível ler o Número de Série do equipamento.")}),
    test::CaseName());

TEST_F(DeviceInformationTest, AsksForTheEquipmentTypeFirstWhenNoneIsStored)
{
    ScannerSimProcess sim;
    ProtocolHarness h(TTipoEquip::NONE_EQUIP, test::portsOf({&sim}));
    // Choices are numbered from 11, so 12 picks the second label, Tanuvel.
    prompts.otherwise = 12;
    run(h);
    EXPECT_EQ(h.settings().GetTipoEquipFlx(), TTipoEquip::TANU);
    EXPECT_EQ(prompts.described(),
              QStringList({"options|Mirbel|Tanuvel|Mirbel V2", kWait, kCloseWait, kFoundDefault}));
    // The first frame proves that the type just chosen was already in force when the search for
    // the scanner began.
    EXPECT_EQ(test::framesTaken(sim).first(), "01 80 FF 7F") << "the chosen type's presence test";
}

TEST_F(DeviceInformationTest, AClickDuringARunningOperationIsIgnored)
{
    ScannerSimProcess sim;
    ProtocolHarness h(TTipoEquip::TANU, test::portsOf({&sim}));
    CheckedPrompts second;
    bool tried = false;
    // The hook fires in the middle of the outer run, which makes the inner call a click during a
    // running operation. std::exchange returns the old flag, so only the first frame starts a
    // second run; later frames return at once.
    h.protocolo->OnFrameEnv = [&](const TFrame&) {
        if (std::exchange(tried, true))
            return;
        const TranslationTable table(QStringLiteral("TfrmOutrasOpcoes"));
        showDeviceInformation(table, h.settings(), *h.protocolo, second);
    };
    run(h);
    EXPECT_TRUE(tried);
    // The ignored click shows nothing at all, not even a wait window. It has its own recorder so
    // that its prompts could not be mistaken for those of the first run.
    EXPECT_EQ(second.described(), QStringList());
    EXPECT_EQ(prompts.described(), QStringList({kWait, kCloseWait, kFoundDefault}))
        << "the first run was disturbed";
}

// The exception is thrown by a function and not stored as a value, because the cases throw
// unrelated types, among them a plain int.
struct FailureCase
{
    const char* name;
    std::function<void()> raise;
    QStringList dialogs;
};

class DeviceInformationFailureTest : public DeviceInformationTest,
                                     public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(DeviceInformationFailureTest, AFailureClosesTheWaitWindowAndThePortAndSpeaksOnlyInKeys)
{
    // The failure comes from the frame hook and not from a reply, so the peer only has to provide
    // a port that can be opened.
    test::PtyPeer peer;
    ProtocolHarness h(TTipoEquip::TANU, {{peer.path(), "Communications Port (" + peer.path() + ")"}});
    h.protocolo->OnFrameEnv = [&](const TFrame&) { GetParam().raise(); };
    run(h);
    EXPECT_EQ(prompts.described(), QStringList({kWait, kCloseWait}) + GetParam().dialogs);
}

// A message that is a translation key is shown translated, whatever its letter case. An empty
// message, or a thrown object that is no exception class, falls back to a general text. Any other
// message, such as the one about settings.ini, must produce no dialog, so its expected list is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceInformationFailureTest,
    ::testing::Values(
        FailureCase{"TranslationKey",
                    [] { throw TrevikError("strEquipInvalido"); },
                    {errorDialog("Tipo de equipamento inválido!")}},
        FailureCase{"KeyInOtherLetterCase",
                    [] { throw std::runtime_error("STRNRSERIENAOLIDO"); },
                    {errorDialog("Não foi possível ler o Número de Série do equipamento.")}},
        FailureCase{"EmptyMessage",
                    [] { throw TrevikError(QString()); },
                    {errorDialog("Falha ao ler informações do equipamento.")}},
        FailureCase{
            "NotAnErrorObject", [] { throw 42; }, {errorDialog("Falha ao ler informações do equipamento.")}},
        FailureCase{"OtherMessage", [] { throw TrevikError("Unable to write to settings.ini"); }, {}}),
    test::CaseName());

} // namespace
} // namespace trevik
