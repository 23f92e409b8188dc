/*
 * Checks the decoding arithmetic of DecodificaFlx byte by byte. File byte 0 is the start value,
 * which selects the first key byte; file byte j then gives image byte j - 1 as file byte minus key
 * byte plus offset, modulo 256, with the 19 key bytes used in turn. The expected values are fixed
 * numbers and not the output of an encoder, so an error made alike in both directions would still
 * be noticed.
 */
#include "loading/DecodificaFlx.h"
#include "loading/FlxError.h"
#include "support/FlxTestKey.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>
#include <vector>

namespace trevik {
namespace {

// One file byte and the image byte it must become (image[j - 1] comes from file[j]).
struct Probe
{
    int j;
    quint8 fileByte;
    quint8 imageByte;
};

struct UnscrambleCase
{
    const char* name;
    quint8 start;
    std::vector<Probe> probes;
};

// Values worked out by hand from the key of flxTestKey() (c = 200): the same file bytes at the same
// places, with the start value moving the key position.
const std::vector<Probe> kFromFirstKeyByte{{1, 0x00, 0x8C},  {2, 0xFF, 0x20},    {9, 0x37, 0x94},
                                           {10, 0x80, 0x21}, {11, 0x01, 0xE0},   {19, 0xC0, 0x89},
                                           {20, 0x7E, 0x0A}, {65535, 0x44, 0x1C}};

// A start value of 200 + n selects key byte n + 1 while n is below 19. From 219 on the first key
// byte is used, without a remainder being taken: 255 is 55 above the offset, and 55 modulo 19
// would have led to the 18th byte instead.
const UnscrambleCase kCases[] = {
    {"StartAtOffsetUsesFirstKeyByte", 200, kFromFirstKeyByte},
    {"StartOffsetPlus10UsesK11ThenK1AtByte10",
     210,
     {{1, 0x00, 0xDF},
      {2, 0xFF, 0x37},
      {9, 0x37, 0x00},
      {10, 0x80, 0x0C},
      {11, 0x01, 0x22},
      {19, 0xC0, 0x61},
      {20, 0x7E, 0x5D},
      {65535, 0x44, 0x54}}},
    {"StartOffsetPlus18UsesLastKeyByteFirst",
     218,
     {{1, 0x00, 0xC9},
      {2, 0xFF, 0x8B},
      {9, 0x37, 0x2B},
      {10, 0x80, 0xDD},
      {11, 0x01, 0xA2},
      {19, 0xC0, 0x6E},
      {20, 0x7E, 0x47},
      {65535, 0x44, 0xFB}}},
    {"StartOffsetPlus19WrapsToFirstKeyByte", 219, kFromFirstKeyByte},
    {"StartFarAboveWrapsToFirstKeyByte", 255, kFromFirstKeyByte},
};

class UnscrambleTest : public ::testing::TestWithParam<UnscrambleCase>
{
};

TEST_P(UnscrambleTest, UsesTheKeyPositionOfTheStartValueModulo256)
{
    const UnscrambleCase& testCase = GetParam();
    QByteArray file(kFlxImageSize, '\0');
    file[0] = char(testCase.start);
    for (const Probe& probe : testCase.probes)
        file[probe.j] = char(probe.fileByte);

    const QByteArray image = DecodificaFlx(file, test::flxTestKey());

    ASSERT_EQ(image.size(), kFlxImageSize);
    for (const Probe& probe : testCase.probes)
        EXPECT_EQ(quint8(image[probe.j - 1]), probe.imageByte) << "file byte " << probe.j;
    // The start value takes up one file byte, so 65535 bytes are left for 65536 places and the
    // last one is filled with zero.
    EXPECT_EQ(image[kFlxImageSize - 1], '\0');
}

INSTANTIATE_TEST_SUITE_P(StartValues, UnscrambleTest, ::testing::ValuesIn(kCases),
                         test::CaseName());

TEST(Unscramble, LastImageByteIsZeroWhateverTheFileHolds)
{
    const QByteArray file(kFlxImageSize, char(0xFF));
    const QByteArray image = DecodificaFlx(file, test::flxTestKey());
    EXPECT_EQ(image[kFlxImageSize - 1], '\0');
    // The start value 255 wraps to K[1] at once.
    EXPECT_EQ(quint8(image[0]), quint8(0xFF - 0x3C + 200));
}

TEST(Unscramble, ZeroOffsetSubtractsTheKeyAlone)
{
    FlxKey key = test::flxTestKey();
    key.deslocamento = 0;
    // The start byte of 0 equals the offset of 0, so decoding begins at the first key byte.
    QByteArray file(kFlxImageSize, '\0');
    file[1] = char(0x10);
    file[2] = char(0xA7);
    const QByteArray image = DecodificaFlx(file, key);
    EXPECT_EQ(quint8(image[0]), 0xD4); // 0x10 - 0x3C wraps below zero
    EXPECT_EQ(quint8(image[1]), 0x00);
}

TEST(Unscramble, RefusesAWrongSizeAndAStartBelowTheOffset)
{
    // Right size, but a start value one below the offset.
    QByteArray file(kFlxImageSize, char(199));
    EXPECT_THROW(DecodificaFlx(file, test::flxTestKey()), FlxError);
    for (const qsizetype size : {qsizetype(0), qsizetype(kFlxImageSize - 1), qsizetype(kFlxImageSize + 1)}) {
        // The start value of 200 is valid here, so for the two sizes next to the right one the
        // size alone can cause the error. The empty array has no start value to read at all.
        QByteArray sized(size, char(200));
        EXPECT_THROW(DecodificaFlx(sized, test::flxTestKey()), FlxError) << size;
    }
}

} // namespace
} // namespace trevik
