#include "support/FileHelpers.h"

#include <QFile>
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
    ASSERT_TRUE(process.waitForReadyRead(30000));
    const QString port = QString::fromLocal8Bit(process.readLine()).trimmed();
    EXPECT_TRUE(port.startsWith("/dev/pts/"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), port);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(link));
    EXPECT_TRUE(
        QString::fromUtf8(test::readFile(log)).contains(QRegularExpression("^0\\.\\d{3} EV port /dev/pts/")));
}

TEST(ScannerSim, ASecondSimulatorLeavesTheFirstOnesLinkAndNoneRemovesALinkItDidNotMake)
{
    QTemporaryDir dir;
    const QString link = dir.filePath("scanner");
    QProcess first;
    first.start(kSimulator, {"--link", link, "--stdin-lifeline"});
    ASSERT_TRUE(first.waitForReadyRead(30000));
    const QString port = QString::fromLocal8Bit(first.readLine()).trimmed();

    QProcess second;
    second.start(kSimulator, {"--link", link, "--stdin-lifeline"});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("another simulator serves"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), port) << "the running simulator keeps its link";

    // Someone points the link elsewhere: the first simulator's exit leaves that link alone.
    const QString other = dir.filePath("other-port");
    test::writeFile(other, "");
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(other, link));
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), other);

    // With the first one gone, the link is free again (a stale link is replaced).
    QProcess third;
    third.start(kSimulator, {"--link", link, "--stdin-lifeline"});
    ASSERT_TRUE(third.waitForReadyRead(30000));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QString::fromLocal8Bit(third.readLine()).trimmed());
    third.closeWriteChannel();
    ASSERT_TRUE(third.waitForFinished(30000));
    EXPECT_FALSE(QFileInfo::exists(link));
}

} // namespace
} // namespace trevik
