/*
 * Checks the question for the connected equipment, from the maker in software.ini to the type kept
 * in the settings. The maker decides which options are offered, the screen's translation table
 * decides how they are worded, and the recorder supplies the button number. The program paths are
 * global, so the fixture points them at a temporary folder and restores them afterwards.
 */
#include "app/ProgramPaths.h"
#include "support/FileHelpers.h"
#include "support/RecordingPrompts.h"
#include "ui/SelecionaEquipamento.h"
#include "ui/TDezoFlx.h"
#include "ui/TranslationTable.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class EquipmentChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so that TearDown can put the global paths back for tests that run later in the same
        // process.
        previous = programPaths().programFolder();
        setProgramPaths(ProgramPaths(dir.path()));
        QDir().mkpath(dir.filePath("data/comum"));
    }
    void TearDown() override { setProgramPaths(ProgramPaths(previous)); }

    // Null removes the file, because the cases share one folder and would otherwise read the maker
    // of the case before.
    void writeMaker(const char* maker)
    {
        if (maker)
            test::writeFile(programPaths().softwareIni(),
                            QByteArray("[software]\r\nfabricante=") + maker + "\r\n");
        else
            QFile::remove(programPaths().softwareIni());
    }

    QString previous;
    QTemporaryDir dir;
};

TEST_F(EquipmentChoiceTest, TheMakerDecidesTheOffersAndTheAnswerIsStored)
{
    const struct
    {
        const char* name;
        const char* maker; // nullptr: no software.ini
        const char* screen;
        bool withCancel;
        const char* options;
        // Counts buttons from 11, so its meaning depends on the list: 12 is Solen Interface for
        // Dorvane but Cancelar for Wexlor. 0 stands for a dialog that failed.
        int answer;
        TTipoEquip stored;
    } cases[] = {
        {"no file", nullptr, "TfrmPrincipal", false, "Mirbel|Tanuvel|Mirbel USB", 13, TTipoEquip::MIRBELUSB},
        {"Quelvar", "Quelvar", "TfrmPrincipal", false, "Mirbel|Tanuvel|Mirbel USB", 11, TTipoEquip::MIRBEL},
        {"other letter case", "quelvar", "TfrmPrincipal", false, "Mirbel|Tanuvel|Mirbel USB", 12,
         TTipoEquip::TANU},
        {"the options screen's names", "Quelvar", "TfrmOutrasOpcoes", true,
         "Mirbel|Tanuvel|Mirbel V2|Cancelar", 13, TTipoEquip::MIRBELUSB},
        {"Dorvane", "Dorvane", "TfrmPrincipal", false, "QX710|Solen Interface", 12, TTipoEquip::SOLEN},
        {"Wexlor", "Wexlor", "TfrmPrincipal", true, "Wexlor Scan|Cancelar", 11, TTipoEquip::WEXLORSCAN},
        {"Wexlor cancelled", "Wexlor", "TfrmPrincipal", true, "Wexlor Scan|Cancelar", 12, TTipoEquip::CUVA},
        {"failed dialog", "Dorvane", "TfrmPrincipal", false, "QX710|Solen Interface", 0, TTipoEquip::CUVA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeMaker(c.maker);
        // The same settings file serves all cases, so the known value is written again each time.
        TDezoFlx settings(dir.filePath("settings.ini"));
        settings.SalvaTipoEquip(TTipoEquip::CUVA); // stands for "what was there before"
        const TranslationTable table{QString::fromLatin1(c.screen)};
        test::RecordingPrompts prompts({c.answer});
        SelecionaEquipamento(c.withCancel, table, settings, prompts);
        EXPECT_EQ(settings.GetTipoEquipFlx(), c.stored);
        // Comparing the whole list also proves that the question was asked exactly once.
        EXPECT_EQ(prompts.of(test::PromptCall::Options),
                  QList<test::PromptCall>({test::PromptCall::choice(
                      QStringLiteral("Selecione o tipo de equipamento:"), QString::fromUtf8("Confirmação"),
                      QString(), QString::fromLatin1(c.options), 5)}));
    }
}

} // namespace
} // namespace trevik
