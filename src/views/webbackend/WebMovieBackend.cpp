#include "WebMovieBackend.h"

#include "ViewerRequestInterceptor.h"
#include "ViewerSchemeHandler.h"
#include "ViewerUrls.h"
#include "WebMovieSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>
#include <cstdio>
#include <unistd.h>

namespace trevik::web {

namespace {
constexpr int kRefillDelayMs = 2000;
// In the engine's processes, blocks at least this large are given back to the system as soon as freed.
constexpr int kLargeBlockBytes = 1 << 20;

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// The engine describes its OpenGL set-up in some 25 lines on every start; only TREVIK_VIEWER_LOG=1 shows them.
void quietEngineContext(QLoggingCategory* category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}
} // namespace

void WebMovieBackend::setEngineFlags()
{
    if (qEnvironmentVariable("TREVIK_VIEWER_LOG") != "1")
        g_previousFilter = QLoggingCategory::installFilter(quietEngineContext);
    // Chromium's sandbox refuses to run as root; any other user keeps it.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("trevik: running as root, so the movie viewer's web engine runs without its sandbox\n",
                   stderr);
    }
    // The emulator's WebGL renderer draws gradients as Flash does; Chromium's block list would leave
    // software-only machines on the canvas renderer, which does not.
    // Without a display server (the offscreen platform) there is no OpenGL for Qt Quick to draw with.
    if (QGuiApplication::platformName() == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Each movie's drawing context has large buffers, freed a load later. The C library's sliding
    // threshold serves such blocks from the heap once one was freed, and the heap keeps them: paging
    // through a diagram grew the engine by a megabyte a page. A fixed threshold for the engine's processes
    // (which inherit the environment) gives them back. This process keeps the sliding one: with the fixed
    // threshold here every copy of the window image on a repaint was a fresh zero-filled mapping.
    // A threshold set by whoever started the program stands.
    if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_"))
        qputenv("MALLOC_MMAP_THRESHOLD_", QByteArray::number(kLargeBlockBytes));
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // One renderer process for every picture area: several areas on a screen share the engine's own cost.
    for (const QByteArray& flag : {QByteArrayLiteral("--ignore-gpu-blocklist"), QByteArrayLiteral("--process-per-site")})
        if (!flags.contains(flag))
            flags += " " + flag;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

bool WebMovieBackend::start(const QString& viewerFolder, QString* error)
{
    if (m_profile)
        return true;
    if (!QFileInfo::exists(QDir(viewerFolder).filePath("ruffle/ruffle.js"))) {
        if (error)
            *error = QStringLiteral("the Flash emulator is not installed in %1/ruffle").arg(viewerFolder);
        return false;
    }
    setEngineFlags();
    QWebEngineUrlScheme own(scheme);
    own.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    own.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                 QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(own);

    m_profile = new QWebEngineProfile(this); // off the record: nothing is written to disk
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setSpellCheckEnabled(false);
    m_files = new ViewerSchemeHandler(viewerFolder, this);
    m_profile->installUrlSchemeHandler(scheme, m_files);
    m_profile->setUrlRequestInterceptor(new ViewerRequestInterceptor(this));

    QWebEngineSettings* settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::WebGLEnabled, true);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);

    // All pages share one renderer: a page compiling the emulator would hold up the drawings of a screen
    // that just opened, so the spare is made once the areas have been quiet for a while.
    m_refill.setSingleShot(true);
    m_refill.setInterval(kRefillDelayMs);
    connect(&m_refill, &QTimer::timeout, this, &WebMovieBackend::makeSpare);
    // Pages must go before the profile, and the profile before the application: none is kept once it quits.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        m_closing = true;
        m_refill.stop();
        delete std::exchange(m_spare, nullptr);
    });
    // The spare in a turn of the event loop of its own: the profile's set-up has held the interface already.
    // An area made meanwhile gets a page of its own, and the refill it starts makes the spare later.
    QTimer::singleShot(0, this, [this] {
        if (!m_refill.isActive())
            makeSpare();
    });
    return true;
}

void WebMovieBackend::makeSpare()
{
    if (m_spare || m_closing)
        return;
    m_spare = new WebMovieSurface(m_profile, m_files, nullptr);
    m_spare->warmUp();
}

WebMovieBackend::~WebMovieBackend()
{
    // The spare page must go before the profile, a child of this object.
    delete m_spare;
}

MovieSurface* WebMovieBackend::createSurface(QWidget* parent, MovieSurfaceEvents events)
{
    WebMovieSurface* surface = std::exchange(m_spare, nullptr);
    if (surface)
        surface->adopt(parent);
    else
        surface = new WebMovieSurface(m_profile, m_files, parent);
    surface->setEvents(std::move(events));
    m_refill.start();
    return surface;
}

void WebMovieBackend::releaseSurface(MovieSurface* released)
{
    auto* surface = static_cast<WebMovieSurface*>(released);
    if (!m_spare && !m_closing && surface->recycle()) {
        m_spare = surface;
        m_refill.stop();
        return;
    }
    delete surface;
}

} // namespace trevik::web
