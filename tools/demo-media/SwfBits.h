#pragma once

#include <QByteArray>

#include <cstdint>

namespace trevik::swf {

// Little-endian bytes and most-significant-first bit fields, the two encodings SWF mixes.
class SwfBits
{
public:
    void u8(std::uint8_t v);
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void bytes(const QByteArray& data);
    void string(const QByteArray& utf8); // null-terminated

    void ubits(std::uint32_t value, int count);
    void sbits(std::int32_t value, int count);
    // 16.16 fixed point in count bits.
    void fbits(double value, int count) { sbits(static_cast<std::int32_t>(value * 65536.0), count); }
    void align();

    const QByteArray& data() const { return m_data; }

    // Bits needed to hold every value as a signed field.
    static int signedBits(std::initializer_list<std::int32_t> values);

private:
    QByteArray m_data;
    std::uint8_t m_pending = 0;
    int m_pendingBits = 0;
};

} // namespace trevik::swf
