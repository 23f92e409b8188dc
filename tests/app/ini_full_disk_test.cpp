#include "app/TNewIniFile.h"
#include "support/FileHelpers.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace trevik {
namespace {

// The program's INI files as they are before the write, and a write that makes each of them longer.
struct Case
{
    const char* file;
    QByteArray before;
    std::function<void(TNewIniFile&)> write;
};

const Case kCases[] = {
    {"comport.ini", "[COMM]\r\nPORT=/dev/ttyUSB0\r\nTYPE=17\r\n",
     [](TNewIniFile& ini) { ini.WriteString("COMM", "PORT", "/dev/serial/by-id/usb-scanner-if00"); }},
    {"settings.ini", "[Settings]\r\nIdioma=1\r\nTipoEquip=5\r\n",
     [](TNewIniFile& ini) { ini.WriteInteger("Settings", "UltPortaComunicacao", 3); }},
    {"selecao.ini", "[assoc]\r\nma=FFFFFFFF\r\nflx=MPFI_2.FLX\r\n",
     [](TNewIniFile& ini) {
         ini.WriteEntries(
             {{"assoc", "ma", "0A1B2C3D"}, {"sistema", "nome", "INJECAO ELETRONICA MULTIPONTO"}});
     }},
};

// The message of the write's IniWriteError; empty when it did not raise one.
std::string refusal(const QString& path, const Case& c)
{
    try {
        TNewIniFile ini(path);
        c.write(ini);
    } catch (const IniWriteError& error) {
        return error.message().toStdString();
    }
    return {};
}

std::string expectedRefusal(const QString& path)
{
    return ("Unable to write to " + path).toStdString();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
}

// The write, run by writeUnderFault, names the file in its error and leaves the file and its folder as
// they were.
void expectRefusedAndKept(const QString& folder, const Case& c,
                          const std::function<std::string()>& writeUnderFault)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(c.file));
    const QStringList entriesBefore = entries(folder);
    EXPECT_EQ(writeUnderFault(), expectedRefusal(path)) << c.file;
    EXPECT_EQ(test::readFile(path), c.before) << c.file;
    EXPECT_EQ(entries(folder), entriesBefore) << c.file << ": no temporary file left";
}

TEST(IniFullDisk, AWriteOnAFullFileSystemRaisesAndKeepsTheOldFile)
{
    test::FullFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    for (const Case& c : kCases)
        test::writeFile(disk.filePath(QString::fromLatin1(c.file)), c.before);
    disk.fill();
    for (const Case& c : kCases)
        expectRefusedAndKept(disk.path(), c,
                             [&] { return refusal(disk.filePath(QString::fromLatin1(c.file)), c); });
}

// The same fault on any file system: the system takes only part of the new contents, then nothing more.
TEST(IniFullDisk, AShortWriteRaisesAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    for (const Case& c : kCases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        test::writeFile(path, c.before);
        expectRefusedAndKept(dir.path(), c, [&] {
            // Nothing but the write under the limit: a test log in a file would be cut short as well.
            const test::FileSizeLimit limit(16);
            return refusal(path, c);
        });
    }
}

// The limit itself refuses nothing that fits: the new contents arrive whole.
TEST(IniFullDisk, AWriteThatJustFitsReplacesTheWholeFile)
{
    QTemporaryDir dir;
    for (const Case& c : kCases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        const QString expected = dir.filePath(QStringLiteral("expected.ini"));
        test::writeFile(path, c.before);
        test::writeFile(expected, c.before);
        TNewIniFile expectedIni(expected);
        c.write(expectedIni);
        std::string message;
        {
            const test::FileSizeLimit limit(static_cast<rlim_t>(QFileInfo(expected).size()));
            message = refusal(path, c);
        }
        EXPECT_EQ(message, "") << c.file;
        EXPECT_EQ(test::readFile(path), test::readFile(expected)) << c.file;
    }
}

} // namespace
} // namespace trevik
