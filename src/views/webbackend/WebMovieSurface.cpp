#include "WebMovieSurface.h"

#include "ViewerPage.h"
#include "ViewerSchemeHandler.h"
#include "ViewerUrls.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace trevik::web {

namespace {
QString jsString(const QString& text)
{
    // A JSON string is a valid JavaScript string literal.
    const QByteArray quoted = QJsonDocument(QJsonObject{{"s", text}}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(5, quoted.size() - 6));
}

QString jsObject(const MovieVariables& variables)
{
    QJsonObject object;
    for (const auto& [name, value] : variables)
        object.insert(name, value);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString kindName(MediaType type)
{
    switch (type) {
    case MediaType::Flash:
        return "swf";
    case MediaType::Picture:
        return "image";
    case MediaType::Video:
        return "video";
    case MediaType::Unknown:
        break;
    }
    return "blank";
}
} // namespace

WebMovieSurface::WebMovieSurface(QWebEngineProfile* profile, ViewerSchemeHandler* files, QWidget* parent)
    : m_view(new QWebEngineView(parent))
    , m_profile(profile)
    , m_files(files)
{
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setAcceptDrops(false);
    m_view->setFocusPolicy(Qt::NoFocus);
    attachPage(new ViewerPage(m_profile, m_view));
}

void WebMovieSurface::attachPage(ViewerPage* page)
{
    ViewerPage* old = std::exchange(m_page, page);
    m_ready = false;
    m_waiting.clear();
    m_view->setPage(m_page);
    if (old)
        old->deleteLater();
    m_page->setBackgroundColor(Qt::white);
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, m_fullScreenAllowed);
    // Hidden pages are frozen and do no work at all; discarding one would lose its movie.
    connect(m_page, &QWebEnginePage::recommendedStateChanged, m_page, [this](QWebEnginePage::LifecycleState state) {
        if (state == QWebEnginePage::LifecycleState::Discarded)
            state = QWebEnginePage::LifecycleState::Frozen;
        // A freeze that arrives once the view shows again would leave a visible page that never draws.
        if (m_view->isVisible())
            state = QWebEnginePage::LifecycleState::Active;
        if (state != m_page->lifecycleState())
            m_page->setLifecycleState(state);
    });
    connect(m_page, &ViewerPage::viewerEvent, this, &WebMovieSurface::onViewerEvent);
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        if (!m_fullScreenAllowed) {
            request.reject();
            return;
        }
        request.accept();
        QWidget* top = m_view->window();
        request.toggleOn() ? top->showFullScreen() : top->showNormal();
    });
    m_page->load(QUrl(pageUrl));
}

WebMovieSurface::~WebMovieSurface()
{
    if (!m_mediaUrl.isEmpty())
        m_files->forget(m_mediaUrl);
    delete m_view;
}

void WebMovieSurface::adopt(QWidget* parent)
{
    m_view->setParent(parent);
}

void WebMovieSurface::warmUp()
{
    run("trevik.warmUp()");
}

QWidget* WebMovieSurface::widget()
{
    return m_view;
}

void WebMovieSurface::load(const QString& file, const MediaSniff& type, const MovieVariables& variables)
{
    if (!m_mediaUrl.isEmpty())
        m_files->forget(m_mediaUrl);
    m_mediaUrl.clear();
    if (file.isEmpty() || type.type == MediaType::Unknown) {
        run("trevik.load('', 'blank')");
        return;
    }
    m_mediaUrl = m_files->registerFile(file, type.mimeType);
    run(QStringLiteral("trevik.load(%1, '%2', %3, %4)")
            .arg(jsString(m_mediaUrl), kindName(type.type), jsObject(variables),
                 m_fullScreenAllowed ? "true" : "false"));
}

void WebMovieSurface::zoom(int factor)
{
    run(QStringLiteral("trevik.zoom(%1)").arg(factor));
}

void WebMovieSurface::sendKey(int virtualKey)
{
    run(QStringLiteral("trevik.key(%1)").arg(virtualKey));
}

void WebMovieSurface::setFullScreenAllowed(bool allowed)
{
    m_fullScreenAllowed = allowed;
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, allowed);
}

void WebMovieSurface::run(const QString& script)
{
    if (m_ready)
        m_page->runJavaScript(script);
    else
        m_waiting.append(script);
}

void WebMovieSurface::onViewerEvent(const QString& kind, const QString&)
{
    if (kind == "ready") {
        m_ready = true;
        // For measuring and for machines whose WebGL misdraws: "canvas" or "webgl".
        static const QString renderer = qEnvironmentVariable("TREVIK_VIEWER_RENDERER");
        if (renderer == "canvas" || renderer == "webgl")
            m_page->runJavaScript(QStringLiteral("RufflePlayer.config.preferredRenderer = '%1'").arg(renderer));
        for (const QString& script : std::exchange(m_waiting, {}))
            m_page->runJavaScript(script);
    } else if (kind == "loaded") {
        if (m_events.shown)
            m_events.shown();
    } else if (kind == "error") {
        if (m_events.failed)
            m_events.failed();
    }
}

} // namespace trevik::web
