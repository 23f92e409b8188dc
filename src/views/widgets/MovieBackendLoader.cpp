#include "views/widgets/MovieBackendLoader.h"

#include "app/InstalledLayout.h"
#include "views/widgets/MovieBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPluginLoader>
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
    QTimer::singleShot(0, this, [this] { load(); });
}

MovieBackend* MovieBackendLoader::load()
{
    if (m_attempted)
        return m_backend;
    m_attempted = true;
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
    m_backend = nullptr;
    delete std::exchange(m_instance, nullptr);
}

} // namespace trevik
