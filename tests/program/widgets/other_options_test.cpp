/*
 * Exercises the other-options screen through its buttons and compares what it asks, stores and
 * shows. Each test gets a fresh INI file in a temporary folder, a screen bound to it, and a prompt
 * recorder that supplies scripted answers and keeps the calls for inspection. Language and message
 * settings are shared by the whole process, so the fixture sets them before each test and restores
 * them afterwards. The shop form is a real dialog rather than a recorded prompt, so those tests
 * hand over steps that fill it in and press its buttons while it is open.
 */
#include "app/ProgramPaths.h"
#include "app/ProgramVersion.h"
#include "program/widgets/TfrmOutrasOpcoes.h"
#include "scanner/TProtocolo.h"
#include "support/ModalDriver.h"
#include "support/RecordingPrompts.h"
#include "support/ScannerSimProcess.h"
#include "support/WidgetTestSupport.h"
#include "ui/CustomMsgSettings.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"
#include "ui/widgets/CaptionButton.h"
#include "views/ShopHeader.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::PromptCall;

class OtherOptionsTest : public ::testing::Test
{
protected:
    // The screen is a member: the application must exist before the fixture does.
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        // Captions and prompt texts depend on the language, and several tests compare them with
        // Portuguese literals.
        silDispatcher().setLanguage("PT");
        customMsgSettings().ImagemInforma = "info.bmp";
        // A known stored choice lets the later tests tell a cancelled or refused change from one
        // that was written. It also puts content in the settings file before a test makes that
        // file read-only or appends to it.
        settings.SalvaTipoEquip(TTipoEquip::TANU);
        screen.show();
    }
    void TearDown() override
    {
        // Some tests leave the dispatcher in English or Spanish, which would otherwise carry over
        // into the next test in the process.
        silDispatcher().setLanguage("PT");
        customMsgSettings() = CustomMsgSettings();
    }

    // The declaration order matters: settings needs the folder's path, and screen is built from
    // settings and prompts. Destruction runs in reverse, so the screen goes first and the folder
    // last.
    QTemporaryDir dir;
    TDezoFlx settings{dir.filePath("settings.ini")};
    test::RecordingPrompts prompts;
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
                   {"smbOficina", "Oficina", {136, 74}},
                   {"smbHistorico", "Histórico", {5, 74}},
                   {"smbClose", "Sair", {5, 6}}};
    for (const auto& b : buttons) {
        QToolButton* button = screen.button(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        // geometry() is relative to the parent widget, so close positions such as (5, 8) for
        // smbSobre and (5, 6) for smbClose do not by themselves mean that the buttons overlap.
        EXPECT_EQ(button->geometry(), QRect(b.at, QSize(125, 60))) << b.name;
    }
    EXPECT_TRUE(screen.button("smbNrSerie")->isEnabled());
}

TEST_F(OtherOptionsTest, DeviceInformationReadsTheScannerThroughTheProgramsProtocol)
{
    // The serial number is given in hexadecimal and shown in decimal: 0x01E240 is 123456. The
    // firmware digits 0210 are shown as 2.10.
    test::ScannerSimProcess sim({"--serial", "01E240", "--firmware", "0210"});
    settings.SalvaTipoEquip(TTipoEquip::MIRBELUSB); // only the scanner's own ports: no other port is tried
    qputenv("TREVIK_EXTRA_PORTS", ("SCANNER USBCDC simulator=" + sim.port()).toLocal8Bit());
    // The shared protocol object is pointed at this fixture's settings, so it has to be released
    // before the fixture is destroyed.
    Protocolo().setSettingsStore(&settings);
    Protocolo().setPortaCom(sim.port());
    prompts.answers = {1};
    screen.button("smbNrSerie")->click();
    // The environment variable and the protocol object outlive a test, so both are cleared before
    // the first ASSERT, which could leave the function early.
    qunsetenv("TREVIK_EXTRA_PORTS");
    releaseProtocolo();
    ASSERT_EQ(prompts.calls.size(), 3);
    EXPECT_EQ(prompts.calls[0].kind, PromptCall::Wait);
    EXPECT_EQ(prompts.calls[0].caption, QStringLiteral("Aguarde..."));
    EXPECT_EQ(prompts.calls[1].kind, PromptCall::CloseWait);
    EXPECT_EQ(prompts.calls[2],
              PromptCall::message(
                  QString::fromUtf8("Número de Série do Equipamento: 123456\rVersão do Firmware: 2.10"),
                  QString::fromUtf8("Informação"), true, QStringLiteral("info.bmp"), 0));
}

