#pragma once

#include "views/MediaType.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace trevik {

using MovieVariables = QList<QPair<QString, QString>>;

// What a surface tells its view about the file it was given.
struct MovieSurfaceEvents
{
    std::function<void()> shown;        // the file's first frame is on screen
    std::function<void()> readyForKeys; // keys sent now reach the movie's script (Flash only)
    std::function<void()> failed;       // the file could not be played; the surface is blank again
    std::function<void()> drawn;        // one zoom, pan or key is on screen, in the order they were sent
    std::function<void(bool)> zoomed;   // the area stopped (true) or started (false) showing the whole movie
};

// One picture area drawn by the viewer module.
class MovieSurface
{
public:
    virtual ~MovieSurface() = default;
    virtual QWidget* widget() = 0;
    // file: an existing, already checked file; empty for a blank area.
    virtual void load(const QString& file, const MediaSniff& type, const MovieVariables& variables) = 0;
    // The movie's view is scaled by 100 / factor around the centre.
    virtual void zoom(int factor) = 0;
    // A zoomed movie's view is moved by dx, dy pixels, no further than its edges.
    virtual void pan(int dx, int dy) = 0;
    // A key-down (and key-up) of the virtual key, delivered later so the caller returns at once; a key sent
    // before the movie is ready for keys waits for it.
    virtual void sendKey(int virtualKey) = 0;
    virtual void setFullScreenAllowed(bool allowed) = 0;
};

// The viewer module's entry point; one per program.
class MovieBackend
{
public:
    virtual ~MovieBackend() = default;
    // viewerFolder holds the module's run-time files (the Flash emulator).
    virtual bool start(const QString& viewerFolder, QString* error) = 0;
    virtual MovieSurface* createSurface(QWidget* parent, MovieSurfaceEvents events) = 0;
    // The area is gone; the module may keep its surface, blank, for a later area.
    virtual void releaseSurface(MovieSurface* surface) = 0;
};

} // namespace trevik

#define TrevikMovieBackend_iid "org.trevik.MovieBackend/4"
Q_DECLARE_INTERFACE(trevik::MovieBackend, TrevikMovieBackend_iid)
