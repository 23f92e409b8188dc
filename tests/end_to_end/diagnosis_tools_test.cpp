/*
 * Runs the built command-line tools as processes of their own on temporary folders, and checks
 * exit codes, printed text and files written. Each test prepares a folder, passes it through run
 * and compares the ToolRun that comes back. Diagnostico gets its program folder as the working
 * directory, while trevik-flx is given it with --home. The trevik-flx tests also compare the tool
 * with the library's own encoder and key helpers.
 */
#include "lib/DemoProgramFolder.h"
#include "lib/FlxEncoder.h"
#include "support/FileHelpers.h"
#include "support/FlxTestKey.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// What a finished tool leaves behind: its exit code, and its standard output followed by its error
// output in one string.
struct ToolRun
{
    int exitCode = -1;
    QString output;
};

// An empty folder leaves the tool in the test's own working directory. Standard output comes first
// in the joined text, so checks with startsWith are not upset by error messages.
ToolRun run(const QString& program, const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TREVIK_BINARY_DIR "/bin/") + program, arguments);
    // EXPECT, because ASSERT can only be used in a function that returns nothing. It also fails
    // when the tool could not be started.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

TEST(DiagnosticStandin, PrintsWhatItWasHandedAndThatTheCatalogueIsFree)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    DemoProgramFolder::write(home);
    test::writeFile(home + "/data/comum/selecao.ini", "[assoc]\r\nflx=MPFI_2.FLX\r\nma=0A1B2C3D\r\n");
    // This folder lies beside home, not in it, so the tool has to look one level above its working
    // directory to print COM=5.
    QDir().mkpath(dir.filePath("comuns"));
    test::writeFile(dir.filePath("comuns/conf_geral.ini"), "[Configuracoes]\r\nCOM=5\r\n");

    const ToolRun printed = run("Diagnostico", {"EN", "--print"}, home);
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_TRUE(printed.output.startsWith("language: EN\n")) << printed.output.toStdString();
    // Written with CR LF above and expected with plain LF here: the line ends are converted on the
    // way.
    EXPECT_TRUE(printed.output.contains("[assoc]\nflx=MPFI_2.FLX\nma=0A1B2C3D\n")) << printed.output.toStdString();
    EXPECT_TRUE(printed.output.contains("[Configuracoes]\nCOM=5\n"));
    EXPECT_TRUE(printed.output.contains("catalogue: free"));
}

TEST(DiagnosticStandin, SaysWhenAHandOverFileIsMissing)
{
    QTemporaryDir dir;
    DemoProgramFolder::write(dir.path());
    const ToolRun printed = run("Diagnostico", {"--print"}, dir.path());
    // A hand-over file that cannot be read is reported in the text and does not change the exit
    // code.
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_TRUE(printed.output.startsWith("language: (none given)\n"));
    EXPECT_TRUE(printed.output.contains("selecao.ini (" + dir.path() + "/data/comum/selecao.ini):\n(cannot be read"))
        << printed.output.toStdString();
}

TEST(TrevikFlx, MakesAFileThatChecksToTheSameImage)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("data/comum"));
    test::writeFile(dir.filePath("data/comum/flx.ini"), test::flxTestKeyIni());
    QByteArray image(65536, '\0');
    // Stops one short, so the last byte stays 0. The step of 5 takes the bytes through all 256
    // values: 1, 6, 11 and so on, with 256 wrapping to 0 at i = 51.
    for (int i = 0; i < image.size() - 1; ++i)
        image[i] = char(i * 5 + 1);
    test::writeFile(dir.filePath("image.bin"), image);

    const ToolRun made = run("trevik-flx", {"make", dir.filePath("image.bin"), dir.filePath("A.FLX"), "--home", dir.path()});
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
    // Byte for byte what the library makes from the same image and key; check alone would miss a
    // fault shared by both of the tool's commands.
    EXPECT_EQ(test::readFile(dir.filePath("A.FLX")), CodificaFlx(image, test::flxTestKey()));
    const ToolRun checked = run("trevik-flx", {"check", dir.filePath("A.FLX"), "--home", dir.path()});
    EXPECT_EQ(checked.exitCode, 0);
    EXPECT_EQ(checked.output, dir.filePath("A.FLX") + ": image of 65536 bytes, CRC-32 " + crc32Text(image) + "\n");

    // An image whose last byte is not 0 cannot come out of an FLX file: refused, nothing written.
    image[65535] = 1;
    test::writeFile(dir.filePath("image.bin"), image);
    const ToolRun refused = run("trevik-flx", {"make", dir.filePath("image.bin"), dir.filePath("B.FLX"), "--home", dir.path()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("B.FLX")));
}

TEST(TrevikFlx, AFolderWithoutTheKeySettingNamesTheOptionAndTheDemosFolder)
{
    QTemporaryDir dir;
    // Ends in 0 as an image must, so the missing key setting is what make has to complain about.
    test::writeFile(dir.filePath("image.bin"), QByteArray(65536, '\0'));
    const QString demo = QDir::cleanPath(QStringLiteral(TREVIK_BINARY_DIR "/demo-home"));
    const QStringList commands[] = {{"make", dir.filePath("image.bin"), dir.filePath("A.FLX")},
                                    {"check", dir.filePath("image.bin")}};
    for (const QStringList& command : commands) {
        // Names the command, make or check, in the message when one of the checks below fails.
        SCOPED_TRACE(command.first().toStdString());
        const ToolRun refused = run("trevik-flx", command + QStringList{"--home", dir.path()});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.output.contains(dir.filePath("data/comum/flx.ini") + ": the file does not exist"))
            << refused.output.toStdString();
        EXPECT_TRUE(refused.output.contains("--home DIR (the demo's is " + demo + ","))
            << refused.output.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("A.FLX")));
}

TEST(TrevikFlx, TheDemoFolderHasAFileForEveryProgramOfItsCatalogue)
{
    QTemporaryDir dir;
    const ToolRun demo = run("trevik-catalogue", {"demo", dir.path()});
    ASSERT_EQ(demo.exitCode, 0) << demo.output.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("Diagnostico")).isExecutable());
    const QStringList files = QDir(dir.filePath("flx")).entryList(QDir::Files);
    // Guards the loop below, which would pass without checking anything if the folder were empty.
    EXPECT_EQ(files.size(), 10);
    for (const QString& file : files) {
        const ToolRun checked = run("trevik-flx", {"check", dir.filePath("flx/" + file), "--home", dir.path()});
        EXPECT_EQ(checked.exitCode, 0) << checked.output.toStdString();
    }
}

} // namespace
} // namespace trevik
