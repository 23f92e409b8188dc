/*
 * Checks what TNewIniFile leaves on disk after a write, byte for byte. Tests put a known file in a
 * temporary folder, write one or more entries and compare the whole file, often reading the entry
 * back too. They pin down that a write changes only the value or line it concerns, keeps the
 * file's encoding, line ends and permissions, and either succeeds whole or raises IniWriteError
 * with the old file intact. Several tests make the file read-only to prove that an unchanged value
 * causes no write.
 */
#include "app/TNewIniFile.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace trevik {
namespace {

// Each test works on settings.ini in a temporary folder of its own. The file does not exist until
// the test writes it, so a test that starts with a TNewIniFile write also covers the creation of
// the file.
class IniWrite : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    // Compared before and after a write, or with the one expected name, to show that no helper
    // file stays behind.
    QStringList folderEntries() const
    {
        return QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    QTemporaryDir m_dir;
};

TEST_F(IniWrite, NewFileHoldsTheSectionThenTheEntry)
{
    // Opening a path without a file is no error; the first write creates the file, with CRLF line
    // ends.
    TNewIniFile ini(path());
    ini.WriteString("COMM", "PORT", "COM5");
    EXPECT_EQ(test::readFile(path()), "[COMM]\r\nPORT=COM5\r\n");
    ini.WriteInteger("COMM", "TYPE", -1);
    EXPECT_EQ(test::readFile(path()), "[COMM]\r\nPORT=COM5\r\nTYPE=-1\r\n");
    EXPECT_EQ(ini.ReadInteger("COMM", "TYPE", 0), -1);
}

// The accents of the program's own texts survive in each code page, the file keeps its code page and
// its byte-order mark, and a later writer's text is encoded the same way.
TEST_F(IniWrite, EachCodePageRoundTrips)
{
    struct Case
    {
        const char* what;
        QByteArray bom;
        std::function<QByteArray(const QString&)> encode;
    };
    // The mark is kept apart from the encoder because QStringEncoder writes none by default.
    // toLatin1 can stand in for Windows-1252 here: the two differ only in bytes 0x80 to 0x9F, and
    // these texts use none of them.
    const Case cases[] = {
        {"Windows-1252", "", [](const QString& text) { return text.toLatin1(); }},
        {"UTF-8 with BOM", "\xEF\xBB\xBF", [](const QString& text) { return text.toUtf8(); }},
        {"UTF-16LE with BOM", "\xFF\xFE",
         [](const QString& text) {
             return QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
         }},
        // Every character of these texts is below U+0100, so every second byte is zero.
        {"UTF-16LE without BOM", "",
         [](const QString& text) {
             return QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
         }},
        {"UTF-16BE with BOM", "\xFE\xFF",
         [](const QString& text) {
             return QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
         }},
        {"UTF-16BE without BOM", "",
         [](const QString& text) {
             return QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
         }},
    };
    const QString before = QStringLiteral("; Configuração\r\n[Seleção]\r\nSistema=ABS\r\nMódulo=velho\r\n");
    // The replaced entry keeps the spelling Módulo from the file although the write below says
    // módulo. The new key takes the caller's spelling and goes to the end of the section.
    const QString after =
        QStringLiteral("; Configuração\r\n[Seleção]\r\nSistema=ABS\r\nMódulo=INJEÇÃO\r\nAção=ÇÃÉÍÓÚàõü\r\n");
    for (const Case& c : cases) {
        test::writeFile(path(), c.bom + c.encode(before));
        TNewIniFile ini(path());
        ini.WriteString("SELEÇÃO", "módulo", "INJEÇÃO");
        ini.WriteString("seleção", "Ação", "ÇÃÉÍÓÚàõü");
        EXPECT_EQ(test::readFile(path()), c.bom + c.encode(after)) << c.what;
        // Section and key are asked for in another case than the file has, so the accented letters
        // must be folded as well, in each encoding.
        EXPECT_EQ(ini.ReadString("Seleção", "MÓDULO", ""), "INJEÇÃO") << c.what;
        EXPECT_EQ(ini.ReadString("Seleção", "Sistema", ""), "ABS") << c.what;
    }
}

TEST_F(IniWrite, AFileOfUnknownEncodingIsNeverHalfReEncoded)
{
    // Zero bytes, but not every second one: neither 8-bit text nor UTF-16.
    const char raw[] = "[COMM]\r\nPORT=A\0\0B\r\nTYPE=3\r\n";
    // The length is taken from the array because the text holds two NULs, at which a C string
    // would end.
    const QByteArray unknown(raw, sizeof raw - 1);
    test::writeFile(path(), unknown);
    TNewIniFile ini(path());
    // Reading stays possible in such a file; only a write that would change it is refused.
    EXPECT_EQ(ini.ReadInteger("COMM", "TYPE", -1), 3);
    // The new value has to be compared with the present one before the encoding is judged, or this
    // call would throw like the next.
    EXPECT_NO_THROW(ini.WriteInteger("COMM", "TYPE", 3)); // unchanged: nothing to write
    EXPECT_THROW(ini.WriteInteger("COMM", "TYPE", 4), IniWriteError);
    EXPECT_THROW(ini.WriteString("NEW", "KEY", "x"), IniWriteError);
    EXPECT_EQ(test::readFile(path()), unknown);
}

TEST_F(IniWrite, ReplacingAnEntryLeavesEveryOtherByteAsItWas)
{
    // Everything a rewrite might tidy up by mistake: a byte above 0x7F before any section, mixed
    // line ends, a line without an equals sign, and blanks around the key and its equals sign.
    const QByteArray head = "\xE9 no section\n; comment \x80\xFF\r\n\r\n[Other]\n  odd line\t\r\n"
                            "[S]\r\n  Key \t=  old value\r\n";
    // A second entry of the same key, which must stay, and a last line without a line end, which
    // must not gain one.
    const QByteArray tail = "key=second\r\n\r\n[Unknown] trailing\r\nx = \"q\"\r\n;last";
    test::writeFile(path(), head + tail);
    TNewIniFile(path()).WriteString("s", "KEY", "new");
    // Only the text after the equals sign and its blanks is replaced. The key keeps its indent,
    // spelling and tab, so "  Key \t=  old value" becomes "  Key \t=  new".
    EXPECT_EQ(test::readFile(path()), head.left(head.indexOf("  Key")) + "  Key \t=  new\r\n" + tail);
}

TEST_F(IniWrite, NewEntriesGoWhereAReaderExpectsThem)
{
    struct Case
    {
        const char* what;
        QByteArray before;
        const char* section;
        QByteArray after;
    };
    // A new entry goes after the last entry of the section, not at the section's end: blank lines
    // and a comment before the next header stay with that header. A last line without a line end
    // gets one first, or the new text would join it. The first line end in the file is the one
    // used for new lines, and CRLF serves when there is none.
    const Case cases[] = {
        {"after the section's last entry, before blank lines and the next section's comment",
         "[A]\r\nx=1\r\n; note\r\ny=2\r\n\r\n; about B\r\n[B]\r\nz=3\r\n", "A",
         "[A]\r\nx=1\r\n; note\r\ny=2\r\nk=v\r\n\r\n; about B\r\n[B]\r\nz=3\r\n"},
        {"right after the header of a section without entries", "[A]\r\n\r\n[B]\r\n", "A",
         "[A]\r\nk=v\r\n\r\n[B]\r\n"},
        {"in the first of duplicate sections", "[A]\r\nx=1\r\n[A]\r\ny=2\r\n", "a",
         "[A]\r\nx=1\r\nk=v\r\n[A]\r\ny=2\r\n"},
        {"a new section at the end", "[A]\r\nx=1\r\n\r\n", "N", "[A]\r\nx=1\r\n\r\n[N]\r\nk=v\r\n"},
        {"after a last line without line end", "[A]\r\nx=1", "A", "[A]\r\nx=1\r\nk=v\r\n"},
        {"a new section after a last line without line end", "[A]\r\nx=1", "N",
         "[A]\r\nx=1\r\n[N]\r\nk=v\r\n"},
        {"LF file stays LF", "[A]\nx=1\n", "N", "[A]\nx=1\n[N]\nk=v\n"},
        {"CR file stays CR", "[A]\rx=1\r", "A", "[A]\rx=1\rk=v\r"},
        {"the first line end sets the style", "[A]\nx=1\r\n", "A", "[A]\nx=1\r\nk=v\n"},
        {"entries before any section are not the section's", "k=0\r\n", "A", "k=0\r\n[A]\r\nk=v\r\n"},
        {"a file of junk keeps its junk", "\x01\x02\xFF", "A", "\x01\x02\xFF\r\n[A]\r\nk=v\r\n"},
    };
    for (const Case& c : cases) {
        test::writeFile(path(), c.before);
        TNewIniFile(path()).WriteString(c.section, "k", "v");
        EXPECT_EQ(test::readFile(path()), c.after) << c.what;
    }
}

TEST_F(IniWrite, KeysDifferingInCaseNameOneEntry)
{
    TNewIniFile ini(path());
    ini.WriteString("Sec", "Porta", "1");
    ini.WriteString("SEC", "PORTA", "2");
    ini.WriteString(" sec ", "porta ", "3");
    // The spelling of the first write stays; later writes change the value only. The blanks in "
    // sec " and "porta " are trimmed before the comparison.
    EXPECT_EQ(test::readFile(path()), "[Sec]\r\nPorta=3\r\n");
    EXPECT_EQ(ini.ReadString("sEc", "pOrTa", ""), "3");
}

TEST_F(IniWrite, WritingReplacesTheEntryThatReadingFinds)
{
    // Reading takes the first of duplicate keys, so writing must change that one. Changing the
    // second would leave the old value in effect.
    test::writeFile(path(), "[S]\r\nK=1\r\nK=2\r\n");
    TNewIniFile ini(path());
    ini.WriteString("S", "k", "3");
    EXPECT_EQ(test::readFile(path()), "[S]\r\nK=3\r\nK=2\r\n");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "3");
}

