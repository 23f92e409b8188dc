/*
 * Runs a comport.ini in UTF-16 through reading, a refused connection and writing back. Each row
 * names a path that is no serial device, and the connection must fail with the right reason before
 * the path is ever opened. An inotify watch supplies the proof, and the scratch log shows the
 * failure was recorded.
 */
#include "ScannerLogFile.h"
#include "app/ComportSettings.h"
#include "scanner/TSerial.h"
#include "support/FileHelpers.h"
#include "support/ScannerFakes.h"

#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevik {
namespace {

constexpr std::uint32_t kBaud = 57600;

// Counts the times a path is opened by anyone; stat does not count.
class OpenWatch
{
public:
    explicit OpenWatch(const QString& path)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(::inotify_add_watch(m_fd, path.toLocal8Bit().constData(), IN_OPEN))
    {
    }
    // Closing the inotify descriptor also removes its watch.
    ~OpenWatch() { ::close(m_fd); }
    bool valid() const { return m_fd >= 0 && m_watch >= 0; }
    int opens() const
    {
        char buffer[4096];
        int count = 0;
        ssize_t got;
        // The descriptor does not block, so an empty queue ends the loop. Reading drains the
        // queue, and a second call would count later opens only.
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0)
            count += int(got / sizeof(inotify_event));
        return count;
    }

private:
    // Must stay declared before m_watch, whose initialiser uses it.
    int m_fd;
    int m_watch;
};

QByteArray utf16(QStringEncoder::Encoding encoding, const QString& text)
{
    // The encoder adds no byte order mark by default, so each row supplies its own or none.
    return QByteArray(QStringEncoder(encoding).encode(text));
}

// comport.ini as a Windows tool or an unlucky shop may leave it, through the real read, the port's
// open and the write-back at close.
TEST(HostileComport, EncodingsAndPortsThatAreNoTerminal)
{
    QTemporaryDir dir;
    const QString plainFile = dir.filePath("plain");
    test::writeFile(plainFile, "AT\r\n");
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString comport = dir.filePath("comport.ini");

    const struct
    {
        const char* what;
        QByteArray bom;
        QStringEncoder::Encoding encoding;
        QString port;
        const char* reason;
    } cases[] = {
        {"UTF-16LE without BOM, regular file", "", QStringEncoder::Utf16LE, plainFile,
         "not a character device"},
        {"UTF-16BE with BOM, FIFO", "\xFE\xFF", QStringEncoder::Utf16BE, fifo, "not a character device"},
        {"UTF-16LE without BOM, folder", "", QStringEncoder::Utf16LE, dir.path(), "not a character device"},
        {"UTF-16BE with BOM, missing", "\xFE\xFF", QStringEncoder::Utf16BE, dir.filePath("ttyACM7"),
         "gone or does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QStringLiteral("[COMM]\r\nPORT=") + c.port + QStringLiteral("\r\nTYPE=3\r\n");
        test::writeFile(comport, c.bom + utf16(c.encoding, text));

        const ComportSettings read = ComportSettings::read(comport);
        EXPECT_EQ(read.port, c.port);
        EXPECT_EQ(read.type, 3);

        test::ScannerLogFile log;
        // A missing path cannot be watched, so its folder is. A watched folder also reports opens
        // of the files in it, comport.ini included, so the file is read before this line and
        // written after the count is checked.
        OpenWatch watch(QFileInfo(c.port).exists() ? c.port : dir.path());
        // A failed watch would count 0 opens and let the check below pass for nothing.
        ASSERT_TRUE(watch.valid());
        TSerial serial(makePlatformSerialTransport(), test::fakePorts({}));
        EXPECT_EQ(serial.Conecta(read.port, kBaud), TRespostaSerial::ERRO_SERIAL);
        EXPECT_TRUE(serial.failureReason().contains(c.reason)) << serial.failureReason().toStdString();
        EXPECT_EQ(watch.opens(), 0) << "the path was opened";
        EXPECT_TRUE(log.contains("Handle invalida " + c.port));

        // The write-back keeps the file's encoding: no 8-bit lines after UTF-16 text.
        ComportSettings{QStringLiteral("/dev/ttyACM0"), 3}.write(comport);
        const QString after = QStringLiteral("[COMM]\r\nPORT=/dev/ttyACM0\r\nTYPE=3\r\n");
        // The whole file is compared, so a mark that was added or lost fails too.
        EXPECT_EQ(test::readFile(comport), c.bom + utf16(c.encoding, after));
        EXPECT_EQ(ComportSettings::read(comport).port, "/dev/ttyACM0");
    }
}

} // namespace
} // namespace trevik
