/*
 * Presses option buttons of the main window while the selection has no usable system code, and
 * checks which views open. The faults option must stay silent, without a view or a prompt, while
 * the characteristics option still builds its text.
 */
#include "InformationViewsFixture.h"

#include "support/RecordingPrompts.h"
#include "views/widgets/ListOptions.h"
#include "views/widgets/TfrmCarac.h"

#include <QTextEdit>

namespace trevik::test {
namespace {

// Options pressed while the selection holds no system: after "Voltar" in a navigator list the option
// buttons that stay enabled still reach their handlers.
class NoSystemChosenTest : public InformationViewsTest
{
protected:
    void SetUp() override
    {
        InformationViewsTest::SetUp();
        // The context carries the recording prompts, so a message raised by a handler ends up in
        // prompts.calls where the tests can look for it.
        registerListOptions(main.context(paths, db, prompts), main.sink());
        choose(101, 1001);
    }

    RecordingPrompts prompts;
};

TEST_F(NoSystemChosenTest, FaultsDoNothingForASystemCodeOfZeroOrLess)
{
    for (const int code : {0, -1, -1001}) {
        main.selected.Sistema.Codigo = code;
        main.press("btnFalhas");
        EXPECT_EQ(main.host->view("TfrmListas"), nullptr) << code;
        EXPECT_TRUE(prompts.calls.isEmpty()) << code << ": not even the wait message";
    }
    // With only the code put back the list opens, which shows that the code alone held it back
    // before.
    main.selected.Sistema.Codigo = 1001;
    main.press("btnFalhas");
    EXPECT_NE(main.host->view("TfrmListas"), nullptr) << "the same selection with its code lists";
}

TEST_F(NoSystemChosenTest, CharacteristicsAreBuiltFromTheGroupsTheClearedSystemStillHolds)
{
    // Clear sets the code to 0, yet the view below must still find the system's groups and list
    // them.
    main.selected.Sistema.Clear();
    ASSERT_EQ(main.selected.Sistema.Codigo, 0);
    main.press("btnCaracteristicas");
    auto* carac = view<TfrmCarac>("TfrmCarac");
    ASSERT_NE(carac, nullptr);
    EXPECT_TRUE(carac->isVisible());
    const QString text = carac->redCarac()->toPlainText();
    for (const char* line : {"- MODO TESTE FALHAS -", "- MODO TESTE AJUSTES -", "  . Bicos injetores",
                             "  . ESTADO DA SONDA LAMBDA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
}

} // namespace
} // namespace trevik::test
