/*
 * Checks which message, if any, the user gets for each result of a scanner operation.
 * TrataResposta() picks a text by result and context, looks it up in the form's translation table
 * and hands it to the installed prompts, here a recorder whose calls the tests inspect. The
 * prompts, dialog settings and language are shared by the whole program, so they are set before
 * the call and put back afterwards.
 */
#include "app/ProgramPaths.h"
#include "scanner/TrataResposta.h"
#include "support/NamedCase.h"
#include "support/RecordingPrompts.h"
#include "ui/CustomMsgSettings.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TranslationTable.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::RecordingPrompts;

// One result in one context and language. An empty text means that no message may appear.
struct MessageCase
{
    const char* name;
    TResposta resposta;
    TContextoResposta contexto;
    QString language;
    QString text; // with "\r" for every line mark
};

class TrataRespostaTest : public ::testing::TestWithParam<MessageCase>
{
protected:
    void SetUp() override
    {
        setUserPrompts(&prompts);
        // As the start-up leaves them: the error picture comes from the dialog settings.
        customMsgSettings().setStartupAppearance(programPaths());
    }
    // The recorder is a member of the fixture, so the global pointer to it has to be withdrawn
    // before the fixture is destroyed. Settings and language go back too, or the next test would
    // depend on the order of the run.
    void TearDown() override
    {
        setUserPrompts(nullptr);
        customMsgSettings() = CustomMsgSettings();
        silDispatcher().setLanguage("PT");
    }
    RecordingPrompts prompts;
};

TEST_P(TrataRespostaTest, ShowsTheResultsTextAsAnErrorOrNothingForOk)
{
    const MessageCase& c = GetParam();
    // Set ahead of the table and the call, so that the text is looked up in the language of the
    // case.
    silDispatcher().setLanguage(c.language);
    const TranslationTable table("TfrmDownload");
    TrataResposta(c.resposta, table, c.contexto);
    if (c.text.isEmpty()) {
        EXPECT_TRUE(prompts.calls.isEmpty());
        return;
    }
    // Fatal on purpose: the checks below index calls[0], which doesn't exist if nothing was shown.
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls[0].text, c.text);
    EXPECT_EQ(prompts.calls[0].caption, c.language == "EN" ? "Error" : "Erro");
    EXPECT_TRUE(prompts.calls[0].picture.endsWith("glyph/erro_48.bmp"));
    EXPECT_EQ(prompts.calls[0].flags, 0);
}

using enum TResposta;
using enum TContextoResposta;

// NOK depends on the context: during a load it means a corrupted file, otherwise it gets the
// general text with the result's name added. FRAME_ERROR gets that general form as well. The word
// "Tipo:" stays the same in English.
INSTANTIATE_TEST_SUITE_P(
    Results, TrataRespostaTest,
    ::testing::Values(
        MessageCase{"OkGeneral", OK, crGeral, "PT", ""}, MessageCase{"OkLoad", OK, crCargaFlx, "PT", ""},
        MessageCase{"None", NONE, crGeral, "PT", "Erro não esperado."},
        MessageCase{"NokLoad", NOK, crCargaFlx, "PT",
                    "Arquivo de diagnóstico corrompido. Por favor faça a atualização."},
        MessageCase{"NokGeneral", NOK, crGeral, "PT", "Erro não esperado. Tipo: NOK"},
        MessageCase{"NokGeneralEnglish", NOK, crGeral, "EN", "Unexpected error. Tipo: NOK"},
        MessageCase{"Timeout", TIMEOUT, crGeral, "PT", "Equipamento parou de responder."},
        MessageCase{"NoPort", NENHUMA_PORTA, crGeral, "EN", "communications port not found."},
        MessageCase{
            "NotFound", EQUIP_N_ENCONTRADO, crGeral, "PT",
            "Equipamento não localizado.\r\r- Verifique se o scanner está\r  conectado com o computador\r  "
            "e reinicie o mesmo."},
        MessageCase{"SendError", ERRO_AO_ENVIAR_DADOS, crCargaFlx, "PT",
                    "Erro ao enviar dados para o equipamento."},
        MessageCase{"FrameError", FRAME_ERROR, crGeral, "PT", "Erro não esperado. Tipo: FRAME_ERROR"},
        MessageCase{"InvalidProgram", FLX_INVALIDO, crGeral, "EN",
                    "Diagnostic file is corrupted. Please upgrade."}),
    test::CaseName());

TEST(TrataResposta, AKeyTheTableLacksShowsTheKeyItself)
{
    RecordingPrompts prompts;
    setUserPrompts(&prompts);
    // This form's table has no entry for the time-out text, so the lookup falls back to the key.
    const TranslationTable table("TfrmCarac");
    TrataResposta(TResposta::TIMEOUT, table, TContextoResposta::crGeral);
    // Withdrawn before the assertion, which may leave the test early while the local recorder is
    // still installed.
    setUserPrompts(nullptr);
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls[0].text, "strTimeout");
}

} // namespace
} // namespace trevik
