#pragma once

#include <QByteArray>
#include <QVector>

namespace trevik::swf {

// The H.263 packets of an FLV file, as SWF VideoFrame tags carry them.
struct FlvVideo
{
    QVector<QByteArray> frames;
    bool ok = false;
};

FlvVideo readFlvVideo(const QByteArray& flv);

} // namespace trevik::swf
