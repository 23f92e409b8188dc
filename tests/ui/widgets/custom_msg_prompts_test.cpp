/*
 * Checks that core code asking through the UserPrompts interface reaches the widget dialogs once
 * installCustomMsgPrompts() has run. Questions and choices must return the same codes as the
 * direct calls, and the wait window must report whether it really opened or closed.
 */
#include "support/WidgetTestSupport.h"
#include "ui/UserPrompts.h"
#include "ui/widgets/CustomMsgPrompts.h"

#include <QPushButton>

namespace trevik {
namespace {

class CustomMsgPromptsTest : public testing::Test
{
protected:
    void SetUp() override { ensureApplication(); }
    // The prompts are installed for the whole program, so they are removed here to keep them from
    // later tests.
    void TearDown() override { setUserPrompts(nullptr); }
};

TEST_F(CustomMsgPromptsTest, CoreQuestionsUseTheDialogs)
{
    installCustomMsgPrompts();
    UserPrompts& prompts = userPrompts();

    const int answer = withModal(
        [&] {
            return prompts.MostraMensagem(QStringLiteral("Sair do aplicativo?"),
                                          QStringLiteral("Confirmação"), true, QString(), 4);
        },
        [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("btnNo"))->click(); });
    EXPECT_EQ(answer, 7);

    const int choice = withModal(
        [&] {
            return prompts.MostraOpcoes(QStringLiteral("Selecione"), QStringLiteral("Confirmação"), QString(),
                                        QStringLiteral("Sem MA|MA 1|MA 2"), 5);
        },
        [](QDialog* d) {
            EXPECT_EQ(d->focusWidget()->objectName(), QStringLiteral("btnOpcao2"));
            d->findChild<QPushButton*>(QStringLiteral("btnOpcao3"))->click();
        });
    EXPECT_EQ(choice, 13);

    // 1 means the call changed something and 0 that it did not: a second show finds the window
    // open, and a second close finds it gone.
    EXPECT_EQ(prompts.MostraAguarde(QStringLiteral("Aguarde"), QString()), 1);
    EXPECT_EQ(prompts.MostraAguarde(QStringLiteral("Aguarde"), QString()), 0);
    EXPECT_EQ(prompts.FechaAguarde(), 1);
    EXPECT_EQ(prompts.FechaAguarde(), 0);
}

} // namespace
} // namespace trevik
