#include "WebMovieSurface.h"

#include "MovieWindowArea.h"
#include "ViewerPage.h"
#include "ViewerSchemeHandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace trevik::web {

namespace {
// A page that runs this long without news of its load is stuck in a script; one that gives no news for the
// longer bound (not running, or waiting on a movie that never shows) has given up on it.
constexpr int kLoadBoundMs = 10000;
constexpr int kLoadIdleBoundMs = 30000;
// The emulator's memory never shrinks: past this (MiB, script and emulator heaps) the page is renewed.
constexpr int kRenewPageMiB = 160;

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
    : m_view(new QWebEngineView)
    , m_area(new MovieWindowArea(m_view, parent))
    , m_profile(profile)
    , m_files(files)
    , m_loadBound([this] { return m_page ? m_page->renderProcessPid() : 0; }, kLoadBoundMs, kLoadIdleBoundMs, this)
{
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setAcceptDrops(false);
    m_view->setFocusPolicy(Qt::NoFocus);
    connect(&m_loadBound, &LoadBound::expired, this, &WebMovieSurface::giveUp);
    attachPage(new ViewerPage(m_profile, this));
}

WebMovieSurface::~WebMovieSurface()
{
    if (!m_mediaUrl.isEmpty())
        m_files->forget(m_mediaUrl);
    delete m_area;
    delete m_view;
    delete m_page;
    delete m_fresh;
}

void WebMovieSurface::attachPage(ViewerPage* page)
{
    ViewerPage* old = std::exchange(m_page, page);
    m_view->setPage(m_page);
    if (old)
        old->deleteLater();
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, m_fullScreenAllowed);
    connect(m_page, &QWebEnginePage::recommendedStateChanged, m_page,
            [this](QWebEnginePage::LifecycleState state) { followLifecycle(state); });
    connect(m_page, &ViewerPage::viewerEvent, this, &WebMovieSurface::onViewerEvent);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        // Whatever the page held is gone; the next load gets a fresh one.
        m_renewBeforeNextLoad = true;
        m_loadBound.stop();
        m_awaitingFirstFrame = m_awaitingKeys = false;
        if (!m_mediaUrl.isEmpty() && m_events.failed)
            m_events.failed();
    });
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        if (!m_fullScreenAllowed) {
            request.reject();
            return;
        }
        request.accept();
        onFullScreen(request.toggleOn());
    });
}

void WebMovieSurface::followLifecycle(QWebEnginePage::LifecycleState state)
{
    // Hidden pages are frozen and do no work at all; discarding one would lose its movie. A page warming
    // up is left to finish, and a freeze that arrives once the view shows again would leave a visible
    // page that never draws.
    if (state == QWebEnginePage::LifecycleState::Discarded)
        state = QWebEnginePage::LifecycleState::Frozen;
    if (m_view->isVisible() || m_page->warming())
        state = QWebEnginePage::LifecycleState::Active;
    if (state != m_page->lifecycleState())
        m_page->setLifecycleState(state);
}

void WebMovieSurface::onFullScreen(bool on)
{
    QWidget* top = m_area->window();
    if (on) {
        m_stateBeforeFullScreen = top->windowState();
        m_geometryBeforeFullScreen = top->geometry();
        top->showFullScreen();
        return;
    }
    // The main window goes back to what it was, which in a kiosk session is full screen already.
    if (m_stateBeforeFullScreen & Qt::WindowFullScreen)
        top->showFullScreen();
    else if (m_stateBeforeFullScreen & Qt::WindowMaximized)
        top->showMaximized();
    else {
        top->showNormal();
        top->setGeometry(m_geometryBeforeFullScreen);
    }
}

void WebMovieSurface::prepareFreshPage()
{
    if (m_fresh)
        return;
    m_fresh = new ViewerPage(m_profile, this);
    m_fresh->warmUp();
}

void WebMovieSurface::renewPage()
{
    prepareFreshPage();
    attachPage(std::exchange(m_fresh, nullptr));
    m_renewBeforeNextLoad = false;
}

void WebMovieSurface::adopt(QWidget* parent)
{
    m_area->setParent(parent);
}

bool WebMovieSurface::recycle()
{
    if (m_renewBeforeNextLoad || m_fresh || m_pageMiB > kRenewPageMiB || !m_view || !m_area)
        return false;
    m_events = {};
    load(QString(), MediaSniff{}, {});
    setFullScreenAllowed(false);
    m_area->hide();
    m_area->setParent(nullptr);
    return true;
}

