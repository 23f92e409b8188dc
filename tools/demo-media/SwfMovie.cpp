/*
 * Builds a whole SWF file in memory. Each define method takes the next character id, writes its
 * definition as a tag into m_root and returns the id for later placing. Callers add placements,
 * actions and frames through root(), and finish() puts the header in front of the collected tags.
 * The order of calls is therefore the order of tags in the file.
 */
#include "SwfMovie.h"

#include "SwfBits.h"
#include "SwfEncoding.h"
#include "SwfShapeWriter.h"

namespace trevik::swf {

namespace {
enum TagCode {
    End = 0,
    SetBackgroundColor = 9,
    DefineEditText = 37,
    DefineSprite = 39,
    DefineFont2 = 48,
    DefineVideoStream = 60,
    VideoFrame = 61,
    FileAttributes = 69,
    DefineShape3 = 32,
};
constexpr int swfVersion = 8;
constexpr int sorensonH263 = 2;
} // namespace

SwfMovie::SwfMovie(QSizeF stage, double framesPerSecond)
    : m_stage(stage)
    , m_framesPerSecond(framesPerSecond)
{
    // FileAttributes has to be the first tag from SWF 8 on, so the constructor writes it before a
    // caller can add another.
    SwfBits attributes;
    attributes.u32(0); // no network access, ActionScript 1/2
    m_root.tag(FileAttributes, attributes.data());
}

void SwfMovie::setBackground(Rgba color)
{
    SwfBits out;
    out.u8(color.r);
    out.u8(color.g);
    out.u8(color.b);
    m_root.tag(SetBackgroundColor, out.data());
}

int SwfMovie::defineShape(const Shape& shape)
{
    const int id = m_nextId++;
    SwfBits out;
    out.u16(static_cast<std::uint16_t>(id));
    writeShapeBody(out, shape);
    m_root.tag(DefineShape3, out.data());
    return id;
}

int SwfMovie::deviceFont()
{
    // The font is defined once, on the first text field, and shared after that. Ids start at 1, so
    // 0 can mean not made yet.
    if (m_fontId)
        return m_fontId;
    m_fontId = m_nextId++;
    SwfBits out;
    out.u16(static_cast<std::uint16_t>(m_fontId));
    out.u8(0); // no layout, no glyphs: the player's device font
    out.u8(0);
    const QByteArray name = "_sans";
    out.u8(static_cast<std::uint8_t>(name.size()));
    out.bytes(name);
    out.u16(0); // glyph count
    out.u16(0); // code table offset
    m_root.tag(DefineFont2, out.data());
    return m_fontId;
}

int SwfMovie::defineText(const TextField& field)
{
    // Fetch the font before taking the text's id: its definition must come earlier in the stream
    // than the field that refers to it.
    const int font = deviceFont();
    const int id = m_nextId++;
    SwfBits out;
    out.u16(static_cast<std::uint16_t>(id));
    writeRect(out, field.box);
    // The flag and the string at the end must agree, or the player would misread the record; an
    // empty text is left out altogether.
    const bool hasText = !field.text.isEmpty();
    // HasText, WordWrap+Multiline, ReadOnly, HasTextColor, HasFont
    out.u8(static_cast<std::uint8_t>((hasText ? 0x80 : 0) | (field.multiline ? 0x60 : 0) | 0x08 | 0x04 | 0x01));
    // HasLayout, NoSelect
    out.u8(0x20 | 0x10);
    out.u16(static_cast<std::uint16_t>(font));
    out.u16(static_cast<std::uint16_t>(twips(field.height)));
    out.u8(field.color.r);
    out.u8(field.color.g);
    out.u8(field.color.b);
    out.u8(field.color.a);
    out.u8(static_cast<std::uint8_t>(field.align));
    out.u16(0); // margins, indent, leading
    out.u16(0);
    out.u16(0);
    out.u16(0);
    // The variable name is always present, as a lone zero byte when the field is not bound.
    out.string(field.variable.toUtf8());
    if (hasText)
        out.string(field.text.toUtf8());
    m_root.tag(DefineEditText, out.data());
    return id;
}

int SwfMovie::defineSprite(const SwfTimeline& timeline)
{
    const int id = m_nextId++;
    SwfBits out;
    out.u16(static_cast<std::uint16_t>(id));
    // The sprite carries its own frame count and tags, so the timeline must be complete here;
    // frames added to it later are not included.
    out.u16(static_cast<std::uint16_t>(timeline.frameCount()));
    out.bytes(timeline.tags());
    // An End tag has code 0 and length 0, so its header is just a 16-bit zero.
    out.u16(End);
    m_root.tag(DefineSprite, out.data());
    return id;
}

int SwfMovie::defineVideo(int frameCount, int width, int height)
{
    const int id = m_nextId++;
    SwfBits out;
    out.u16(static_cast<std::uint16_t>(id));
    // The stream's length is declared here, ahead of the packets that videoFrame adds.
    out.u16(static_cast<std::uint16_t>(frameCount));
    out.u16(static_cast<std::uint16_t>(width));
    out.u16(static_cast<std::uint16_t>(height));
    out.u8(0x01); // smoothing on, no deblocking
    out.u8(sorensonH263);
    m_root.tag(DefineVideoStream, out.data());
    return id;
}

void SwfMovie::videoFrame(int stream, int frame, const QByteArray& packet)
{
    // stream is the id returned by defineVideo; the packet follows the frame number unchanged.
    SwfBits out;
    out.u16(static_cast<std::uint16_t>(stream));
    out.u16(static_cast<std::uint16_t>(frame));
    out.bytes(packet);
    m_root.tag(VideoFrame, out.data());
}

QByteArray SwfMovie::finish()
{
    // The End tag goes into m_root itself, so call finish only once.
    m_root.tag(End, {});
    SwfBits header;
    header.bytes("FWS");
    header.u8(swfVersion);
    header.u32(0); // length, patched below
    writeRect(header, QRectF(QPointF(0, 0), m_stage));
    // The rate is 8.8 fixed point: 12.5 frames per second is stored as 3200.
    header.u16(static_cast<std::uint16_t>(m_framesPerSecond * 256.0));
    // A movie that never called showFrame still declares one frame.
    header.u16(static_cast<std::uint16_t>(qMax(1, m_root.frameCount())));
    QByteArray file = header.data() + m_root.tags();
    const auto length = static_cast<std::uint32_t>(file.size());
    // The length counts the whole file, header included, so it is known only now. It goes into
    // bytes 4 to 7, lowest byte first, behind the signature and version.
    for (int i = 0; i < 4; ++i)
        file[4 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return file;
}

} // namespace trevik::swf
