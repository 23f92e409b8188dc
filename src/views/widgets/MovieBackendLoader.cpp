#include "views/widgets/MovieBackendLoader.h"

#include "views/widgets/MovieBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QTimer>

namespace trevik {

MovieBackendLoader& MovieBackendLoader::instance()
{
    static MovieBackendLoader loader;
    return loader;
}

void MovieBackendLoader::prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QString MovieBackendLoader::viewerFolder() const
{
    return m_viewerFolder.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath("viewer") : m_viewerFolder;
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
    // The platform's prefix and suffix are added by the loader.
    QPluginLoader plugin(QDir(viewerFolder()).filePath("trevik_webviewer"));
    auto* backend = qobject_cast<MovieBackend*>(plugin.instance());
    if (!backend)
        m_error = plugin.errorString();
    else if (backend->start(viewerFolder(), &m_error))
        m_backend = backend;
    if (!m_error.isEmpty())
        qWarning("movie viewer unavailable: %s", qPrintable(m_error));
    Q_EMIT finished();
    return m_backend;
}

} // namespace trevik
