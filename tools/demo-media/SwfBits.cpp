/*
 * Packs bytes and bit fields into one growing buffer. Bit fields gather in m_pending until eight
 * bits are there, and the byte writers first fill up a started byte with zeros, so bytes start on
 * a byte boundary. Call align after the last bit field, as data() leaves out pending bits.
 */
#include "SwfBits.h"

#include <algorithm>
#include <cstdlib>

namespace trevik::swf {

void SwfBits::u8(std::uint8_t v)
{
    align();
    m_data.append(static_cast<char>(v));
}

void SwfBits::u16(std::uint16_t v)
{
    u8(v & 0xFF);
    u8(v >> 8);
}

void SwfBits::u32(std::uint32_t v)
{
    u16(v & 0xFFFF);
    u16(v >> 16);
}

void SwfBits::bytes(const QByteArray& data)
{
    align();
    m_data.append(data);
}

void SwfBits::string(const QByteArray& utf8)
{
    bytes(utf8);
    u8(0);
}

void SwfBits::ubits(std::uint32_t value, int count)
{
    for (int bit = count - 1; bit >= 0; --bit) {
        m_pending = static_cast<std::uint8_t>((m_pending << 1) | ((value >> bit) & 1U));
        if (++m_pendingBits == 8) {
            m_data.append(static_cast<char>(m_pending));
            m_pending = 0;
            m_pendingBits = 0;
        }
    }
}

void SwfBits::sbits(std::int32_t value, int count)
{
    ubits(static_cast<std::uint32_t>(value), count);
}

void SwfBits::align()
{
    // With 3 bits pending this adds 5 zeros, which completes the byte and flushes it.
    if (m_pendingBits > 0)
        ubits(0, 8 - m_pendingBits);
}

int SwfBits::signedBits(std::initializer_list<std::int32_t> values)
{
    int bits = 1;
    for (std::int32_t v : values) {
        // A negative v counts as -(v + 1), which cannot overflow: 5 needs 4 bits with its sign, -8
        // also 4.
        std::uint32_t magnitude = static_cast<std::uint32_t>(v < 0 ? -(v + 1) : v);
        int needed = 1;
        while (magnitude) {
            ++needed;
            magnitude >>= 1;
        }
        bits = std::max(bits, needed);
    }
    return bits;
}

} // namespace trevik::swf