TEST_F(IniWrite, LineBreaksInTextsCannotAddLines)
{
    TNewIniFile ini(path());
    ini.WriteString("S", "K", "a\r\n[Evil]\nX=1\rb");
    // Each CR and each LF turns into one space, so CRLF gives two. The bracket is then in the
    // middle of a line and starts no section.
    EXPECT_EQ(test::readFile(path()), "[S]\r\nK=a  [Evil] X=1 b\r\n");
    EXPECT_EQ(ini.ReadString("Evil", "X", "none"), "none");
}

TEST_F(IniWrite, CharactersWithoutACodePageByteBecomeQuestionMarks)
{
    TNewIniFile ini(path());
    // A letter without a Windows-1252 byte, a character outside the BMP and the euro sign. The
    // middle one is two UTF-16 units but gives one question mark; the euro sign has the byte 0x80.
    ini.WriteString("S", "K", QStringLiteral("\u0101\U0001F600\u20AC"));
    EXPECT_EQ(test::readFile(path()), "[S]\r\nK=??\x80\r\n");
}

TEST_F(IniWrite, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    // Both objects exist before the file does. The test holds only if reads and writes go by what
    // is on disk at that moment and not by contents kept since construction.
    TNewIniFile first(path());
    TNewIniFile second(path());
    first.WriteString("S", "A", "1");
    EXPECT_EQ(second.ReadString("S", "A", ""), "1");
    second.WriteString("S", "A", "2");
    second.WriteInteger("S", "B", 3);
    EXPECT_EQ(first.ReadString("S", "A", ""), "2");
    EXPECT_EQ(first.ReadInteger("S", "B", 0), 3);
}

