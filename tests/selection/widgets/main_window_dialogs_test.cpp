/*
 * Runs the main window with its real message dialogs and answers them by script. A ModalDriver
 * gets one step per expected dialog and has to exist before the call that opens the first, because
 * a modal dialog holds that call up until it is answered. The tests then check the captions
 * offered, the stored settings and the labels of the window.
 */
#include "program/widgets/TfrmOutrasOpcoes.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"
#include "ui/widgets/CustomMsg.h"
#include "ui/widgets/CustomMsgDialog.h"
#include "ui/widgets/CustomMsgPrompts.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace trevik::test {
namespace {

ModalDriver::Step pressOption(int index, QStringList* captions = nullptr)
{
    // The captions are collected before the click, which may close the dialog. The list is held by
    // pointer and so must outlive the driver's run. A failed ASSERT leaves only this step, not the
    // test.
    return [index, captions](QDialog* dialog) {
        auto* msg = qobject_cast<CustomMsgDialog*>(dialog);
        ASSERT_NE(msg, nullptr);
        if (captions) {
            for (int i = 0; i < msg->buttonCount(); ++i)
                *captions << msg->button(i)->text();
        }
        msg->button(index)->click();
    };
}

class MainWindowDialogsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installCustomMsgPrompts();
    }
    UserPrompts& windowPrompts() override { return userPrompts(); }
    void windowCreated() override { setDialogMainWindow(window.get()); }
    void TearDown() override
    {
        // The dialogs' pointer to the window is cleared before the base class takes its fixture
        // down, so it cannot be left pointing to a window that is gone.
        setDialogMainWindow(nullptr);
        MainWindowTest::TearDown();
    }
};

TEST_F(MainWindowDialogsTest, AFirstStartAsksTheLanguageThenTheEquipment)
{
    QStringList languages;
    QStringList equipment;
    // Both steps press the third button: English for the language, then the USB equipment, which
    // the checks below find again in the settings and the label.
    ModalDriver driver({pressOption(2, &languages), pressOption(2, &equipment)});
    ASSERT_TRUE(start(false));
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(languages,
              QStringList({QString::fromUtf8("Português"), QString::fromUtf8("Español"), "English"}));
    EXPECT_EQ(equipment, QStringList({"Mirbel", "Tanuvel", "Mirbel USB"})) << "no Cancel on a first start";
    EXPECT_EQ(settings.GetIdiomaFlx(), "EN");
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::MIRBELUSB);
    EXPECT_EQ(control("btnTools")->text(), "Tools");
    EXPECT_EQ(control<QLabel>("lblEquipamento")->text(), "Mirbel USB - SP 108");
}

TEST_F(MainWindowDialogsTest, AStoredEnglishStartAsksNothingAndTheQuestionReadsYesNo)
{
    settings.SalvaIdioma("EN");
    settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
    ASSERT_TRUE(start(false));
    EXPECT_EQ(control("smbMontadora")->text(), "Maker");
    QStringList buttons;
    // Button 1 is "&No", so closeApplication returns false and the window stays open.
    ModalDriver driver({pressOption(1, &buttons)});
    EXPECT_FALSE(window->closeApplication());
    EXPECT_EQ(buttons, QStringList({"&Yes", "&No"}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowDialogsTest, ToolsChangesTheEquipmentAndTheLabelFollows)
{
    ASSERT_TRUE(start(true));
    // The click in the first step opens the equipment choice on top, so that step is not over when
    // the second begins. The third finds the tools dialog in front again and closes it, which lets
    // the click on btnTools return.
    ModalDriver driver({[](QDialog* dialog) {
                            auto* options = qobject_cast<TfrmOutrasOpcoes*>(dialog);
                            ASSERT_NE(options, nullptr);
                            options->button("smbEquip")->click(); // the equipment choice opens over it
                        },
                        pressOption(2),
                        [](QDialog* dialog) {
                            auto* options = qobject_cast<TfrmOutrasOpcoes*>(dialog);
                            ASSERT_NE(options, nullptr);
                            options->button("smbClose")->click();
                        }});
    control("btnTools")->click();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(settings.GetTipoEquipFlx(), TTipoEquip::MIRBELUSB);
    EXPECT_EQ(control<QLabel>("lblEquipamento")->text(), "Mirbel USB") << "no service pack after the tools";
}

} // namespace
} // namespace trevik::test
