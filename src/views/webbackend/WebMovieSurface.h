#pragma once

#include "views/widgets/MovieBackend.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWebEngineProfile;
class QWebEngineView;

namespace trevik::web {

class ViewerPage;
class ViewerSchemeHandler;

// One viewer page in a web view. Calls made before the page is ready wait for it.
class WebMovieSurface : public QObject, public MovieSurface
{
    Q_OBJECT
public:
    WebMovieSurface(QWebEngineProfile* profile, ViewerSchemeHandler* files, QWidget* parent);
    ~WebMovieSurface() override;

    void setEvents(MovieSurfaceEvents events) { m_events = std::move(events); }
    void adopt(QWidget* parent);
    // Loads the emulator with an empty movie, so that the first real one need not wait for it.
    void warmUp();

    QWidget* widget() override;
    void load(const QString& file, const MediaSniff& type, const MovieVariables& variables) override;
    void zoom(int factor) override;
    void sendKey(int virtualKey) override;
    void setFullScreenAllowed(bool allowed) override;

private:
    void attachPage(ViewerPage* page);
    void run(const QString& script);
    void onViewerEvent(const QString& kind, const QString& detail);

    QPointer<QWebEngineView> m_view;
    QWebEngineProfile* m_profile;
    ViewerPage* m_page = nullptr;
    ViewerSchemeHandler* m_files;
    MovieSurfaceEvents m_events;
    QString m_mediaUrl;
    QStringList m_waiting;
    bool m_ready = false;
    bool m_fullScreenAllowed = false;
};

} // namespace trevik::web