TEST_F(OtherOptionsTest, AboutShowsTheVersion)
{
    prompts.answers = {1};
    screen.button("smbSobre")->click();
    EXPECT_EQ(prompts.of(PromptCall::Message),
              QList<PromptCall>({PromptCall::message(QString::fromUtf8("Versão: ") + VersaoPrograma(),
                                                     QString::fromUtf8("Informação"), true,
                                                     QStringLiteral("info.bmp"), 0)}));
}

TEST_F(OtherOptionsTest, LanguagesSwitchAtOnceAndCancelChangesNothing)
{
    // An answer to an options prompt is 10 plus the position of the choice, counted from 1. In
    // this list 14 is Cancelar and 13 is English, and the two clicks use them up in that order.
    prompts.answers = {14, 13};
    screen.button("smbIdiomas")->click();
    EXPECT_EQ(silDispatcher().language(), "PT");
    // The language was never stored in this file, so an empty value shows that cancelling did not
    // write the current one either.
    EXPECT_EQ(settings.GetIdiomaFlx(), QString());
    screen.button("smbIdiomas")->click();
    EXPECT_EQ(silDispatcher().language(), "EN");
    EXPECT_EQ(settings.GetIdiomaFlx(), "EN");
    // The screen has stayed open since SetUp(), so the new caption shows that an existing button
    // is relabelled without rebuilding the screen.
    EXPECT_EQ(screen.button("smbClose")->text(), "Exit");
    const QList<PromptCall> choices = prompts.of(PromptCall::Options);
    ASSERT_EQ(choices.size(), 2);
    for (const PromptCall& choice : choices) {
        EXPECT_EQ(choice.options, QString::fromUtf8("Português|Español|English|Cancelar"));
        EXPECT_EQ(choice.flags, 5);
    }
}

TEST_F(OtherOptionsTest, EquipmentOffersCancelAndStoresTheChoice)
{
    // With the same numbering, 14 cancels and leaves TANU from SetUp() in place, while 13 picks
    // the third entry, Mirbel V2, which is stored as MIRBELUSB.
    prompts.answers = {14, 13};
    screen.button("smbEquip")->click();
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::TANU);
    screen.button("smbEquip")->click();
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::MIRBELUSB);
    const QList<PromptCall> choices = prompts.of(PromptCall::Options);
    ASSERT_EQ(choices.size(), 2);
    for (const PromptCall& choice : choices) {
        EXPECT_EQ(choice.options, QStringLiteral("Mirbel|Tanuvel|Mirbel V2|Cancelar"));
        EXPECT_EQ(choice.flags, 5);
    }
}

TEST_F(OtherOptionsTest, EnterPressesTheFocusedButtonAndEveryCaptionFits)
{
    prompts.answers = {1};
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The two keys are distinct in Qt: Key_Return is the main key and Key_Enter the keypad's,
        // which arrives with KeypadModifier. The first goes to smbSobre and the second to
        // smbClose, so each must press its button.
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(screen.button(key == Qt::Key_Return ? "smbSobre" : "smbClose"), &press);
    }
    EXPECT_FALSE(screen.isVisible()) << "Enter on Sair closes the screen";
    const QList<PromptCall> messages = prompts.of(PromptCall::Message);
    // Exactly one message means that Return pressed smbSobre once and that closing the screen
    // asked nothing.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Versão: ") + VersaoPrograma());
    EXPECT_EQ(messages[0].flags, 0);

    for (const char* language : {"PT", "EN", "ES"}) {
        silDispatcher().setLanguage(language);
        for (const char* name : {"smbSobre", "smbNrSerie", "smbIdiomas", "smbEquip", "smbOficina", "smbHistorico",
                                 "smbClose"}) {
            auto* button = qobject_cast<CaptionButton*>(screen.button(name));
            ASSERT_NE(button, nullptr) << name;
            // The same caption differs in length between languages, so the fit is checked for
            // every button in all three.
            EXPECT_TRUE(button->face().caption.fits) << language << " " << name;
            EXPECT_FALSE(button->icon().isNull()) << name << " has the main window's kind of picture";
        }
    }
}

