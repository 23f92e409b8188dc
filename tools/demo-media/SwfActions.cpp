/*
 * Assembles stack-machine actions by appending their bytes to one buffer, each call returning the
 * object so that calls chain in execution order. Actions with data go through withArgument, which
 * adds the length. Jumps and functions take a body assembled beforehand, since its size must be
 * written ahead of it.
 */
#include "SwfActions.h"

#include "SwfBits.h"

#include <cstring>

namespace trevik::swf {

namespace {
enum ActionCode { Push = 0x96, If = 0x9D, DefineFunction = 0x9B };
enum PushType { String = 0, Double = 6, Integer = 7 };
} // namespace

SwfActions& SwfActions::op(int code)
{
    m_code.append(static_cast<char>(code));
    return *this;
}

// Layout is code, 16-bit length, argument. pushInt(5) has an argument of 5 bytes, the type and a
// 32-bit value, so it becomes 96 05 00 07 05 00 00 00.
SwfActions& SwfActions::withArgument(int code, const QByteArray& argument)
{
    SwfBits out;
    out.u8(static_cast<std::uint8_t>(code));
    out.u16(static_cast<std::uint16_t>(argument.size()));
    out.bytes(argument);
    m_code.append(out.data());
    return *this;
}

SwfActions& SwfActions::pushString(const QString& text)
{
    SwfBits out;
    out.u8(String);
    out.string(text.toUtf8());
    return withArgument(Push, out.data());
}

SwfActions& SwfActions::pushInt(int value)
{
    SwfBits out;
    out.u8(Integer);
    out.u32(static_cast<std::uint32_t>(value));
    return withArgument(Push, out.data());
}

SwfActions& SwfActions::pushDouble(double value)
{
    // SWF stores doubles as two little-endian 32-bit halves, the high half first.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    SwfBits out;
    out.u8(Double);
    out.u32(static_cast<std::uint32_t>(bits >> 32));
    out.u32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFU));
    return withArgument(Push, out.data());
}

SwfActions& SwfActions::ifTrueSkip(const SwfActions& body)
{
    SwfBits offset;
    // The jump counts from the end of the If action, so the body's size lands just behind the
    // body.
    offset.u16(static_cast<std::uint16_t>(body.code().size()));
    withArgument(If, offset.data());
    m_code.append(body.code());
    return *this;
}

SwfActions& SwfActions::pushFunction(const SwfActions& body)
{
    SwfBits header;
    header.u8(0); // anonymous
    header.u16(0); // no parameters
    header.u16(static_cast<std::uint16_t>(body.code().size()));
    // The action's own length covers only this header; the body follows it and is measured by the
    // size field.
    withArgument(DefineFunction, header.data());
    m_code.append(body.code());
    return *this;
}

} // namespace trevik::swf
