#include "NamedCase.h"
#include "PtyPeer.h"
#include "ScannerFakes.h"
#include "ScannerLogFile.h"
#include "scanner/TSerial.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace trevik {
namespace {

using test::PtyPeer;

constexpr std::uint32_t kBaud = 57600;

std::unique_ptr<TSerial> makeSerial()
{
    return std::make_unique<TSerial>(makePlatformSerialTransport(), test::fakePorts({}));
}

struct Piece
{
    int afterMs;
    QByteArray hex;
};

struct ReadCase
{
    const char* name;
    std::uint32_t count;
    int timeoutMs;
    std::vector<Piece> pieces;
    QString expected;
};

class LerBytesTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(LerBytesTest, ReadsExactlyTheCountOrGivesUpAfterTheTimeout)
{
    const ReadCase& c = GetParam();
    PtyPeer peer;
    auto serial = makeSerial();
    ASSERT_EQ(serial->Conecta(peer.path(), kBaud), TRespostaSerial::OK_SERIAL);
    QElapsedTimer clock;
    std::size_t next = 0;
    int pumps = 0;
    // The far end speaks from inside the wait, as a USB notice would arrive.
    serial->setPump([&](PumpMode) {
        ++pumps;
        while (next < c.pieces.size() && clock.elapsed() >= c.pieces[next].afterMs)
            peer.send(c.pieces[next++].hex);
    });
    clock.start();
    const QString got = serial->LerBytes(c.count, c.timeoutMs);
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(got, c.expected);
    EXPECT_GT(pumps, 0);
    if (c.expected.isEmpty())
        EXPECT_GE(elapsed, c.timeoutMs);
    else
        EXPECT_LT(elapsed, c.timeoutMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LerBytesTest,
    ::testing::Values(ReadCase{"ThreeOfFiveThenSilence", 5, 500, {{0, "0a80ff"}}, ""},
                      ReadCase{
                          "FourInThreePieces", 4, 1000, {{0, "0a"}, {100, "80ff"}, {200, "7f"}}, "0A80FF7F"},
                      ReadCase{"OneByteEndsALongWait", 1, 30000, {{100, "55"}}, "55"},
                      ReadCase{"NothingAtAll", 1, 300, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SerialTest, ConnectAndDisconnectSetTheStateAndLog)
{
    test::ScannerLogFile log;
    PtyPeer peer;
    auto serial = makeSerial();
    ASSERT_EQ(serial->Conecta(peer.path(), kBaud), TRespostaSerial::OK_SERIAL);
    EXPECT_TRUE(serial->Conectada());
    EXPECT_TRUE(serial->PortaAberta());
    EXPECT_NE(serial->Handle(), 0u);
    EXPECT_EQ(serial->PortaConectada(), peer.path());
    EXPECT_TRUE(log.contains("Conectou na porta " + peer.path()));

    serial->Desconecta();
    EXPECT_FALSE(serial->Conectada());
    EXPECT_FALSE(serial->PortaAberta());
    EXPECT_TRUE(serial->PortaConectada().isEmpty());
    EXPECT_EQ(serial->Handle(), 0u);
    serial->Desconecta();
    EXPECT_FALSE(serial->Conectada());
    EXPECT_EQ(log.text().count("Desconecta"), 2);
}

TEST(SerialTest, APortIsExclusiveUntilClosedAndOpensAgainAfterwards)
{
    PtyPeer peer;
    auto first = makeSerial();
    auto second = makeSerial();
    ASSERT_EQ(first->Conecta(peer.path(), kBaud), TRespostaSerial::OK_SERIAL);
    EXPECT_EQ(second->Conecta(peer.path(), kBaud), TRespostaSerial::ERRO_SERIAL);
    EXPECT_TRUE(second->failureReason().contains("in use by another program"))
        << second->failureReason().toStdString();
    first->Desconecta();
    EXPECT_EQ(second->Conecta(peer.path(), kBaud), TRespostaSerial::OK_SERIAL);
}

TEST(SerialTest, OpenFailuresSayWhyAndLeaveThePortClosed)
{
    test::ScannerLogFile log;
    QTemporaryDir dir;
    const QString plainFile = dir.filePath("not-a-port");
    test::writeFile(plainFile, "x");
    PtyPeer held;
    const int holder = ::open(held.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    const struct
    {
        QString port;
        const char* reason;
    } cases[] = {{dir.filePath("ttyACM9"), "gone or does not exist"},
                 {plainFile, "no serial port"},
                 {held.path(), "in use by another program"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        auto serial = makeSerial();
        EXPECT_EQ(serial->Conecta(c.port, kBaud), TRespostaSerial::ERRO_SERIAL);
        EXPECT_TRUE(serial->failureReason().contains(c.reason)) << serial->failureReason().toStdString();
        EXPECT_FALSE(serial->Conectada());
        EXPECT_FALSE(serial->PortaAberta());
        EXPECT_NE(serial->Handle(), 0u); // the platform's invalid handle, as after a failed open
        EXPECT_TRUE(log.contains("Handle invalida " + c.port));
    }
    ::close(holder);
}

TEST(SerialTest, ConnectingAgainClosesThePortThatWasOpen)
{
    PtyPeer first;
    PtyPeer second;
    auto serial = makeSerial();
    ASSERT_EQ(serial->Conecta(first.path(), kBaud), TRespostaSerial::OK_SERIAL);
    EXPECT_EQ(serial->Conecta("/nonexistent/ttyACM0", kBaud), TRespostaSerial::ERRO_SERIAL);
    EXPECT_FALSE(serial->Conectada());
    EXPECT_TRUE(serial->PortaConectada().isEmpty());
    auto other = makeSerial();
    EXPECT_EQ(other->Conecta(first.path(), kBaud), TRespostaSerial::OK_SERIAL);
    ASSERT_EQ(serial->Conecta(second.path(), kBaud), TRespostaSerial::OK_SERIAL);
    EXPECT_EQ(serial->PortaConectada(), second.path());
}

TEST(SerialTest, ALineSettingTheDriverRefusesClosesThePortAgain)
{
    test::ScannerLogFile log;
    PtyPeer peer;
    auto serial = makeSerial();
    EXPECT_EQ(serial->Conecta(peer.path(), 12345), TRespostaSerial::ERRO_SERIAL);
    EXPECT_EQ(serial->Handle(), 0u);
    EXPECT_FALSE(serial->PortaAberta());
    EXPECT_TRUE(log.contains("Falha ao configurar " + peer.path()));
    EXPECT_EQ(serial->Conecta(peer.path(), kBaud), TRespostaSerial::OK_SERIAL);
}

TEST(SerialTest, AHangUpInTheMiddleOfAReadClosesThePortAtOnce)
{
    PtyPeer peer;
    auto serial = makeSerial();
    ASSERT_EQ(serial->Conecta(peer.path(), kBaud), TRespostaSerial::OK_SERIAL);
    serial->setPump([&](PumpMode) { peer.hangUp(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(serial->LerBytes(1, 20000), "");
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(serial->Conectada());
    EXPECT_EQ(serial->EnviaByte("\x80"), 0u);
}

TEST(SerialTest, WritesGoOutWholeAndPurgeDropsWhatWasNotRead)
{
    PtyPeer peer;
    auto serial = makeSerial();
    ASSERT_EQ(serial->Conecta(peer.path(), kBaud), TRespostaSerial::OK_SERIAL);
    const QByteArray frame = QByteArray::fromHex("0180ff7f");
    EXPECT_EQ(serial->EnviaByte(frame), 4u);
    serial->EnviaBytes(QByteArray::fromHex("13112a"));
    EXPECT_EQ(peer.received(), QByteArray::fromHex("0180ff7f13112a"));

    peer.send("025580ff29");
    EXPECT_EQ(serial->LerBytes(1, 2000), "02");
    serial->Purge();
    EXPECT_EQ(serial->LerBytes(1, 200), "");
}

TEST(SerialTest, ReadsAfterDisconnectEndAtOnceWithNothing)
{
    auto serial = makeSerial();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(serial->LerBytes(2, 20000), "");
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(serial->EnviaByte("\xaa"), 0u);
}

} // namespace
} // namespace trevik
