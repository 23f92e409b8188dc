#include "ui/MockUserPrompts.h"
#include "ui/SelecionaIdioma.h"
#include "ui/TDezoFlx.h"
#include "ui/TranslationTable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using ::testing::_;
using ::testing::Return;

TEST(LanguageChoiceTest, OptionsAnswersAndWhatIsStored)
{
    const QString prompt = QString::fromUtf8("Selecione o idioma desejado.\rSeleccione el idioma deseado.\r"
                                             "Select the desired language.");
    const QString three = QString::fromUtf8("Português|Español|English");
    const struct
    {
        const char* name;
        bool withCancel;
        int answer;
        const char* code;
    } cases[] = {{"first button", false, 11, "PT"},        {"second button", false, 12, "ES"},
                 {"third button", false, 13, "EN"},        {"failed dialog", false, 0, ""},
                 {"with cancel, English", true, 13, "EN"}, {"cancel", true, 14, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        TDezoFlx settings(dir.filePath("settings.ini"));
        const TranslationTable table(QStringLiteral("TfrmOutrasOpcoes"));
        test::MockUserPrompts prompts;
        const QString options = c.withCancel ? three + QStringLiteral("|Cancelar") : three;
        EXPECT_CALL(prompts, MostraOpcoes(prompt, QString::fromUtf8("Confirmação"), QString(), options, 5))
            .WillOnce(Return(c.answer));
        EXPECT_EQ(SelecionaIdioma(c.withCancel, table, settings, prompts), QString::fromLatin1(c.code));
        EXPECT_EQ(settings.GetIdiomaFlx(), QString::fromLatin1(c.code));
    }
}

TEST(LanguageChoiceTest, CancelKeepsTheStoredLanguage)
{
    QTemporaryDir dir;
    TDezoFlx settings(dir.filePath("settings.ini"));
    settings.SalvaIdioma("ES");
    test::MockUserPrompts prompts;
    EXPECT_CALL(prompts, MostraOpcoes(_, _, _, _, _)).WillOnce(Return(14));
    EXPECT_EQ(SelecionaIdioma(true, TranslationTable(QStringLiteral("TfrmPrincipal")), settings, prompts),
              QString());
    EXPECT_EQ(settings.GetIdiomaFlx(), "ES");
}

} // namespace
} // namespace trevik
