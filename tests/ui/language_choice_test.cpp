/*
 * Checks the language question: its wording, the code returned for each button and what ends up in
 * the settings. A choice returns its code and stores it; cancelling or a failed dialog returns an
 * empty text and stores nothing.
 */
#include "support/RecordingPrompts.h"
#include "ui/SelecionaIdioma.h"
#include "ui/TDezoFlx.h"
#include "ui/TranslationTable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::PromptCall;
using test::RecordingPrompts;

TEST(LanguageChoiceTest, OptionsAnswersAndWhatIsStored)
{
    // The question is put in three languages at once, separated by carriage returns.
    const QString prompt = QString::fromUtf8("Selecione o idioma desejado.\rSeleccione el idioma deseado.\r"
                                             "Select the desired language.");
    const QString three = QString::fromUtf8("Português|Español|English");
    const struct
    {
        const char* name;
        bool withCancel;
        // Buttons count from 11, so 14 is the fourth one, Cancelar, which exists only when
        // withCancel is set.
        int answer;
        const char* code;
    } cases[] = {{"first button", false, 11, "PT"},        {"second button", false, 12, "ES"},
                 {"third button", false, 13, "EN"},        {"failed dialog", false, 0, ""},
                 {"with cancel, English", true, 13, "EN"}, {"cancel", true, 14, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case means no language is stored yet, so an empty code afterwards
        // proves that nothing was written.
        QTemporaryDir dir;
        TDezoFlx settings(dir.filePath("settings.ini"));
        const TranslationTable table(QStringLiteral("TfrmOutrasOpcoes"));
        RecordingPrompts prompts({c.answer});
        const QString options = c.withCancel ? three + QStringLiteral("|Cancelar") : three;
        EXPECT_EQ(SelecionaIdioma(c.withCancel, table, settings, prompts), QString::fromLatin1(c.code));
        EXPECT_EQ(settings.GetIdiomaFlx(), QString::fromLatin1(c.code));
        EXPECT_EQ(prompts.of(PromptCall::Options),
                  QList<PromptCall>(
                      {PromptCall::choice(prompt, QString::fromUtf8("Confirmação"), QString(), options, 5)}));
    }
}

TEST(LanguageChoiceTest, CancelKeepsTheStoredLanguage)
{
    QTemporaryDir dir;
    TDezoFlx settings(dir.filePath("settings.ini"));
    settings.SalvaIdioma("ES");
    RecordingPrompts prompts({14});
    // The empty result means no choice was made, not that the language is now empty: ES must still
    // be stored.
    EXPECT_EQ(SelecionaIdioma(true, TranslationTable(QStringLiteral("TfrmPrincipal")), settings, prompts),
              QString());
    EXPECT_EQ(prompts.of(PromptCall::Options).size(), 1);
    EXPECT_EQ(settings.GetIdiomaFlx(), "ES");
}

} // namespace
} // namespace trevik
