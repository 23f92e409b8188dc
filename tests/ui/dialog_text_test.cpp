/*
 * Checks what is settled before a message dialog is drawn: its text, its option list, the button
 * captions, the startup fonts and pictures, and the sound. The text, list and sound functions
 * depend on nothing but their arguments. CustomMsgSettings carries state, and its order matters:
 * appearance is set at startup, while captions are filled later and only where they are still
 * empty.
 */
#include "app/ProgramPaths.h"
#include "ui/CustomMsgSettings.h"
#include "ui/CustomMsgSound.h"
#include "ui/CustomMsgText.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(DialogTextTest, LineMarksBecomeTrimmedLines)
{
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Linha um ¤  Linha dois", "Linha um\r\nLinha dois"},
        {"¤a¤", "\r\na\r\n"},
        {"  sem marca  ", "  sem marca  "},
        {"Já\r\nTraduzido ", "Já\r\nTraduzido "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialogMessageText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

TEST(DialogTextTest, OptionListsKeepEmptyOptions)
{
    const struct
    {
        const char* list;
        QStringList options;
    } cases[] = {
        {"A|B|C", {"A", "B", "C"}},
        {"|A|B", {"A", "B"}},
        {"A|B|", {"A", "B"}},
        {"A||B", {"A", "", "B"}},
        {"||", {""}},
        {"A", {"A"}},
        {"", {}},
        {"|", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseOptionList(QString::fromUtf8(c.list)), c.options) << c.list;
}

TEST(DialogTextTest, EmptyCaptionsTakeTheirDefaultsAndKeepThem)
{
    CustomMsgSettings settings;
    // Set before filling, so it must survive while the other captions get their defaults.
    settings.CaptionSim = QStringLiteral("&Yes");
    settings.fillEmptyCaptions();
    const struct
    {
        ButtonKind kind;
        const char* caption;
    } cases[] = {
        {ButtonKind::Yes, "&Yes"},           {ButtonKind::No, "&Não"},
        {ButtonKind::Cancel, "&Avbryt"},     {ButtonKind::OK, "&OK"},
        {ButtonKind::Retry, "&Nytt forsøk"}, {ButtonKind::Abort, "&Avbryt"},
        {ButtonKind::Ignore, "Ignorere"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings.caption(c.kind), QString::fromUtf8(c.caption)) << c.caption;

    // A second fill must not put the default back over a caption set in between.
    settings.CaptionNao = QStringLiteral("&No");
    settings.fillEmptyCaptions();
    EXPECT_EQ(settings.caption(ButtonKind::No), QStringLiteral("&No"));
}

TEST(DialogTextTest, StartupAppearance)
{
    CustomMsgSettings settings;
    EXPECT_FALSE(settings.FonteMensagem.has_value());
    // Zero is the unset width for which layoutDialog takes its own default button size.
    EXPECT_EQ(settings.LarguraBotao, 0);
    settings.setStartupAppearance(ProgramPaths(QStringLiteral("/opt/trevik/")));

    // Must stop the test here, since the lines below dereference the optional.
    ASSERT_TRUE(settings.FonteMensagem.has_value());
    EXPECT_EQ(settings.FonteMensagem->font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(settings.FonteMensagem->font.pointSize(), 14);
    EXPECT_TRUE(settings.FonteMensagem->font.bold());
    EXPECT_EQ(settings.FonteMensagem->color, QColor(Qt::black));
    ASSERT_TRUE(settings.FonteBotao.has_value());
    EXPECT_EQ(settings.FonteBotao->font.pointSize(), 12);
    EXPECT_TRUE(settings.FonteBotao->font.bold());
    EXPECT_EQ(settings.LarguraBotao, 200);
    EXPECT_EQ(settings.AlturaBotao, 40);
    EXPECT_EQ(settings.ImagemErro, QStringLiteral("/opt/trevik/glyph/erro_48.bmp"));
    EXPECT_EQ(settings.ImagemConfirma, QStringLiteral("/opt/trevik/glyph/confirma_48.bmp"));
    EXPECT_EQ(settings.ImagemInforma, QStringLiteral("/opt/trevik/glyph/informa_48.bmp"));
    EXPECT_TRUE(settings.CaptionSim.isEmpty()) << "captions follow once the language is known";
}

TEST(DialogTextTest, SoundNames)
{
    const struct
    {
        const char* name;
        SoundKind kind;
    } cases[] = {
        {"", SoundKind::None},
        {"MB_ICONINFORMATION", SoundKind::Information},
        {"mb_iconexclamation", SoundKind::Warning},
        {"Mb_IconQuestion", SoundKind::Question},
        {"MB_ICONERROR", SoundKind::Error},
        {"beep", SoundKind::DefaultBeep},
        {"0", SoundKind::DefaultBeep},
        {"65535", SoundKind::SpeakerBeep},
        {"C:\\sons\\ok.wav", SoundKind::File},
        {"/usr/share/sounds/ok.wav", SoundKind::File},
        {"SOM_OK", SoundKind::Resource},
    };
    for (const auto& c : cases)
        EXPECT_EQ(soundKindOf(QString::fromUtf8(c.name)), c.kind) << c.name;

    EXPECT_EQ(soundForIcon(DialogIcon::Question), SoundKind::Question);
    EXPECT_EQ(soundForIcon(DialogIcon::Error), SoundKind::Error);
    // A dialog without an icon still beeps; silence comes from an empty sound name.
    EXPECT_EQ(soundForIcon(DialogIcon::None), SoundKind::DefaultBeep);
}

} // namespace
} // namespace trevik
