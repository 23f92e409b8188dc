#pragma once

#include <QObject>
#include <QString>

class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace trevik::bench {

// The movie engine on its own: a plain web view whose page holds only the Flash emulator and plays one
// movie at a time, with the viewer's profile settings, the emulator files served by a scheme handler as the
// viewer serves its own. Made after the viewer module has started (it registers the scheme).
class BarePage : public QObject
{
    Q_OBJECT
public:
    BarePage(const QString& ruffleFolder, const QString& mediaFolder, QWidget* parent);
    ~BarePage() override;

    QWebEngineView* view() const { return m_view; }
    // Loads the page and its emulator; false when it did not load within the timeout.
    bool open(int timeoutMs);
    // Hands the movie (a file name in the media folder) to the page's player and waits for its first frame
    // (the metadata, then two animation frames, as the viewer counts it). The milliseconds from the call, or
    // a negative number; *inPageMs: the same as the page measured it from its script's start.
    double play(const QString& movieName, double* inPageMs);

private:
    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_view = nullptr;
    QString m_title;
    int m_loadId = 0;
};

} // namespace trevik::bench
