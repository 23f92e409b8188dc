#include "app/ProgramPaths.h"
#include "app/TrevikError.h"
#include "scanner/NamedCase.h"
#include "scanner/ProtocolHarness.h"
#include "scanner/PtyPeer.h"
#include "ui/CustomMsgSettings.h"
#include "program/DeviceInformation.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TranslationTable.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace trevik {
namespace {

using test::ProtocolHarness;
using test::ScannerSimProcess;

// Every prompt in the order asked, as "kind|text|caption|picture"; a dialog shown while the wait window
// is still open fails the test on the spot.
class RecordingPrompts final : public UserPrompts
{
public:
    int MostraMensagem(const QString& text, const QString& caption, bool silent, const QString& pictureFile,
                       int flags) override
    {
        EXPECT_FALSE(m_waiting) << "a dialog over the wait window: " << text.toStdString();
        EXPECT_TRUE(silent);
        EXPECT_EQ(flags, 0);
        calls << QStringList{"message", text, caption, pictureFile}.join('|');
        return 1;
    }
    int MostraOpcoes(const QString&, const QString&, const QString&, const QString& optionList, int) override
    {
        EXPECT_FALSE(m_waiting) << "a choice over the wait window";
        calls << "options|" + optionList;
        return optionAnswer;
    }
    int MostraAguarde(const QString& text, const QString& caption) override
    {
        calls << QStringList{"wait", text, caption}.join('|');
        const bool opened = !m_waiting;
        m_waiting = true;
        return opened ? 1 : 0;
    }
    int FechaAguarde() override
    {
        calls << "close wait";
        const bool wasOpen = m_waiting;
        m_waiting = false;
        return wasOpen ? 1 : 0;
    }

    QStringList calls;
    int optionAnswer = 0;

private:
    bool m_waiting = false;
};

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
const QString kFoundDefault = infoDialog("Número de Série do Equipamento: 123456\rVersão do Firmware: 1.23");

class DeviceInformationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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

    void run(ProtocolHarness& h)
    {
        const TranslationTable table(QStringLiteral("TfrmOutrasOpcoes"));
        showDeviceInformation(table, h.settings(), *h.protocolo, prompts);
        EXPECT_FALSE(h.protocolo->serial().PortaAberta()) << "the port is left open";
    }

    QString previousFolder;
    QTemporaryDir dir;
    RecordingPrompts prompts;
};

struct ScannerCase
{
    const char* name;
    TTipoEquip tipo;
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
    std::unique_ptr<ScannerSimProcess> sim;
    if (!c.simulator.isEmpty())
        sim = std::make_unique<ScannerSimProcess>(c.simulator);
    ProtocolHarness h(c.tipo, sim ? test::portsOf({sim.get()}) : QList<SerialPortInfo>{});
    run(h);
    EXPECT_EQ(prompts.calls, QStringList({kWait, kCloseWait, c.dialog}));
}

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
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceInformationTest, AsksForTheEquipmentTypeFirstWhenNoneIsStored)
{
    ScannerSimProcess sim;
    ProtocolHarness h(TTipoEquip::NONE_EQUIP, test::portsOf({&sim}));
    prompts.optionAnswer = 12;
    run(h);
    EXPECT_EQ(h.settings().GetTipoEquipFlx(), TTipoEquip::TANU);
    EXPECT_EQ(prompts.calls,
              QStringList({"options|Mirbel|Tanuvel|Mirbel V2", kWait, kCloseWait, kFoundDefault}));
    EXPECT_EQ(test::framesTaken(sim).first(), "01 80 FF 7F") << "the chosen type's presence test";
}

TEST_F(DeviceInformationTest, AClickDuringARunningOperationIsIgnored)
{
    ScannerSimProcess sim;
    ProtocolHarness h(TTipoEquip::TANU, test::portsOf({&sim}));
    RecordingPrompts second;
    bool tried = false;
    h.protocolo->OnFrameEnv = [&](const TFrame&) {
        if (std::exchange(tried, true))
            return;
        const TranslationTable table(QStringLiteral("TfrmOutrasOpcoes"));
        showDeviceInformation(table, h.settings(), *h.protocolo, second);
    };
    run(h);
    EXPECT_TRUE(tried);
    EXPECT_EQ(second.calls, QStringList());
    EXPECT_EQ(prompts.calls, QStringList({kWait, kCloseWait, kFoundDefault}))
        << "the first run was disturbed";
}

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
    test::PtyPeer peer;
    ProtocolHarness h(TTipoEquip::TANU, {{peer.path(), "Communications Port (" + peer.path() + ")"}});
    h.protocolo->OnFrameEnv = [&](const TFrame&) { GetParam().raise(); };
    run(h);
    EXPECT_EQ(prompts.calls, QStringList({kWait, kCloseWait}) + GetParam().dialogs);
}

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
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace trevik
