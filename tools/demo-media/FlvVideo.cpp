/*
 * Walks the tags of an FLV byte array and collects the payloads of its H.263 video tags in file
 * order. Data shorter than 13 bytes or without the FLV signature gives an empty result with ok
 * false.
 */
#include "FlvVideo.h"

namespace trevik::swf {

namespace {
quint32 bigEndian(const QByteArray& data, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<quint8>(data[at + i]);
    return value;
}
constexpr int videoTag = 9;
constexpr int h263Codec = 2;
} // namespace

FlvVideo readFlvVideo(const QByteArray& flv)
{
    FlvVideo video;
    if (flv.size() < 13 || !flv.startsWith("FLV"))
        return video;
    qsizetype at = bigEndian(flv, 5, 4) + 4; // header, then the first "previous tag size"
    while (at + 11 <= flv.size()) {
        const int type = static_cast<quint8>(flv[at]) & 0x1F;
        const qsizetype size = bigEndian(flv, at + 1, 3);
        const qsizetype body = at + 11;
        // A tag cut off by the end of the data ends the walk with ok still false.
        if (body + size > flv.size())
            return video;
        // The low four bits of the first body byte name the codec; that byte is dropped from the
        // stored packet.
        if (type == videoTag && size > 1 && (static_cast<quint8>(flv[body]) & 0x0F) == h263Codec)
            video.frames.append(flv.mid(body + 1, size - 1));
        at = body + size + 4;
    }
    video.ok = !video.frames.isEmpty();
    return video;
}

} // namespace trevik::swf
