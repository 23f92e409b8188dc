/*
 * Appends SWF tags to a byte stream and counts its frames. Placements, ratio changes and actions
 * are each encoded as a body and handed to tag, which adds the header. What is placed before
 * showFrame appears with that frame, and stays on later ones until changed.
 */
#include "SwfTimeline.h"

#include "SwfBits.h"
#include "SwfEncoding.h"

namespace trevik::swf {

namespace {
enum TagCode { ShowFrame = 1, DoAction = 12, PlaceObject2 = 26 };
enum PlaceFlags { Move = 0x01, HasCharacter = 0x02, HasMatrix = 0x04, HasRatio = 0x10, HasName = 0x20 };
} // namespace

void SwfTimeline::tag(int code, const QByteArray& body)
{
    SwfBits out;
    // Code and length share 16 bits, six of them for the length. PlaceObject2 with a 10-byte body
    // gives 26 * 64 + 10 = 1674. A length field of 63 announces a 32-bit length, so a body of
    // exactly 63 bytes already needs the long form.
    if (body.size() < 0x3F) {
        out.u16(static_cast<std::uint16_t>((code << 6) | body.size()));
    } else {
        out.u16(static_cast<std::uint16_t>((code << 6) | 0x3F));
        out.u32(static_cast<std::uint32_t>(body.size()));
    }
    out.bytes(body);
    m_tags.append(out.data());
}

void SwfTimeline::place(const Placement& placement)
{
    SwfBits out;
    std::uint8_t flags = HasCharacter | HasMatrix;
    if (!placement.name.isEmpty())
        flags |= HasName;
    out.u8(flags);
    out.u16(static_cast<std::uint16_t>(placement.depth));
    out.u16(static_cast<std::uint16_t>(placement.character));
    writeMatrix(out, placement.translate, placement.scale);
    if (!placement.name.isEmpty())
        out.string(placement.name.toUtf8());
    tag(PlaceObject2, out.data());
}

void SwfTimeline::setRatio(int depth, int ratio)
{
    SwfBits out;
    // Move without HasCharacter alters the object already at this depth, so place must come first.
    out.u8(Move | HasRatio);
    out.u16(static_cast<std::uint16_t>(depth));
    out.u16(static_cast<std::uint16_t>(ratio));
    tag(PlaceObject2, out.data());
}

void SwfTimeline::doAction(const QByteArray& actions)
{
    tag(DoAction, actions);
}

void SwfTimeline::showFrame()
{
    tag(ShowFrame, {});
    ++m_frames;
}

} // namespace trevik::swf
