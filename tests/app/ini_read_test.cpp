/*
 * Checks what TNewIniFile returns for given file bytes. Most tests write a small file through the
 * fixture, open it and compare one ReadString or ReadInteger result with a table row. A
 * distinctive default is passed in, so that a missing entry can be told from an empty or wrong
 * one. The later tests cover files that are overlong, absent, damaged or not files at all, where
 * reading must still give a value or the default and not raise an error.
 */
#include "app/TNewIniFile.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstddef>
#include <gtest/gtest.h>
#include <limits>

namespace trevik {
namespace {

// No file here holds this text as a value, so getting it back proves that the entry was not found.
// An empty string could not show that, since "K=" is a found entry with an empty value.
const QString kDefault = QStringLiteral("<default>");

// Bytes of a literal that holds NULs.
template <std::size_t N> QByteArray bytesOf(const char (&literal)[N])
{
    // N counts the terminating NUL of the literal, hence N - 1. Passing the length keeps the NULs
    // inside, where a plain conversion from a C string would stop at the first.
    return QByteArray(literal, N - 1);
}

// Gives each test a temporary folder of its own, removed with the fixture. fileWith reuses one
// path, so a second call replaces the file under an object returned earlier; use each object
// before the next call.
class IniRead : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    TNewIniFile fileWith(const QByteArray& bytes) const
    {
        test::writeFile(path(), bytes);
        return TNewIniFile(path());
    }

