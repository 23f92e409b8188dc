/*
 * Runs the scanner simulator as a child process and checks its command line and the life of its
 * port. Wrong options must end it with code 2. In a normal run it prints its port first, and
 * closing its input ends it.
 */
#include "support/FileHelpers.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

const QString kSimulator = TREVIK_BINARY_DIR "/bin/trevik-scanner-sim";

TEST(ScannerSim, RejectsBadOptions)
{
    // The lists cover an unknown option, an option without its value and values that are refused.
    const QList<QStringList> bad{{"--frobnicate"}, {"--serial", "XYZ"},     {"--announce", "55"},
                                 {"--baud"},       {"--answer-probe", "0"}, {"--error-first", "1234"}};
    for (const QStringList& arguments : bad) {
        QProcess process;
        process.start(kSimulator, arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
    }
}

TEST(ScannerSim, LinksItsPortWhileItRunsAndLogsWithTimes)
{
    QTemporaryDir dir;
    const QString link = dir.filePath("scanner");
    const QString log = dir.filePath("frames.log");
    QProcess process;
    process.start(kSimulator, {"--link", link, "--log", log, "--stdin-lifeline"});
    // The port name is the first line printed, so the link is looked at only after that line has
    // arrived.
    ASSERT_TRUE(process.waitForReadyRead(30000));
    const QString port = QString::fromLocal8Bit(process.readLine()).trimmed();
    EXPECT_TRUE(port.startsWith("/dev/pts/"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), port);
    // With --stdin-lifeline the end of input is the signal to stop; the link must then be gone.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(link));
    // Matches a first line such as "0.012 EV port /dev/pts/3", so the port must be logged within
    // the first second.
    EXPECT_TRUE(
        QString::fromUtf8(test::readFile(log)).contains(QRegularExpression("^0\\.\\d{3} EV port /dev/pts/")));
}

} // namespace
} // namespace trevik
