#pragma once

#include "views/widgets/MovieBackend.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWebEngineProfile;

namespace trevik::web {

class ViewerSchemeHandler;
class WebMovieSurface;

// The viewer module: one off-the-record web profile for the whole program, confined to the
// viewer's own scheme, with one page kept warm for the next picture area: the page of an area that
// went away, or a new one made once the screens have had their first drawings.
class WebMovieBackend : public QObject, public MovieBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TrevikMovieBackend_iid)
    Q_INTERFACES(trevik::MovieBackend)
public:
    ~WebMovieBackend() override;

    bool start(const QString& viewerFolder, QString* error) override;
    MovieSurface* createSurface(QWidget* parent, MovieSurfaceEvents events) override;
    void releaseSurface(MovieSurface* surface) override;

private:
    void setEngineFlags();
    void makeSpare();

    QWebEngineProfile* m_profile = nullptr;
    ViewerSchemeHandler* m_files = nullptr;
    WebMovieSurface* m_spare = nullptr;
    QTimer m_refill;
    bool m_closing = false;
};

} // namespace trevik::web
