/*
 * Checks TSerial on two kinds of far end. The scripted transport gives control over delays, slice
 * sizes, stalls and loss, while the platform's own transport on a pseudo-terminal covers opening,
 * locking, line settings and hang-ups. Reads return uppercase hex text, complete or empty, and
 * writes return the number of bytes taken. Conecta() has to succeed before data can flow; losing
 * the port during a read closes it, and from then on reads come back empty and writes take 0
 * bytes.
 */
#include "ScannerLogFile.h"
#include "scanner/TSerial.h"
#include "support/NamedCase.h"
#include "support/PtyPeer.h"
#include "support/ScannerFakes.h"
#include "support/ScriptedTransport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace trevik {
namespace {

using test::PtyPeer;

constexpr std::uint32_t kBaud = 57600;

// The port list is empty because these tests pass the path to Conecta() themselves and never
// search for one.
std::unique_ptr<TSerial> makeSerial()
{
    return std::make_unique<TSerial>(makePlatformSerialTransport(), test::fakePorts({}));
}

// A serial port on a scripted far end, open; the script stays reachable through port.
struct ScriptedSerial
{
    ScriptedSerial()
    {
        auto transport = std::make_unique<test::ScriptedTransport>();
        // Taken before the move below, after which the TSerial owns the transport: port is valid
        // only as long as serial lives.
        port = transport.get();
        serial = std::make_unique<TSerial>(std::move(transport), test::fakePorts({}));
        // EXPECT rather than ASSERT, since gtest's fatal assertions can't be used in a
        // constructor.
        EXPECT_EQ(serial->Conecta("scripted", kBaud), TRespostaSerial::OK_SERIAL);
    }
    test::ScriptedTransport* port;
    std::unique_ptr<TSerial> serial;
};

// One read of count bytes. An empty expected text means that the read has to give up.
struct ReadCase
{
    const char* name;
    std::uint32_t count;
    int timeoutMs;
    std::vector<test::ScriptedTransport::Piece> pieces;
    QString expected;
};

class LerBytesTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(LerBytesTest, ReadsExactlyTheCountOrGivesUpAfterTheTimeout)
{
    const ReadCase& c = GetParam();
    ScriptedSerial s;
    for (const auto& piece : c.pieces)
        s.port->send(piece.hex, piece.afterMs);
    int pumps = 0;
    s.serial->setPump([&](PumpMode) { ++pumps; });
    QElapsedTimer clock;
    clock.start();
    const QString got = s.serial->LerBytes(c.count, c.timeoutMs);
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(got, c.expected);
    EXPECT_GT(pumps, 0);
    // Giving up early is as wrong as waiting on after the last byte: an incomplete read has to use
    // its whole time-out, a complete one has to end before it.
    if (c.expected.isEmpty())
        EXPECT_GE(elapsed, c.timeoutMs);
    else
        EXPECT_LT(elapsed, c.timeoutMs);
}

// Three bytes out of five give an empty text, not the part that came. Four bytes in pieces at 0,
// 100 and 200 ms are joined into one result. A single byte at 100 ms ends a wait that could have
// lasted 30 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, LerBytesTest,
    ::testing::Values(ReadCase{"ThreeOfFiveThenSilence", 5, 500, {{0, "0a80ff"}}, ""},
                      ReadCase{
                          "FourInThreePieces", 4, 1000, {{0, "0a"}, {100, "80ff"}, {200, "7f"}}, "0A80FF7F"},
                      ReadCase{"OneByteEndsALongWait", 1, 30000, {{100, "55"}}, "55"},
                      ReadCase{"NothingAtAll", 1, 300, {}, ""}),
    test::CaseName());

TEST(SerialTest, BytesHandedOverInSlicesAreReadInArrivalOrder)
{
    ScriptedSerial s;
    // One byte per read of the transport, so the six bytes take at least six reads and have to be
    // joined in order.
    s.port->setReadSlice(1);
    s.port->send("0372 0123 ff67");
    EXPECT_EQ(s.serial->LerBytes(6, 1000), "03720123FF67");
}