TEST_F(IniWrite, FileKeepsItsPermissions)
{
    test::writeFile(path(), "[S]\r\nK=1\r\n");
    // This is mode 0640. A file newly created under the common umask 022 would be 0644, so a write
    // that replaces the file has to carry the old mode over.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path(), permissions));
    TNewIniFile(path()).WriteString("S", "K", "2");
    // The "user" bits describe this process, not the file.
    const auto fileBits = QFileDevice::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(path()) & fileBits, permissions);
    EXPECT_EQ(folderEntries(), QStringList{"settings.ini"});
}

TEST_F(IniWrite, RewritingTheSameValueLeavesTheFileAlone)
{
    test::writeFile(path(), "[S]\r\nK=1\r\n");
    // A changed value in a read-only file raises IniWriteError, as
    // RefusedWriteRaisesAndKeepsTheOldFile shows. No error here therefore means that no write was
    // tried.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    EXPECT_NO_THROW(TNewIniFile(path()).WriteString("S", "K", "1"));
}

// Several entries in one replace end as writing them one by one would, in their order.
TEST_F(IniWrite, SeveralEntriesOfASectionAtOnce)
{
    using Entries = QList<std::pair<QString, QString>>;
    struct Case
    {
        const char* what;
        QByteArray before;
        Entries entries;
    };
    const Case cases[] = {
        {"a new file", "", {{"A", "1"}, {"B", "2"}, {"C", "3"}}},
        {"some entries replaced in place, others added",
         "[S]\r\nB=old\r\n[T]\r\nA=t\r\n",
         {{"A", "1"}, {"B", "2"}, {"C", "3"}}},
        {"a key given twice keeps the later value", "[S]\r\n", {{"K", "1"}, {"k", "2"}}},
        {"a section of another case is the same section", "[s]\nX=0\n", {{"X", "1"}, {"Y", "2"}}},
        {"nothing to write", "[S]\r\nK=1\r\n", {}},
    };
    // This second file is the yardstick: it gets the same entries through single WriteString
    // calls, so the table needs no expected contents.
    const QString oneByOne = m_dir.filePath(QStringLiteral("one-by-one.ini"));
    for (const Case& c : cases) {
        test::writeFile(path(), c.before);
        test::writeFile(oneByOne, c.before);
        TNewIniFile(path()).WriteStrings("S", c.entries);
        TNewIniFile single(oneByOne);
        for (const auto& [key, value] : c.entries)
            single.WriteString("S", key, value);
        EXPECT_EQ(test::readFile(path()), test::readFile(oneByOne)) << c.what;
    }
    // The yardstick file must go first, or it would be counted as a leftover.
    QFile::remove(oneByOne);
    EXPECT_EQ(folderEntries(), QStringList{"settings.ini"}) << "no temporary file left";
}

