#pragma once

#include "LoadBound.h"
#include "views/widgets/MovieBackend.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWebEnginePage>

class QWebEngineProfile;
class QWebEngineView;

namespace trevik::web {

class MovieWindowArea;
class ViewerPage;
class ViewerSchemeHandler;

// One picture area's web view. Its page keeps one emulator player for movie after movie; a page whose
// movie hung, crashed or outgrew a memory bound is replaced by a fresh one, warmed up beforehand when
// there is time.
class WebMovieSurface : public QObject, public MovieSurface
{
    Q_OBJECT
public:
    WebMovieSurface(QWebEngineProfile* profile, ViewerSchemeHandler* files, QWidget* parent);
    ~WebMovieSurface() override;

    void setEvents(MovieSurfaceEvents events) { m_events = std::move(events); }
    void adopt(QWidget* parent);
    // Made blank and detached from its area, for a later one; false when its page is not worth keeping.
    bool recycle();
    // Loads the emulator with an empty movie, so that the first real one need not wait for it.
    void warmUp();

    QWidget* widget() override;
    void load(const QString& file, const MediaSniff& type, const MovieVariables& variables) override;
    void zoom(int factor) override;
    void pan(int dx, int dy) override;
    void sendKey(int virtualKey) override;
    void setFullScreenAllowed(bool allowed) override;

private:
    void attachPage(ViewerPage* page);
    void prepareFreshPage();
    void renewPage();
    void followLifecycle(QWebEnginePage::LifecycleState state);
    void onViewerEvent(const QString& kind, int load, const QString& detail);
    void giveUp();
    void onFullScreen(bool on);

    QPointer<QWebEngineView> m_view;
    QPointer<MovieWindowArea> m_area; // the widget of the area, holding the view's window
    QWebEngineProfile* m_profile;
    ViewerPage* m_page = nullptr;
    ViewerPage* m_fresh = nullptr; // the next page, warming up
    ViewerSchemeHandler* m_files;
    MovieSurfaceEvents m_events;
    QString m_mediaUrl;
    LoadBound m_loadBound;
    int m_loadId = 0;
    int m_pageMiB = 0; // the page's script and emulator heaps at its last drawing
    bool m_awaitingFirstFrame = false;
    bool m_awaitingKeys = false; // a Flash movie's first frame script has not ended yet
    bool m_renewBeforeNextLoad = false;
    bool m_fullScreenAllowed = false;
    Qt::WindowStates m_stateBeforeFullScreen;
    QRect m_geometryBeforeFullScreen;
};

} // namespace trevik::web