TEST(SerialTest, PartialWritesGoOutWhole)
{
    ScriptedSerial s;
    // The transport takes three bytes at a time, so the eight go out as 3, 3 and 2; the count
    // returned is the sum.
    s.port->setWriteSlice(3);
    EXPECT_EQ(s.serial->EnviaByte(QByteArray::fromHex("056012345678fe87")), 8u);
    EXPECT_EQ(s.port->written(), QByteArray::fromHex("056012345678fe87"));
}

// The write time-out is 10 s plus 1 ms a byte; the window keeps its events all along.
TEST(SerialTest, AStalledWriteGivesUpAfterItsTimeoutWithTheCountTaken)
{
    ScriptedSerial s;
    s.port->stallWritesAfter(2);
    int pumps = 0;
    s.serial->setPump([&](PumpMode) { ++pumps; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(s.serial->EnviaByte(QByteArray::fromHex("0180ff7f")), 2u);
    // Four bytes were asked for: 10000 + 4 x 1 = 10004 ms, whatever number was taken.
    EXPECT_GE(clock.elapsed(), 10004);
    EXPECT_GT(pumps, 10);
    // A stall is not a loss: the port stays connected and may be used again.
    EXPECT_TRUE(s.serial->Conectada());
}

TEST(SerialTest, APortLostInTheMiddleOfAFrameEndsTheReadAndCloses)
{
    ScriptedSerial s;
    s.port->send("037201");
    // The read wants six bytes and the port is gone after three, so neither the count nor the 20 s
    // can end it; only noticing the loss does.
    s.port->loseAfterReading(3);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(s.serial->LerBytes(6, 20000), "");
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(s.serial->Conectada());
    EXPECT_FALSE(s.serial->PortaAberta());
}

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
    // 0 stands for a closed port. A failed open leaves a different, non-zero value, as a later
    // test shows.
    EXPECT_EQ(serial->Handle(), 0u);
    serial->Desconecta();
    EXPECT_FALSE(serial->Conectada());
    // The second call finds nothing to close and changes no state, yet it is logged like the
    // first.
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
    // Only the release of the first port makes the next open succeed; nothing else changes between
    // the two attempts.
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
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    const int holder = ::open(held.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    // An flock lock belongs to the open file description, not to the process, so this one keeps
    // out the open made further down in the same process.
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
    // The old port is closed before the new one is tried, so a failed attempt leaves no port open
    // instead of falling back to the first.
    EXPECT_EQ(serial->Conecta("/nonexistent/ttyACM0", kBaud), TRespostaSerial::ERRO_SERIAL);
    EXPECT_FALSE(serial->Conectada());
    EXPECT_TRUE(serial->PortaConectada().isEmpty());
    // Taking the first port with another TSerial proves that it was really released, since an open
    // port is exclusive.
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
    // The open itself works, but 12345 is not a standard line speed and setting it fails. The port
    // must then be closed again, which is why the handle is 0 here and not the invalid one.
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
    // The read pumps while it waits, so the far end hangs up when the read is already under way.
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
    // Reading one byte first makes sure the reply has arrived. A purge before that could miss it,
    // and the other four bytes would turn up in the last read.
    EXPECT_EQ(serial->LerBytes(1, 2000), "02");
    serial->Purge();
    EXPECT_EQ(serial->LerBytes(1, 200), "");
}

TEST(SerialTest, ReadsAfterDisconnectEndAtOnceWithNothing)
{
    // Never connected at all, so the read has no port to wait on and must not use up its 20 s.
    auto serial = makeSerial();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(serial->LerBytes(2, 20000), "");
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(serial->EnviaByte("\xaa"), 0u);
}

} // namespace
} // namespace trevik
