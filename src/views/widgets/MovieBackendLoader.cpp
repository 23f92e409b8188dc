#include "views/widgets/MovieBackendLoader.h"

#include "app/InstalledLayout.h"
#include "views/widgets/MovieBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QThread>
#include <QTimer>
#include <utility>

// Exported by Qt GUI for the web engine, which needs one OpenGL context that all others share.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace trevik {
namespace {

// What Qt would do at start-up under Qt::AA_ShareOpenGLContexts, done only when the viewer loads: creating
// that context costs tens of milliseconds (Mesa's set-up), which the program's start should not pay.
void shareOpenGLContexts()
{
    if (qt_gl_global_share_context() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

// Long enough for the interface to paint between two steps of the viewer's start.
constexpr int kStepDelayMs = 30;

} // namespace

MovieBackendLoader& MovieBackendLoader::instance()
{
    static MovieBackendLoader loader;
    return loader;
}

QString MovieBackendLoader::viewerFolder() const
{
    return m_viewerFolder.isEmpty() ? InstalledLayout(QCoreApplication::applicationDirPath()).viewerFolder()
                                    : m_viewerFolder;
}

void MovieBackendLoader::loadSoon()
{
    if (m_attempted || m_scheduled)
        return;
    m_scheduled = true;
    // In steps, each in a turn of the event loop of its own and after the interface has painted what asked
    // for the viewer: together they held the interface for over 100 ms. The module's libraries are mapped
    // on a thread of their own meanwhile; what the web engine needs on the interface thread stays there.
    m_preload = QThread::create(
        [path = QDir(viewerFolder()).filePath("trevik_webviewer")] { QLibrary(path).load(); });
    m_preload->setParent(this);
    m_preload->start();
    QTimer::singleShot(kStepDelayMs, this, [this] {
        if (m_attempted)
            return;
        shareOpenGLContexts();
        connect(m_preload, &QThread::finished, this,
                [this] { QTimer::singleShot(kStepDelayMs, this, [this] { load(); }); });
        if (m_preload->isFinished())
            QTimer::singleShot(kStepDelayMs, this, [this] { load(); });
    });
}

MovieBackend* MovieBackendLoader::load()
{
    if (m_attempted)
        return m_backend;
    m_attempted = true;
    if (m_preload)
        m_preload->wait();
    shareOpenGLContexts();
    // The platform's prefix and suffix are added by the loader.
    QPluginLoader plugin(QDir(viewerFolder()).filePath("trevik_webviewer"));
    m_instance = plugin.instance();
    auto* backend = qobject_cast<MovieBackend*>(m_instance);
    if (!backend)
        m_error = plugin.errorString();
    else if (backend->start(viewerFolder(), &m_error))
        m_backend = backend;
    if (!m_error.isEmpty())
        qWarning("movie viewer unavailable: %s", qPrintable(m_error));
    Q_EMIT finished();
    return m_backend;
}

void MovieBackendLoader::release()
{
    m_attempted = true;
    if (m_preload)
        m_preload->wait(); // a thread still running when the program ends would abort it
    m_backend = nullptr;
    delete std::exchange(m_instance, nullptr);
}

} // namespace trevik
