/*
 * Checks the text helpers behind the screens: hexadecimal in both directions, zero padding,
 * first-match replacement and cutting at a brace. They are plain functions, so most tests compare
 * a table of inputs with expected texts. Padding is the exception, because text that is no integer
 * is reported through the prompts object set by setUserPrompts. Those tests install a recorder for
 * that shared pointer and set it back to null when they finish.
 */
#include "ui/uConversoes.h"
#include "support/RecordingPrompts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(HexParaInt, ConvertsDigitsIn32Bits)
{
    // The value is built in 32 bits and read as signed, so FFFFFFFF gives -1 and a ninth leading
    // digit drops out. Empty text is 0, not an error.
    const struct
    {
        const char* hex;
        int value;
    } cases[] = {
        {"", 0},           {"0A", 10},        {"ff", 255},          {"01E240", 123456},
        {"FFFFFFFF", -1},  {"80000000", INT32_MIN}, {"7fffffff", INT32_MAX},
        {"123456789", 0x23456789}, // only the last eight digits count
        {"aBcD", 0xABCD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexParaInt(QString::fromLatin1(c.hex)), c.value) << c.hex;
}

TEST(HexParaInt, RaisesOnIllegalCharacter)
{
    // Blanks, signs and a 0x prefix are refused as well. The last sample is one non-ASCII
    // character in UTF-8, hence fromUtf8 below.
    for (const char* bad : {"0G", " 1", "1-", "0x10", "\xC3\x89"}) {
        try {
            HexParaInt(QString::fromUtf8(bad));
            // Reached only when nothing was thrown; the failure is recorded and the loop goes on
            // to the next sample.
            ADD_FAILURE() << "no error for " << bad;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Illegal character in hex string"));
        }
    }
}

TEST(ByteParaHex, GivesTwoUpperCaseDigits)
{
    EXPECT_EQ(ByteParaHex(0), QStringLiteral("00"));
    EXPECT_EQ(ByteParaHex(10), QStringLiteral("0A"));
    EXPECT_EQ(ByteParaHex(171), QStringLiteral("AB"));
    EXPECT_EQ(ByteParaHex(255), QStringLiteral("FF"));
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b)
        ASSERT_EQ(HexParaInt(ByteParaHex(static_cast<std::uint8_t>(b))), b);
}

using test::RecordingPrompts;

TEST(ZerosEsq, PadsKeepingTheSign)
{
    RecordingPrompts prompts;
    setUserPrompts(&prompts);
    const struct
    {
        const char* number;
        // Counts digits without the sign: "-7" at width 3 becomes "-007". A width below the
        // present length, even -1, cuts nothing.
        int width;
        const char* padded;
    } cases[] = {
        {"5", 3, "005"}, {"1234", 3, "1234"}, {"-7", 3, "-007"}, {"-42", 5, "-00042"},
        {"007", 5, "00007"}, {"0", 0, "0"}, {"12", -1, "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZerosEsq(QString::fromLatin1(c.number), c.width), QString::fromLatin1(c.padded)) << c.number;
    EXPECT_TRUE(prompts.calls.isEmpty());
    setUserPrompts(nullptr);
}

TEST(ZerosEsq, ReportsTextThatIsNoIntegerOnceAndUsesZero)
{
    // The last sample is a whole number but does not fit in 32 bits, so it counts as no integer.
    for (const char* bad : {"abc", "", "-", "1.5", " 5", "99999999999"}) {
        RecordingPrompts prompts;
        setUserPrompts(&prompts);
        EXPECT_EQ(ZerosEsq(QString::fromLatin1(bad), 3), QStringLiteral("000")) << bad;
        ASSERT_EQ(prompts.calls.size(), 1) << bad;
        EXPECT_EQ(prompts.calls.first().text, QStringLiteral("O número enviado para a função ZerosEsq não é inteiro"));
        EXPECT_EQ(prompts.calls.last().flags, 0); // one OK button
    }
    setUserPrompts(nullptr);
}

TEST(ZerosEsq, NeverBlocksWithoutAUserInterface)
{
    EXPECT_EQ(ZerosEsq(QStringLiteral("x"), 2), QStringLiteral("00"));
}

TEST(ZerosEsqInt, PadsToExactWidthOrGivesZero)
{
    EXPECT_EQ(ZerosEsqInt(7, 5), QStringLiteral("00007"));
    EXPECT_EQ(ZerosEsqInt(12, 5), QStringLiteral("00012"));
    EXPECT_EQ(ZerosEsqInt(12345, 5), QStringLiteral("12345"));
    EXPECT_EQ(ZerosEsqInt(100000, 5), QStringLiteral("0"));
    // Here the sign takes up a place and the zeros go before it, whereas ZerosEsq keeps the sign
    // in front.
    EXPECT_EQ(ZerosEsqInt(-5, 3), QStringLiteral("0-5"));
}

TEST(SubstituiPrimeira, ReplacesOnlyTheFirstCaseSensitiveMatch)
{
    EXPECT_EQ(SubstituiPrimeira(QStringLiteral("A.JPG.JPG"), QStringLiteral(".JPG"), QStringLiteral(".SWF")),
              QStringLiteral("A.SWF.JPG"));
    EXPECT_EQ(SubstituiPrimeira(QStringLiteral("a.jpg"), QStringLiteral(".JPG"), QStringLiteral(".SWF")),
              QStringLiteral("a.jpg"));
    // An empty search text matches nothing, so the input comes back unchanged.
    EXPECT_EQ(SubstituiPrimeira(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(SubstituiPrimeira(QStringLiteral("xx"), QStringLiteral("xx"), QString()), QString());
}

TEST(TextoAntesChave, CutsAtTheFirstBrace)
{
    EXPECT_EQ(TextoAntesChave(QStringLiteral("Injeção {MPI} {x}")), QStringLiteral("Injeção "));
    EXPECT_EQ(TextoAntesChave(QStringLiteral("ABS")), QStringLiteral("ABS"));
    EXPECT_EQ(TextoAntesChave(QStringLiteral("{x}ABS")), QString());
}

} // namespace
} // namespace trevik
