#pragma once

#include "SwfTypes.h"

#include <QByteArray>

namespace trevik::swf {

// A stream of tags: the body of the movie itself or of one sprite.
class SwfTimeline
{
public:
    void tag(int code, const QByteArray& body);
    void place(const Placement& placement);
    // Moves the object at depth to another frame of its character (video frames use this).
    void setRatio(int depth, int ratio);
    void doAction(const QByteArray& actions);
    void showFrame();

    int frameCount() const { return m_frames; }
    const QByteArray& tags() const { return m_tags; }

private:
    QByteArray m_tags;
    int m_frames = 0;
};

// Pixels to twips, the unit of every SWF coordinate.
inline std::int32_t twips(double pixels)
{
    return static_cast<std::int32_t>(pixels * 20.0 + (pixels < 0 ? -0.5 : 0.5));
}

} // namespace trevik::swf
