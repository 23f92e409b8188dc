/*
 * Runs the trevik-scanner tool against simulator processes and compares its exit code and text,
 * and in some tests the frames or image bytes the simulator received. runTool() starts the tool
 * for each command, while a simulator can serve several commands of a test. Exit code 0 stands for
 * success, 1 for a command that failed and 2 for arguments that were refused. Tests of refused
 * files also check that the simulator got no frame.
 */
#include "loading/DecodificaFlx.h"
#include "support/FlxTestKey.h"
#include "support/NamedCase.h"
#include "support/ScannerSimProcess.h"
#include "ui/TTipoEquip.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace trevik {

// The cases are equipment types: they print as their name (gtest looks beside the type, not in this file's
// unnamed namespace).
static void PrintTo(TTipoEquip tipo, std::ostream* os)
{
    *os << tipoEquipName(tipo).toStdString();
}

namespace {

struct ToolRun
{
    int exitCode = -1;
    // Standard output followed by standard error, not in the order of writing; a check with
    // endsWith sees the end of this joined text.
    QString output;
};

// Runs the tool once and waits up to two minutes. An empty environment means that of the test
// process. A caller's TREVIK_CONFIG_DIR is always replaced.
ToolRun runTool(const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    // Each call gets a new, empty config folder, so no setting carries over from one call to the
    // next or from the user's account.
    QTemporaryDir config;
    QProcess process;
    QProcessEnvironment env = environment.isEmpty() ? QProcessEnvironment::systemEnvironment() : environment;
    env.insert("TREVIK_CONFIG_DIR", config.path());
    process.setProcessEnvironment(env);
    process.start(TREVIK_BINARY_DIR "/bin/trevik-scanner", arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

class ScannerToolTypeTest : public ::testing::TestWithParam<TTipoEquip>
{
};

TEST_P(ScannerToolTypeTest, ReadsTheSerialNumberAndFirmwareOfEveryType)
{
    const TTipoEquip tipo = GetParam();
    // The serial number is given in hex and printed in decimal: 00002A is 2 * 16 + 10 = 42. The
    // firmware 1005 is printed as 10.05.
    test::ScannerSimProcess sim({"--serial", "00002A", "--firmware", "1005"});
    const ToolRun run = runTool({"--equipment", tipoEquipName(tipo), "--port", sim.port(), "info"});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("serial number: 42"));
    const bool versioned = tipo != TTipoEquip::MIRBEL && tipo != TTipoEquip::QX710;
    // Comparing two truth values checks both directions: the two types left out above must not
    // print a version, and the others must.
    EXPECT_EQ(run.output.contains("firmware version: 10.05"), versioned) << run.output.toStdString();
    EXPECT_TRUE(run.output.endsWith("result: OK\n"));
}

// The types are listed by hand, so a new one is tested only once it is added here.
INSTANTIATE_TEST_SUITE_P(Types, ScannerToolTypeTest,
                         ::testing::Values(TTipoEquip::NONE_EQUIP, TTipoEquip::MIRBEL, TTipoEquip::CUVA,
                                           TTipoEquip::PRASKO, TTipoEquip::TANU, TTipoEquip::QX710,
                                           TTipoEquip::SOLEN, TTipoEquip::MIRBELUSB, TTipoEquip::WEXLORSCAN),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // and each must be unique.
                             return test::testName(tipoEquipName(info.param).toStdString());
                         });

TEST(ScannerTool, LoadsAnImageAndAStoredProgram)
{
    QTemporaryDir dir;
    const QString image = dir.filePath("image.bin");
    const QString received = dir.filePath("received.bin");
    QByteArray bytes(65536, '\0');
    // The second term makes each block of 256 bytes differ from the one before: byte 0 is 0, byte
    // 256 is 7 * 256 + 1, which is 1 as a byte. A swapped or repeated block would therefore show.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 256);
    test::writeFile(image, bytes);
    {
        test::ScannerSimProcess sim({"--image-out", received});
        const ToolRun run = runTool({"--equipment", "TANU", "--port", sim.port(), "load", "--image", image});
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_EQ(test::readFile(received), bytes);
    }
    // This simulator is given the stored program 1234 only, so the request for 77 below has to end
    // in an error.
    test::ScannerSimProcess sim({"--systems", "1234"});
    ToolRun run = runTool({"--equipment", "MIRBELUSB", "--port", sim.port(), "load", "--system", "1234"});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    run = runTool({"--equipment", "MIRBELUSB", "--port", sim.port(), "load", "--system", "77"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.endsWith("result: FRAME_ERROR\n")) << run.output.toStdString();
}

TEST(ScannerTool, LoadsAnFlxFileUnscrambledWithTheKeySettingOfTheProgramFolder)
{
    QTemporaryDir home;
    QTemporaryDir dir;
    const QString flx = dir.filePath("00042.flx");
    const QString received = dir.filePath("received.bin");
    // The file is 100 bytes longer than 65536; the comparison at the end expects only the first
    // 65536 to reach the scanner.
    QByteArray bytes(65536 + 100, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 11 + i / 256);
    bytes[0] = char(230);
    test::writeFile(flx, bytes);
    test::ScannerSimProcess sim({"--image-out", received});
    const QStringList arguments{"--home",   home.path(), "--equipment", "TANU", "--port",
                                sim.port(), "load",      "--flx",       flx};
    // The first run has no key file yet. It must fail before a frame is sent, and the message has
    // to name both the missing file and the option that sets the folder.
    ToolRun run = runTool(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains(home.filePath("data/comum/flx.ini") + ": the file does not exist"))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("name the program folder with --home DIR")) << run.output.toStdString();
    EXPECT_TRUE(sim.frames("RX").isEmpty()) << "the scanner was touched without a key";

    test::writeFile(home.filePath("data/comum/flx.ini"), test::flxTestKeyIni());
    // The same arguments and simulator are used again, so the key file is the only difference
    // between failure and success.
    run = runTool(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The expected bytes come from DecodificaFlx itself, so this checks that the tool applies the
    // right key to the right bytes, not the unscrambling as such.
    EXPECT_EQ(test::readFile(received), DecodificaFlx(bytes.left(65536), test::flxTestKey()));
}

TEST(ScannerTool, RefusesAnythingButARegularFileOrATerminalWithoutTouchingIt)
{
    QTemporaryDir home;
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    // Opening a FIFO for reading blocks until someone writes to it, so a tool that simply opened
    // this one would hang until the time limit of runTool().
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // The key is in place, so it cannot be the reason for a refusal in the cases below.
    test::writeFile(home.filePath("data/comum/flx.ini"), test::flxTestKeyIni());
    test::ScannerSimProcess sim;
    const struct
    {
        QStringList arguments;
        QString said;
    } cases[] = {
        // The download's own words for a program name that is no file.
        {{"--port", sim.port(), "load", "--flx", fifo}, "File does not exist: fifo"},
        {{"--port", sim.port(), "load", "--image", fifo},
         "cannot open " + fifo + ": it is not a regular file"},
        {{"--port", sim.port(), "load", "--image", dir.path()},
         "cannot open " + dir.path() + ": it is a folder, not a file"},
        {{"--port", fifo, "reset"},
         "cannot open " + fifo + ": this is no serial port (not a character device)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = runTool(QStringList{"--home", home.path(), "--equipment", "TANU"} + c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.output.contains(c.said)) << run.output.toStdString();
    }
    EXPECT_TRUE(sim.frames("RX").isEmpty()) << "the scanner was touched";

    // A folder where the key setting should be is named as what it is.
    QFile::remove(home.filePath("data/comum/flx.ini"));
    // The file has to be removed first, because mkpath cannot make a folder where a file of that
    // name exists.
    QDir().mkpath(home.filePath("data/comum/flx.ini"));
    // A regular file is given this time, so that the complaint is about the key setting and not
    // about the program file.
    test::writeFile(dir.filePath("a.flx"), QByteArray(65536, 'x'));
    const ToolRun folder = runTool({"--home", home.path(), "--equipment", "TANU", "--port", sim.port(),
                                    "load", "--flx", dir.filePath("a.flx")});
    EXPECT_TRUE(folder.output.contains(home.filePath("data/comum/flx.ini") + ": it is a folder, not a file"))
        << folder.output.toStdString();
}

TEST(ScannerTool, ListsPortsWithTheFilterAndFindsTheSimulatorAsAnExtraPort)
{
    test::ScannerSimProcess sim;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The entry has the form description=port. In the list the port comes first, then the
    // description with the port in brackets, then the verdict of the filter, separated by tabs.
    env.insert("TREVIK_EXTRA_PORTS", "SCANNER USBCDC simulator=" + sim.port());
    ToolRun run = runTool({"--equipment", "WEXLORSCAN", "ports"}, env);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains(sim.port() + "\tSCANNER USBCDC simulator (" + sim.port() + ")\tkept"))
        << run.output.toStdString();
    // No port is named here, so the tool has to find the simulator among the ports it lists.
    run = runTool({"--equipment", "WEXLORSCAN", "locate"}, env);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("scanner found on " + sim.port()));
}

TEST(ScannerTool, SaysWhyAPortCannotBeOpenedAndRejectsBadArguments)
{
    // The arguments are valid and only the port is missing, hence code 1 and a result line instead
    // of code 2.
    const ToolRun missing = runTool({"--equipment", "TANU", "--port", "/nonexistent/ttyACM7", "reset"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.output.contains("the port is gone or does not exist"))
        << missing.output.toStdString();
    EXPECT_TRUE(missing.output.endsWith("result: NONE\n"));

    // None of these lists names a port or a file made by this test: they have to be refused for
    // their form alone, such as a missing value, a wrong digit or two sources for one load.
    const QList<QStringList> bad{{},
                                 {"info", "extra"},
                                 {"--equipment", "NOPE", "info"},
                                 {"ma"},
                                 {"ma", "12Z4"},
                                 {"load"},
                                 {"load", "--system", "x"},
                                 {"load", "--flx"},
                                 {"load", "--flx", "a.flx", "--image", "a.bin"},
                                 {"load", "--flx", "a.flx", "--system", "1"},
                                 {"frobnicate"}};
    for (const QStringList& arguments : bad)
        EXPECT_EQ(runTool(arguments).exitCode, 2) << arguments.join(' ').toStdString();
}

TEST(ScannerTool, ProgramsTheMultiAdapter)
{
    test::ScannerSimProcess present;
    EXPECT_EQ(runTool({"--equipment", "SOLEN", "--port", present.port(), "ma", "12345678"}).exitCode, 0);
    // The last two bytes are the 16-bit negative of the sum of the six before them: 05 + 60 + 12 +
    // 34 + 56 + 78 is 0179 in hex, and 10000 - 0179 is FE87.
    EXPECT_TRUE(present.frames("RX").contains("05 60 12 34 56 78 FE 87"));
    // Started with --no-ma, this simulator has to make the same command end with NOK.
    test::ScannerSimProcess absent({"--no-ma"});
    const ToolRun run = runTool({"--equipment", "SOLEN", "--port", absent.port(), "ma", "12345678"});
    EXPECT_TRUE(run.output.endsWith("result: NOK\n")) << run.output.toStdString();
}

} // namespace
} // namespace trevik
