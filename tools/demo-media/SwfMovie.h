#pragma once

#include "SwfTimeline.h"
#include "SwfTypes.h"

#include <QByteArray>
#include <QSizeF>

namespace trevik::swf {

// Writes an uncompressed SWF 8 movie (ActionScript 2). Definitions go into the main timeline in the
// order they are made, so define a character before placing it.
class SwfMovie
{
public:
    SwfMovie(QSizeF stage, double framesPerSecond);

    void setBackground(Rgba color);
    int defineShape(const Shape& shape);
    int defineText(const TextField& field);
    // A sprite whose timeline was built separately (its frames loop on their own).
    int defineSprite(const SwfTimeline& timeline);
    // Sorenson H.263 stream; frames come with videoFrame().
    int defineVideo(int frameCount, int width, int height);
    void videoFrame(int stream, int frame, const QByteArray& packet);

    SwfTimeline& root() { return m_root; }
    QSizeF stage() const { return m_stage; }

    // The complete file; the movie can no longer be changed.
    QByteArray finish();

private:
    int deviceFont();

    QSizeF m_stage;
    double m_framesPerSecond;
    SwfTimeline m_root;
    int m_nextId = 1;
    int m_fontId = 0;
};

} // namespace trevik::swf
