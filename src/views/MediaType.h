#pragma once

#include <QByteArray>
#include <QString>

namespace trevik {

// What a media file holds, told by its first bytes and never by its name.
enum class MediaType { Unknown, Flash, Picture, Video };

struct MediaSniff
{
    MediaType type = MediaType::Unknown;
    QString mimeType; // e.g. "application/x-shockwave-flash", "image/png", "video/webm"
};

// head: the first bytes of the file (512 are enough).
MediaSniff sniffMedia(const QByteArray& head);
// Reads the head of a file; Unknown for an empty or unreadable file and for an uncompressed movie
// shorter than its header says.
MediaSniff sniffMediaFile(const QString& path);

} // namespace trevik