void WebMovieSurface::warmUp()
{
    m_page->warmUp();
}

QWidget* WebMovieSurface::widget()
{
    return m_area;
}

void WebMovieSurface::load(const QString& file, const MediaSniff& type, const MovieVariables& variables)
{
    if (m_renewBeforeNextLoad || (m_fresh && m_fresh->warm()))
        renewPage();
    if (!m_mediaUrl.isEmpty())
        m_files->forget(m_mediaUrl);
    m_mediaUrl.clear();
    const int load = ++m_loadId;
    m_awaitingFirstFrame = !file.isEmpty() && type.type != MediaType::Unknown;
    m_awaitingKeys = type.type == MediaType::Flash && m_awaitingFirstFrame;
    if (!m_awaitingFirstFrame) {
        m_loadBound.stop();
        m_page->run(QStringLiteral("trevik.load(%1, '', 'blank')").arg(load));
        return;
    }
    m_mediaUrl = m_files->registerFile(file, type.mimeType);
    m_page->run(QStringLiteral("trevik.load(%1, %2, '%3', %4, %5)")
                    .arg(load)
                    .arg(jsString(m_mediaUrl), kindName(type.type), jsObject(variables),
                         m_fullScreenAllowed ? "true" : "false"));
    m_loadBound.start();
}

void WebMovieSurface::zoom(int factor)
{
    m_page->run(QStringLiteral("trevik.zoom(%1)").arg(factor));
}

void WebMovieSurface::pan(int dx, int dy)
{
    m_page->run(QStringLiteral("trevik.pan(%1, %2)").arg(dx).arg(dy));
}

void WebMovieSurface::sendKey(int virtualKey)
{
    m_page->run(QStringLiteral("trevik.key(%1)").arg(virtualKey));
}

void WebMovieSurface::setFullScreenAllowed(bool allowed)
{
    m_fullScreenAllowed = allowed;
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, allowed);
}

void WebMovieSurface::giveUp()
{
    // A hidden page draws nothing, so its first frame cannot be late.
    if (!m_view->isVisible()) {
        m_loadBound.start();
        return;
    }
    // The page may be stuck in the movie's script: a fresh one takes the area, blank.
    m_awaitingFirstFrame = false;
    m_awaitingKeys = false;
    renewPage();
    if (m_events.failed)
        m_events.failed();
}

void WebMovieSurface::onViewerEvent(const QString& kind, int load, const QString& detail)
{
    if (sender() != m_page)
        return;
    const bool awaiting = m_awaitingFirstFrame || m_awaitingKeys;
    // The page's own start and the emulator's compile come before a first load: news of it too.
    if (awaiting && (kind == "page" || kind == "warm" || (kind == "progress" && load == m_loadId)))
        m_loadBound.start();
    if (kind == "warm") {
        followLifecycle(m_page->recommendedState());
        return;
    }
    if (kind == "scriptEnded") {
        m_page->run("trevik.fail('script')"); // the movie is stopped rather than shown without its script
        return;
    }
    if (load != m_loadId)
        return;
    if (kind == "shown") {
        if (!m_awaitingKeys)
            m_loadBound.stop();
        m_awaitingFirstFrame = false;
        bool isFlash = false;
        if (const int mib = detail.section(' ', 0, 0).toInt(&isFlash); isFlash)
            m_pageMiB = mib;
        if (m_pageMiB > kRenewPageMiB)
            prepareFreshPage();
        if (m_events.shown)
            m_events.shown();
    } else if (kind == "keys") {
        m_loadBound.stop();
        m_awaitingKeys = false;
        if (m_events.readyForKeys)
            m_events.readyForKeys();
    } else if (kind == "drawn") {
        if (m_events.drawn)
            m_events.drawn();
    } else if (kind == "zoomed") {
        if (m_events.zoomed)
            m_events.zoomed(detail == "1");
    } else if (kind == "error") {
        m_loadBound.stop();
        m_awaitingFirstFrame = false;
        m_awaitingKeys = false;
        // After a panic or a runaway movie the emulator's state is not to be trusted.
        if (detail == "panic" || detail == "memory") {
            m_renewBeforeNextLoad = true;
            prepareFreshPage();
        }
        if (m_events.failed)
            m_events.failed();
    }
}

} // namespace trevik::web
