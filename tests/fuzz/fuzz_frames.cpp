// Arbitrary bytes from the scanner into the frame reader and every wait built on it.
#include "scanner/TProtocolo.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using namespace trevik;

// A port whose far end says exactly the fuzzer's bytes, in pieces, and then hangs up.
class ScriptedTransport final : public SerialTransport
{
public:
    // Nothing is copied, so the bytes must outlive the transport. Here both last for one fuzzer
    // call.
    ScriptedTransport(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    OpenResult open(const QString&, std::uint32_t) override
    {
        // The name and speed are ignored and m_offset is not rewound, so a reopened port carries
        // on where the last read stopped.
        m_open = true;
        return {PortFailure::None, true, 1, {}};
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    std::uintptr_t handle() const override { return m_open ? 1 : 0; }
    IoResult readSome(std::uint8_t* buffer, std::size_t size, std::chrono::nanoseconds) override
    {
        // With a large buffer the offsets 0, 1, 3, 7 and 15 give pieces of 1, 2, 4, 8 and 8 bytes.
        // The buffer size and the bytes left cap each piece, which keeps the copy inside both.
        if (!m_open || m_offset >= m_size)
            return {0, true};
        // Pieces of 1 to 8 bytes, as a USB link delivers them.
        const std::size_t piece = std::min({size, m_size - m_offset, std::size_t(1 + m_offset % 8)});
        std::memcpy(buffer, m_data + m_offset, piece);
        m_offset += piece;
        return {piece, false};
    }
    IoResult writeSome(const std::uint8_t*, std::size_t size, std::chrono::nanoseconds) override
    {
        // Writes are accepted whole and dropped, so what the protocol sends cannot change what it
        // reads back.
        return m_open ? IoResult{size, false} : IoResult{0, true};
    }
    // Unread input stays in place, so a purge costs the fuzzer none of its bytes.
    bool purge() override { return m_open; }
    std::uintptr_t invalidHandle() const override { return ~std::uintptr_t(0); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
    bool m_open = false;
};

class NoPorts final : public PortEnumerator
{
public:
    QList<SerialPortInfo> ports() const override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses the call, and without it size - 1 would wrap round to a huge length.
    if (size < 1)
        return 0;
    const std::uint8_t choice = data[0];
    TProtocolo protocolo(std::make_unique<TSerial>(std::make_unique<ScriptedTransport>(data + 1, size - 1),
                                                   std::make_unique<NoPorts>()),
                         std::make_unique<TComponentUSB>());
    protocolo.setFixedPauses({0, 0});
    protocolo.serial().Conecta(QStringLiteral("scripted"), 57600);
    QString text;
    int number = 0;
    // The remainder picks the call and the top bit is the flag of case 1: 0x01 and 0x85 (133 = 6 *
    // 22 + 1) both reach it, with false and true.
    switch (choice % 6) {
    case 0:
        protocolo.AguardaResposta(QStringLiteral("55"), QStringLiteral("80"), text, 1000);
        break;
    case 1:
        protocolo.AguardaInicializacao(choice & 0x80);
        break;
    case 2:
        protocolo.GetNrSerie(number);
        break;
    case 3:
        protocolo.GetVersaoFirmware(text);
        break;
    case 4:
        protocolo.ResetScanner();
        break;
    default:
        protocolo.finishLoad();
        break;
    }
    return 0;
}