TEST_F(OtherOptionsTest, ASettingsStoreThatRefusesTheChoiceSaysSoOnceAndKeepsItForTheRun)
{
    // From here the file can be read but not written, so the choices below can take effect only in
    // memory.
    QFile::setPermissions(settings.settingsFile(), QFile::ReadOwner);
    // 13 picks English and 11 picks Mirbel, the first entry of the equipment list.
    prompts.answers = {13, 11};
    prompts.messageAnswer = 0; // the script is for the choices
    // The notice is expected in English although the screen started in Portuguese, because the
    // language has already switched when the failed write is reported. Only the beginning of the
    // text is compared.
    const QString notice =
        "Unable to write to " + settings.settingsFile() + QString::fromUtf8("¤The program works");
    screen.button("smbIdiomas")->click();
    EXPECT_EQ(silDispatcher().language(), "EN");
    EXPECT_EQ(settings.GetIdiomaFlx(), "EN");
    screen.button("smbEquip")->click(); // refused again, not said again
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::MIRBEL);
    // A second store opened on the same file still reads TANU, while the running one answers
    // MIRBEL. The choice therefore lives in the running store and did not reach the disk.
    EXPECT_EQ(TDezoFlx(settings.settingsFile()).GetTipoEquipFlx(), TTipoEquip::TANU);
    const QList<PromptCall> choices = prompts.of(PromptCall::Options);
    ASSERT_EQ(choices.size(), 2);
    for (const PromptCall& choice : choices)
        EXPECT_EQ(choice.flags, 5);
    const QList<PromptCall> messages = prompts.of(PromptCall::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.startsWith(notice)) << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].caption, QStringLiteral("Error"));
    EXPECT_TRUE(messages[0].silent);
}

TEST_F(OtherOptionsTest, EscapeAndSairCloseTheScreen)
{
    for (bool escape : {true, false}) {
        // The first pass closes the screen, so it has to be shown again before the second way of
        // closing can be tried.
        screen.show();
        ASSERT_TRUE(screen.isVisible());
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&screen, &key);
        } else {
            screen.button("smbClose")->click();
        }
        EXPECT_FALSE(screen.isVisible()) << (escape ? "Escape" : "Sair");
        EXPECT_EQ(screen.result(), QDialog::Rejected);
    }
}

// The shop's form: filled from the store, saved at once, read back by the next form.
TEST_F(OtherOptionsTest, TheShopsDetailsAreTypedOnceAndKeptInTheSettingsStore)
{
    // The form is modal, so its checks and clicks are passed as a second function that runs while
    // the form is open. It must end by pressing a button that closes the form.
    withModal([&] { screen.button("smbOficina")->click(); return 0; }, [](QDialog* form) {
        EXPECT_EQ(form->objectName(), "ShopHeaderForm");
        EXPECT_EQ(form->windowTitle(), "Dados da oficina");
        EXPECT_EQ(form->findChild<QLineEdit*>("edtNomeOficina")->text(), QString()) << "nothing stored yet";
        form->findChild<QLineEdit*>("edtNomeOficina")->setText(QString::fromUtf8("Auto Elétrica Zé"));
        form->findChild<QPlainTextEdit*>("memEndereco")->setPlainText("Rua A, 1\nCentro");
        form->findChild<QLineEdit*>("edtTelefone")->setText("3333-4444");
        form->findChild<QPushButton*>("btnSalvar")->click();
    });
    // Reading through a new store object shows that the details reached the file and not just the
    // memory of the running store.
    EXPECT_EQ(ShopHeader::read(TDezoFlx(settings.settingsFile())),
              (ShopHeader{QString::fromUtf8("Auto Elétrica Zé"), "Rua A, 1\nCentro", "3333-4444"}));

    silDispatcher().setLanguage("EN");
    withModal([&] { screen.button("smbOficina")->click(); return 0; }, [](QDialog* form) {
        EXPECT_EQ(form->windowTitle(), "Shop details");
        EXPECT_EQ(form->findChild<QPlainTextEdit*>("memEndereco")->toPlainText(), "Rua A, 1\nCentro");
        // This value is typed only to be cancelled: the stored 3333-4444 must survive it.
        form->findChild<QLineEdit*>("edtTelefone")->setText("0000");
        form->findChild<QPushButton*>("btnCancelar")->click();
    });
    EXPECT_EQ(ShopHeader::read(settings).phone, "3333-4444") << "Cancel keeps what was stored";
    // Neither a successful save nor a cancel raises a prompt.
    EXPECT_TRUE(prompts.calls.isEmpty());
}