TEST_F(IniWrite, SeveralEntriesAlreadyThereLeaveTheFileAlone)
{
    test::writeFile(path(), "[S]\r\nA=1\r\nB=2\r\n");
    // Read-only again, so that a write of the whole group would raise even though each value is
    // unchanged.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    EXPECT_NO_THROW(TNewIniFile(path()).WriteStrings("S", {{"A", "1"}, {"B", "2"}}));
}

TEST_F(IniWrite, RefusedWriteRaisesAndKeepsTheOldFile)
{
    // prepare sets up the obstacle after the old contents are written. needsNonRoot marks the
    // obstacles that consist of permission bits which root is allowed to pass.
    struct Case
    {
        const char* what;
        QString file;
        std::function<void()> prepare;
        bool needsNonRoot;
    };
    const QString existing = path();
    const QByteArray oldContents = "[S]\r\nK=old\r\n";
    const Case cases[] = {
        {"read-only file", existing,
         [&] { QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::ReadGroup); }, false},
        {"missing folder", m_dir.filePath("missing/settings.ini"), [] {}, false},
        {"a folder in the file's place", m_dir.filePath("folder.ini"),
         [&] { QDir(m_dir.path()).mkdir("folder.ini"); }, false},
        {"file without read permission", existing,
         [&] { QFile::setPermissions(existing, QFileDevice::WriteOwner); }, true},
        {"folder without write permission", existing,
         [&] { QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner); }, true},
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && geteuid() == 0)
            continue; // root passes every permission check
        // The folder comes first, since nothing in it can be reached without its execute
        // permission. On the first pass the file does not exist yet and the call for it has no
        // effect.
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        test::writeFile(existing, oldContents);
        c.prepare();
        // Taken after prepare, because folder.ini made by one case is part of the expected state
        // and stays there for the later ones.
        const QStringList entriesBefore = folderEntries();
        // One entry, and several at once: the first of them could be written, the second not.
        const std::function<void(TNewIniFile&)> writes[] = {
            [](TNewIniFile& ini) { ini.WriteString("S", "K", "new"); },
            [](TNewIniFile& ini) {
                // N is new and K already exists. If N were saved on its own before K, the
                // comparison with the old contents below would fail.
                ini.WriteStrings("S", {{"N", "new"}, {"K", "new"}});
            },
        };
        // Both writes run against one preparation, which works because a refused write has to
        // leave everything unchanged.
        for (const auto& write : writes) {
            try {
                TNewIniFile ini(c.file);
                write(ini);
                // ADD_FAILURE lets the test go on to the lines that restore the permissions; FAIL
                // would return from the test at once.
                ADD_FAILURE() << c.what << ": no error";
            } catch (const IniWriteError& error) {
                EXPECT_EQ(error.message(), "Unable to write to " + c.file) << c.what;
            }
        }
        // Without this the file that lost its read permission could not be compared, and a folder
        // without write permission could not be emptied at the end.
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(test::readFile(existing), oldContents) << c.what;
        EXPECT_EQ(folderEntries(), entriesBefore) << c.what << ": no temporary file left, no folder made";
    }
}

} // namespace
} // namespace trevik
