#pragma once

#include "views/widgets/MovieBackend.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace trevik {

// The movie control of every picture area: shows a Flash movie, a picture or a video from the media
// folder, scaled to show all of it, playing and looping. A path that is missing, outside the media
// folder or not a playable file leaves the area blank without a message.
class MovieView : public QWidget
{
    Q_OBJECT
public:
    explicit MovieView(QWidget* parent = nullptr);
    ~MovieView() override;

    // Every file shown must lie in this folder (default: the program's media folder).
    static void setMediaFolder(const QString& folder);
    static QString mediaFolder();

    // Replaces what is shown. Variables set right after a load go with that load.
    void LoadMovie(const QString& path);
    // The loaded movie receives text under name; a later change reloads it with every variable so far.
    void SetVariable(const QString& name, const QString& text);
    // The view of the movie is scaled by 100 / factor: 80 enlarges, 180 reduces.
    void Zoom(int factor);
    // The movie gets a key-down of that virtual key code; returns at once. A key sent before the movie is
    // ready for keys (see readyForKeys) is held until it is, so a key right after a load is not lost.
    void SendKey(int virtualKey);
    void setFullScreenAllowed(bool allowed);
    // A zoomed movie's view moves by dx, dy pixels (positive: the drawing goes right and down), no further
    // than its edges; dragging with the mouse and turning its wheel in the area do the same.
    void Pan(int dx, int dy);
    // The whole movie again, as loaded: the view's zoom and pan and the movie's own zoom are undone (the
    // movie is loaded again with its variables).
    void ShowWholePage();
    // The area shows less (or more) than the whole movie: zoomed by Zoom or by the movie's zoom keys.
    bool zoomed() const { return m_zoomed; }

    // The file shown (resolved inside the media folder); empty while blank.
    QString currentFile() const { return m_file; }

Q_SIGNALS:
    // After each load: shown is true when the file's first frame is on screen, false when the area stays
    // blank (also for a movie whose page gives no news of it for a long while). A movie that hangs in its
    // first frame's script, runs out of bounds or loses its page later leaves the area blank with
    // currentFile() empty, without a second report.
    void loadFinished(bool shown);
    // After loadFinished(true) of a Flash movie, once its first frame's script has run: keys now reach it.
    void readyForKeys();
    // Once per Zoom, Pan or SendKey of the current movie, when its effect is on screen.
    void stepDrawn();
    // The area stopped (true) or started again (false) showing the whole movie; see zoomed().
    void zoomedChanged(bool zoomed);
    // Each operation as the page asked for it, before any check: for whoever records what the area is told.
    void loadRequested(const QString& path);
    void variableRequested(const QString& name, const QString& text);
    void zoomRequested(int factor);
    void keyRequested(int virtualKey);
    void panRequested(int dx, int dy);
    void wholePageRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void attachSurface();
    void schedule(std::function<void(MovieSurface&)> operation);
    void flush();
    void finishLoad(bool shown);
    void setZoomed(bool zoomed);

    std::unique_ptr<MovieSurface> m_surface;
    QLabel* m_notice = nullptr;
    QString m_file;
    MediaSniff m_type;
    MovieVariables m_variables;
    bool m_loadPending = false;
    bool m_loadReported = false; // the current load's loadFinished was sent
    bool m_flushScheduled = false;
    bool m_fullScreenAllowed = false;
    bool m_zoomed = false;
    std::vector<std::function<void(MovieSurface&)>> m_operations;
};

} // namespace trevik