    QTemporaryDir m_dir;
};

TEST_F(IniRead, FollowsTheRulesOfWindowsProfileFiles)
{
    struct Case
    {
        const char* what;
        QByteArray file;
        QString section;
        QString key;
        QString expected;
    };
    // Trimming comes before the quotes are removed, so spaces inside quotes survive. Only the
    // outermost matching pair goes: ""x"" becomes "x" with its quotes. The search stops at the
    // first section of the name, even when the key stands only in a later one of the same name. A
    // line such as "[T" without its closing bracket does not end the current section.
    const Case cases[] = {
        {"plain entry", "[S]\r\nK=V\r\n", "S", "K", "V"},
        {"names and value trimmed", " \t[  S ]  \r\n\t K \t=  V W \t\r\n", "S", "K", "V W"},
        {"requested names trimmed too", "[S]\r\nK=V\r\n", " S ", "\tK ", "V"},
        {"double quotes removed", "[S]\r\nK=\"  a b  \"\r\n", "S", "K", "  a b  "},
        {"single quotes removed", "[S]\r\nK='x'\r\n", "S", "K", "x"},
        {"only one pair removed", "[S]\r\nK=\"\"x\"\"\r\n", "S", "K", "\"x\""},
        {"mismatched quotes kept", "[S]\r\nK=\"x'\r\n", "S", "K", "\"x'"},
        {"a lone quote kept", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        {"inner quotes kept", "[S]\r\nK=a\"b\"\r\n", "S", "K", "a\"b\""},
        {"value may hold =", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
        {"empty value is no default", "[S]\r\nK=\r\n", "S", "K", ""},
        {"comment line", "[S]\r\n;K=V\r\n", "S", "K", kDefault},
        {"indented comment line", "[S]\r\n  ;K=V\r\n", "S", "K", kDefault},
        {"line without =", "[S]\r\nK\r\n", "S", "K", kDefault},
        {"section name any case", "[sEcT]\r\nK=1\r\n", "SECT", "K", "1"},
        {"key name any case", "[S]\r\nkEy=1\r\n", "S", "KEY", "1"},
        {"accented names any case", "[Se\xE7\xE3o]\r\nInje\xE7\xE3o=1\r\n", "SEÇÃO", "INJEÇÃO", "1"},
        {"LF line ends", "[S]\nA=1\nK=2\n", "S", "K", "2"},
        {"CR line ends", "[S]\rA=1\rK=2\r", "S", "K", "2"},
        {"mixed line ends", "[S]\r\nA=1\rK=2\n", "S", "K", "2"},
        {"no final line end", "[S]\r\nK=V", "S", "K", "V"},
        {"duplicate key: first wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
        {"duplicate section: first wins", "[S]\r\nK=1\r\n[s]\r\nK=2\r\n", "S", "K", "1"},
        {"duplicate section: only the first counts", "[S]\r\nA=1\r\n[S]\r\nK=2\r\n", "S", "K", kDefault},
        {"key in another section", "[A]\r\nK=1\r\n[B]\r\n", "B", "K", kDefault},
        {"entry before any section", "K=1\r\n[S]\r\n", "S", "K", kDefault},
        {"text after the bracket", "[S] old\r\nK=V\r\n", "S", "K", "V"},
        {"last bracket closes the name", "[a]b]\r\nK=V\r\n", "a]b", "K", "V"},
        {"unclosed bracket is no section", "[S]\r\n[T\r\nK=V\r\n", "S", "K", "V"},
        {"missing section", "[S]\r\nK=V\r\n", "T", "K", kDefault},
        {"empty file", "", "S", "K", kDefault},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileWith(c.file).ReadString(c.section, c.key, kDefault), c.expected) << c.what;
}

TEST_F(IniRead, ReadIntegerAcceptsDecimalAndHexadecimalOnly)
{
    // No row expects -77 as a parsed number, so this result can only be the default.
    constexpr int kDefaultNumber = -77;
    struct Case
    {
        const char* value;
        int expected;
    };
    // The sign comes before the prefix, so -0x10 is -16. Hexadecimal needs 0x or $, which is why
    // 1F alone is refused. The range is that of a signed int in both bases: 0xFFFFFFFF is
    // 4294967295, too large, and gives the default instead of wrapping to -1.
    const Case cases[] = {
        {"31", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"-5", -5},
        {"+7", 7},
        {"-0x10", -16},
        {"007", 7},
        {" 42 ", 42},
        {"\"42\"", 42},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"0x7FFFFFFF", std::numeric_limits<int>::max()},
        {"abc", kDefaultNumber},
        {"12abc", kDefaultNumber},
        {"1F", kDefaultNumber},
        {"1 2", kDefaultNumber},
        {"", kDefaultNumber},
        {"-", kDefaultNumber},
        {"0x", kDefaultNumber},
        {"$", kDefaultNumber},
        {"0x0x1", kDefaultNumber},
        {"--1", kDefaultNumber},
        {"1.5", kDefaultNumber},
        {"2147483648", kDefaultNumber},
        {"-2147483649", kDefaultNumber},
        {"0xFFFFFFFF", kDefaultNumber},
        {"99999999999999999999999", kDefaultNumber},
        {"\xD9\xA3", kDefaultNumber}, // Arabic-Indic three, a digit to Unicode but not here
    };
    for (const Case& c : cases) {
        // The UTF-8 mark matters for the last row: with it D9 A3 decodes to one Arabic digit,
        // without it the bytes would be read as two Windows-1252 characters.
        const TNewIniFile ini = fileWith(QByteArray("\xEF\xBB\xBF[S]\r\nN=") + c.value + "\r\n");
        EXPECT_EQ(ini.ReadInteger("S", "N", kDefaultNumber), c.expected) << c.value;
    }
    EXPECT_EQ(fileWith("[S]\r\n").ReadInteger("S", "N", kDefaultNumber), kDefaultNumber);
}

TEST_F(IniRead, LongValuesAreCutTo2047Characters)
{
    const QString exact(2047, u'a');
    const QString pair = QStringLiteral("\U0001F600");
    struct Case
    {
        const char* what;
        QString value;
        QString expected;
    };
    // Length is counted in UTF-16 units. In the last row 2046 letters and a pair make 2048 units,
    // so a cut at 2047 would keep half of the pair; the whole pair goes and 2046 remain. The
    // quoted row has 2049 characters in the file but exactly 2047 once the quotes are off.
    const Case cases[] = {
        {"exactly 2047", exact, exact},
        {"longer", exact + QStringLiteral("bcd"), exact},
        {"quotes removed before the cut", u'"' + exact + u'"', exact},
        {"cut never splits a surrogate pair", QString(2046, u'a') + pair + u'b', QString(2046, u'a')},
    };
    for (const Case& c : cases) {
        const TNewIniFile ini = fileWith("\xEF\xBB\xBF[S]\r\nK=" + c.value.toUtf8() + "\r\n");
        EXPECT_EQ(ini.ReadString("S", "K", kDefault), c.expected) << c.what;
    }
}

TEST_F(IniRead, MissingFileGivesTheDefaultAndCreatesNothing)
{
    const QString missing = m_dir.filePath(QStringLiteral("no/such/file.ini"));
    const TNewIniFile ini(missing);
    EXPECT_EQ(ini.ReadString("S", "K", kDefault), kDefault);
    EXPECT_EQ(ini.ReadInteger("S", "K", 5), 5);
    EXPECT_FALSE(QFile::exists(missing));
    // The path has two missing folders, so this also catches a read that creates folders on the
    // way.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(IniRead, DamagedFilesGiveWhatCanBeRead)
{
    QByteArray junk(64 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator random(1234);
    for (char& byte : junk)
        byte = static_cast<char>(random.bounded(256));
    struct Case
    {
        const char* what;
        QByteArray file;
    };
    // Each row holds a readable [S] with K=V somewhere, and damage around it must not hide it. The
    // line end between the junk and [S] is needed, as a header only counts at the start of a line.
    const Case cases[] = {
        {"binary junk before the section", junk + "\r\n[S]\r\nK=V\r\n"},
        {"NUL bytes around", bytesOf("\0\0junk\0\r\n[S]\r\n\0=\0\r\nK=V\r\n\0")},
        {"a line of a megabyte",
         QByteArray(1024 * 1024, 'x') + "\r\n[S]\r\n" + QByteArray(1024 * 1024, '=') + "\r\nK=V"},
        {"UTF-16 with an odd byte at the end", bytesOf("\xFF\xFE[\0S\0]\0\n\0K\0=\0V\0\n\0\x41")},
        {"UTF-8 with broken sequences", "\xEF\xBB\xBF\xC3\r\n\xFF\xFE\r\n[S]\r\nK=V\r\n\xE2\x82"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileWith(c.file).ReadString("S", "K", kDefault), "V") << c.what;
    EXPECT_EQ(fileWith(junk).ReadString("S", "K", kDefault), kDefault);
}

TEST_F(IniRead, UnreadableFileGivesTheDefault)
{
    // A folder exists under this name but can't be opened as a file, which fails even for root,
    // unlike a file with its read permission taken away.
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini"));
    EXPECT_EQ(TNewIniFile(m_dir.filePath(QStringLiteral("folder.ini"))).ReadString("S", "K", kDefault),
              kDefault);
}

} // namespace
} // namespace trevik
