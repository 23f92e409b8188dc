#include "app/ProgramPaths.h"
#include "app/ProgramVersion.h"
#include "program/widgets/TfrmOutrasOpcoes.h"
#include "scanner/ScannerSimProcess.h"
#include "scanner/TProtocolo.h"
#include "ui/CustomMsgSettings.h"
#include "ui/LanguageDispatcher.h"
#include "ui/MockUserPrompts.h"
#include "ui/TDezoFlx.h"
#include "ui/widgets/WidgetTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using ::testing::_;
using ::testing::Return;

class OtherOptionsTest : public ::testing::Test
{
protected:
    // The screen is a member: the application must exist before the fixture does.
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        silDispatcher().setLanguage("PT");
        customMsgSettings().ImagemInforma = "info.bmp";
        settings.SalvaTipoEquip(TTipoEquip::TANU);
        screen.show();
    }
    void TearDown() override
    {
        silDispatcher().setLanguage("PT");
        customMsgSettings() = CustomMsgSettings();
    }

    QTemporaryDir dir;
    TDezoFlx settings{dir.filePath("settings.ini")};
    test::MockUserPrompts prompts;
    TfrmOutrasOpcoes screen{settings, prompts};
};

TEST_F(OtherOptionsTest, TheScreenHasItsButtonsInPlace)
{
    EXPECT_EQ(screen.size(), QSize(410, 230));
    const struct
    {
        const char* name;
        const char* caption;
        QPoint at;
    } buttons[] = {{"smbSobre", "Sobre", {5, 8}},
                   {"smbNrSerie", "Info. Equipamento", {136, 8}},
                   {"smbIdiomas", "Idiomas", {267, 8}},
                   {"smbEquip", "Equipamento", {267, 74}},
                   {"smbClose", "Sair", {5, 6}}};
    for (const auto& b : buttons) {
        QToolButton* button = screen.botao(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->geometry(), QRect(b.at, QSize(125, 60))) << b.name;
    }
    EXPECT_TRUE(screen.botao("smbNrSerie")->isEnabled());
}

TEST_F(OtherOptionsTest, DeviceInformationReadsTheScannerThroughTheProgramsProtocol)
{
    test::ScannerSimProcess sim({"--serial", "01E240", "--firmware", "0210"});
    settings.SalvaTipoEquip(TTipoEquip::MIRBELUSB); // only the scanner's own ports: no other port is tried
    qputenv("TREVIK_EXTRA_PORTS", ("SCANNER USBCDC simulator=" + sim.port()).toLocal8Bit());
    Protocolo().setSettingsStore(&settings);
    Protocolo().setPortaCom(sim.port());
    {
        ::testing::InSequence order;
        EXPECT_CALL(prompts, MostraAguarde(_, QStringLiteral("Aguarde..."))).WillOnce(Return(1));
        EXPECT_CALL(prompts, FechaAguarde()).WillOnce(Return(1));
        EXPECT_CALL(prompts,
                    MostraMensagem(
                        QString::fromUtf8("Número de Série do Equipamento: 123456\rVersão do Firmware: 2.10"),
                        QString::fromUtf8("Informação"), true, QStringLiteral("info.bmp"), 0))
            .WillOnce(Return(1));
    }
    screen.botao("smbNrSerie")->click();
    qunsetenv("TREVIK_EXTRA_PORTS");
    releaseProtocolo();
}

TEST_F(OtherOptionsTest, AboutShowsTheVersion)
{
    EXPECT_CALL(prompts, MostraMensagem(QString::fromUtf8("Versão: ") + VersaoPrograma(),
                                        QString::fromUtf8("Informação"), true, QStringLiteral("info.bmp"), 0))
        .WillOnce(Return(1));
    screen.botao("smbSobre")->click();
}

TEST_F(OtherOptionsTest, LanguagesSwitchAtOnceAndCancelChangesNothing)
{
    EXPECT_CALL(prompts, MostraOpcoes(_, _, _, QString::fromUtf8("Português|Español|English|Cancelar"), 5))
        .WillOnce(Return(14))
        .WillOnce(Return(13));
    screen.botao("smbIdiomas")->click();
    EXPECT_EQ(silDispatcher().language(), "PT");
    EXPECT_EQ(settings.GetIdiomaFlx(), QString());
    screen.botao("smbIdiomas")->click();
    EXPECT_EQ(silDispatcher().language(), "EN");
    EXPECT_EQ(settings.GetIdiomaFlx(), "EN");
    EXPECT_EQ(screen.botao("smbClose")->text(), "Exit");
}

TEST_F(OtherOptionsTest, EquipmentOffersCancelAndStoresTheChoice)
{
    EXPECT_CALL(prompts, MostraOpcoes(_, _, _, QStringLiteral("Mirbel|Tanuvel|Mirbel V2|Cancelar"), 5))
        .WillOnce(Return(14))
        .WillOnce(Return(13));
    screen.botao("smbEquip")->click();
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::TANU);
    screen.botao("smbEquip")->click();
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::MIRBELUSB);
}

TEST_F(OtherOptionsTest, ASettingsStoreThatRefusesTheChoiceSaysSoOnceAndKeepsItForTheRun)
{
    QFile::setPermissions(settings.settingsFile(), QFile::ReadOwner);
    EXPECT_CALL(prompts, MostraOpcoes(_, _, _, _, 5)).WillOnce(Return(13)).WillOnce(Return(11));
    const QString notice =
        "Unable to write to " + settings.settingsFile() + QString::fromUtf8("¤The program works");
    EXPECT_CALL(prompts,
                MostraMensagem(::testing::Truly([&](const QString& text) { return text.startsWith(notice); }),
                               QStringLiteral("Error"), true, _, _))
        .Times(1);
    screen.botao("smbIdiomas")->click();
    EXPECT_EQ(silDispatcher().language(), "EN");
    EXPECT_EQ(settings.GetIdiomaFlx(), "EN");
    screen.botao("smbEquip")->click(); // refused again, not said again
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::MIRBEL);
    EXPECT_EQ(TDezoFlx(settings.settingsFile()).GetTipoEquipFlx(), TTipoEquip::TANU);
}

TEST_F(OtherOptionsTest, EscapeAndSairCloseTheScreen)
{
    for (bool escape : {true, false}) {
        screen.show();
        ASSERT_TRUE(screen.isVisible());
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&screen, &key);
        } else {
            screen.botao("smbClose")->click();
        }
        EXPECT_FALSE(screen.isVisible()) << (escape ? "Escape" : "Sair");
        EXPECT_EQ(screen.result(), QDialog::Rejected);
    }
}

} // namespace
} // namespace trevik
