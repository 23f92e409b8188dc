/*
 * Checks how MontaFrame turns hex text into a frame, which input it rejects, and how frames are
 * shown as spaced text.
 */
#include "scanner/TFrame.h"
#include "ui/uConversoes.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

// The count covers command and data, and the checksum also includes the count: 02 + 55 + 80 = D7,
// and 10000 - D7 = FF29, high byte first.
TEST(MontaFrame, BuildsTheWorkedFramesByteForByte)
{
    const struct
    {
        QString comando;
        QString dados;
        QByteArray wire;
    } cases[] = {
        {"80", "", "0180ff7f"},
        {"55", "80", "025580ff29"},
        {"60", "12345678", "056012345678fe87"},
        {"72", "", "0172ff8d"},
        {"B3", "D20430313233342E666C7800", "0db3d20430313233342e666c7800fbf8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comando.toStdString());
        const TFrame frame = MontaFrame(c.comando, c.dados);
        EXPECT_EQ(frameBytes(frame), QByteArray::fromHex(c.wire));
        EXPECT_EQ(frame.Comando, c.comando);
        EXPECT_EQ(frame.Dados, c.dados);
    }
}

// Spaces must affect neither count nor checksum.
TEST(MontaFrame, CountsTheTrimmedTextButKeepsTheCommandAsPassed)
{
    const TFrame frame = MontaFrame(" 80 ", "");
    EXPECT_EQ(frame.QtdBytes, "01");
    EXPECT_EQ(frame.CKS1, "FF");
    EXPECT_EQ(frame.CKS2, "7F");
    EXPECT_EQ(frame.Comando, " 80 ");
    EXPECT_EQ(frameBytes(frame), QByteArray::fromHex("0180ff7f"));
}

// Both command and data are checked, each throwing ConversionError.
TEST(MontaFrame, RejectsTextThatIsNoHex)
{
    EXPECT_THROW(MontaFrame("8G", ""), ConversionError);
    EXPECT_THROW(MontaFrame("60", "12ZZ"), ConversionError);
}

TEST(TFrame, SpacedHexShowsEveryByte)
{
    EXPECT_EQ(spacedHex(QByteArray::fromHex("0180ff7f")), "01 80 FF 7F");
}

} // namespace
} // namespace trevik
