/*
 * Identifies media by content: sniffMediaFile reads a file's first 512 bytes and hands them to
 * sniffMedia, which tries a table of byte signatures and then looks for SVG text. No match gives
 * the default result, Unknown with an empty MIME type. The file variant also compares an
 * uncompressed movie's declared length with the size on disk, which the head alone cannot tell.
 */
#include "views/MediaType.h"

#include <QFile>

namespace trevik {

MediaSniff sniffMedia(const QByteArray& head)
{
    struct Signature
    {
        const char* bytes;
        int offset;
        MediaType type;
        const char* mime;
    };
    static const Signature signatures[] = {
        {"FWS", 0, MediaType::Flash, "application/x-shockwave-flash"},
        {"CWS", 0, MediaType::Flash, "application/x-shockwave-flash"},
        {"ZWS", 0, MediaType::Flash, "application/x-shockwave-flash"},
        {"\x89PNG\r\n\x1a\n", 0, MediaType::Picture, "image/png"},
        {"\xff\xd8\xff", 0, MediaType::Picture, "image/jpeg"},
        {"GIF87a", 0, MediaType::Picture, "image/gif"},
        {"GIF89a", 0, MediaType::Picture, "image/gif"},
        {"BM", 0, MediaType::Picture, "image/bmp"},
        {"WEBP", 8, MediaType::Picture, "image/webp"},
        {"\x1a\x45\xdf\xa3", 0, MediaType::Video, "video/webm"},
        {"OggS", 0, MediaType::Video, "video/ogg"},
    };
    for (const Signature& s : signatures) {
        const QByteArray bytes(s.bytes);
        // WEBP sits at offset 8 of a RIFF container, so both marks must be present. A head that is
        // too short fails the comparison.
        if (head.mid(s.offset, bytes.size()) == bytes && (s.offset == 0 || head.startsWith("RIFF")))
            return {s.type, QString::fromLatin1(s.mime)};
    }
    // SVG is text: an optional XML declaration, comments or a doctype, then the svg element.
    const QByteArray text = head.trimmed().toLower();
    if ((text.startsWith("<?xml") || text.startsWith("<svg") || text.startsWith("<!--") || text.startsWith("<!doctype svg")) &&
        text.contains("<svg"))
        return {MediaType::Picture, QStringLiteral("image/svg+xml")};
    return {};
}

MediaSniff sniffMediaFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(512);
    MediaSniff sniff = sniffMedia(head);
    // An uncompressed movie names its own length: one cut short is not played.
    if (head.startsWith("FWS") && head.size() >= 8) {
        // Little-endian: bytes 00 02 00 00 give 512. The top byte is widened first because
        // shifting it as an int could reach the sign bit.
        const quint32 declared = static_cast<quint8>(head[4]) | static_cast<quint8>(head[5]) << 8 |
                                 static_cast<quint8>(head[6]) << 16 | static_cast<quint32>(static_cast<quint8>(head[7])) << 24;
        // Only FWS is checked, since the compressed forms declare their unpacked length.
        if (declared > static_cast<quint64>(file.size()))
            sniff = {};
    }
    return sniff;
}

} // namespace trevik
