/*
 * Checks how the FLX key setting is read from an ini file: a key of 19 bytes written as 38
 * hexadecimal digits, and a decimal offset from 0 to 255. Good settings are compared with the test
 * key. Bad ones come from a table and must raise an FlxError that names the file and the fault.
 */
#include "loading/FlxError.h"
#include "loading/FlxKey.h"
#include "support/FileHelpers.h"
#include "support/FlxTestKey.h"
#include "support/NamedCase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class FlxKeyFileTest : public ::testing::Test
{
protected:
    QString write(const QByteArray& contents)
    {
        test::writeFile(m_path, contents);
        return m_path;
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath("data/comum/flx.ini");
};

TEST_F(FlxKeyFileTest, ReadsTheKeyBytesInOrderAndTheOffset)
{
    const FlxKey key = readFlxKey(write(test::flxTestKeyIni()));
    EXPECT_EQ(key.chave, test::flxTestKey().chave);
    EXPECT_EQ(key.deslocamento, 200);
}

// Besides lower-case digits, the second setting has its section name in capitals, which must be
// found too. The offsets are the two ends of the range.
TEST_F(FlxKeyFileTest, AcceptsLowerCaseDigitsAndTheLimitsOfTheOffset)
{
    EXPECT_EQ(
        readFlxKey(write("[flx]\nchave=3ca711f05e8209d46b27e9904db80275ce1aff\ndeslocamento=0\n")).chave,
        test::flxTestKey().chave);
    EXPECT_EQ(readFlxKey(write("[FLX]\nchave=00000000000000000000000000000000000000\ndeslocamento=255\n"))
                  .deslocamento,
              255);
}

// One faulty setting, with the part of the message that must identify the fault.
struct BadSetting
{
    const char* name;
    const char* contents;
    const char* complaint;
};

// Apart from the row without a section, each row breaks one entry and leaves the other valid, so
// the complaint can come from one cause. The wrong lengths are 18 and 20 bytes, next to the right
// 19. KeyNotHex keeps the right length and changes just the last digit, and the spaced key has the
// right digits but is still refused. An empty key counts as a missing one.
const BadSetting kBadSettings[] = {
    {"NoSection", "[outra]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF\ndeslocamento=200\n",
     "no \"chave\""},
    {"NoKey", "[flx]\ndeslocamento=200\n", "no \"chave\""},
    {"EmptyKey", "[flx]\nchave=\ndeslocamento=200\n", "no \"chave\""},
    {"KeyTooShort", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1A\ndeslocamento=200\n",
     "38 hexadecimal"},
    {"KeyTooLong", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF00\ndeslocamento=200\n",
     "38 hexadecimal"},
    {"KeyNotHex", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFG\ndeslocamento=200\n",
     "38 hexadecimal"},
    {"KeyWithSpaces",
     "[flx]\nchave=3C A7 11 F0 5E 82 09 D4 6B 27 E9 90 4D B8 02 75 CE 1A FF\ndeslocamento=200\n",
     "38 hexadecimal"},
    {"NoOffset", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF\n", "no \"deslocamento\""},
    {"OffsetTooBig", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF\ndeslocamento=256\n", "0 to 255"},
    {"OffsetNegative", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF\ndeslocamento=-1\n", "0 to 255"},
    {"OffsetHex", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF\ndeslocamento=0x10\n", "0 to 255"},
    {"OffsetText", "[flx]\nchave=3CA711F05E8209D46B27E9904DB80275CE1AFF\ndeslocamento=dez\n", "0 to 255"},
};

// The base is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FlxKeyBadSettingTest : public FlxKeyFileTest, public ::testing::WithParamInterface<BadSetting>
{
};

TEST_P(FlxKeyBadSettingTest, FailsNamingTheFileAndTheFaultButNeverTheKey)
{
    const QString path = write(GetParam().contents);
    try {
        readFlxKey(path);
        // Reached when the setting was accepted; it ends the test as failed.
        FAIL() << "no error";
    } catch (const FlxError& failure) {
        EXPECT_TRUE(failure.message().contains(path)) << failure.message().toStdString();
        EXPECT_TRUE(failure.message().contains(GetParam().complaint)) << failure.message().toStdString();
        // The message may be shown to the user, so it must not repeat the key. The search ignores
        // case in case the digits were converted before being reported.
        EXPECT_FALSE(failure.message().contains("3CA711", Qt::CaseInsensitive))
            << failure.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, FlxKeyBadSettingTest, ::testing::ValuesIn(kBadSettings),
                         test::CaseName());

// No file is written first. A silent default would let a load go on with a wrong key and produce a
// useless image.
TEST_F(FlxKeyFileTest, AMissingFileIsAnErrorAndNotADefaultKey)
{
    try {
        readFlxKey(m_path);
        FAIL() << "no error";
    } catch (const FlxError& failure) {
        EXPECT_TRUE(failure.message().contains(m_path + ": the file does not exist"))
            << failure.message().toStdString();
    }
}

} // namespace
} // namespace trevik