TEST_F(OtherOptionsTest, AStoreThatRefusesTheShopsDetailsSaysSoAndTheFormKeepsWhatWasTyped)
{
    TDezoFlx refusing(dir.filePath("missing/settings.ini")); // the INI engine creates no folders
    // The fixture's screen is bound to the working store, so a second screen is built on the
    // refusing one. Both report to the same recorder.
    TfrmOutrasOpcoes other(refusing, prompts);
    other.show();
    prompts.answers = {1};
    // Two steps are queued because the failed save must not end the dialogue: the first presses
    // save, and the second finds the typed name still there and cancels.
    test::ModalDriver driver({[](QDialog* form) {
                                  form->findChild<QLineEdit*>("edtNomeOficina")->setText("Oficina");
                                  form->findChild<QPushButton*>("btnSalvar")->click();
                              },
                              [](QDialog* form) {
                                  EXPECT_EQ(form->findChild<QLineEdit*>("edtNomeOficina")->text(), "Oficina");
                                  form->findChild<QPushButton*>("btnCancelar")->click();
                              }});
    other.button("smbOficina")->click();
    // Without this check a form that closed after the failed save would go unnoticed, since the
    // expectations inside the second step would not run.
    EXPECT_TRUE(driver.finished());
    const QList<PromptCall> errors = prompts.of(PromptCall::Message);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].caption, "Erro");
    EXPECT_TRUE(errors[0].text.startsWith(QString::fromUtf8("Não foi possível gravar os dados da oficina:")))
        << errors[0].text.toStdString();
}

// A header damaged in the store opens as an empty form, and saving over it mends it.
TEST_F(OtherOptionsTest, ADamagedShopHeaderOpensEmpty)
{
    // Appending keeps the equipment type that SetUp() stored, which the last check of this test
    // relies on.
    QFile ini(settings.settingsFile());
    ASSERT_TRUE(ini.open(QIODevice::Append));
    // Only the address is malformed, as %ZZ is no valid percent escape. The name would decode to
    // "Oficina Boa", yet the form shows it empty: one damaged field discards the whole header.
    ini.write("[Oficina]\r\nNome=Oficina%20Boa\r\nEndereco=Rua%ZZ\r\nTelefone=1\r\n");
    ini.close();
    withModal([&] { screen.button("smbOficina")->click(); return 0; }, [](QDialog* form) {
        EXPECT_EQ(form->findChild<QLineEdit*>("edtNomeOficina")->text(), QString());
        EXPECT_EQ(form->findChild<QPlainTextEdit*>("memEndereco")->toPlainText(), QString());
        form->findChild<QLineEdit*>("edtNomeOficina")->setText("Oficina Nova");
        form->findChild<QPushButton*>("btnSalvar")->click();
    });
    // Saving replaces all three fields, so the damaged address and the old phone number 1 are both
    // gone.
    EXPECT_EQ(ShopHeader::read(settings), (ShopHeader{"Oficina Nova", "", ""}));
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::TANU) << "the other settings stay";
}

} // namespace
} // namespace trevik
