#pragma once

#include <QObject>
#include <QString>

class QThread;

namespace trevik {

class MovieBackend;

// Loads the movie viewer module (viewer/libtrevik_webviewer in the modules' folder) once per program. The
// program starts without it; it is loaded on first need (a movie area made, or the program's own hint).
class MovieBackendLoader : public QObject
{
    Q_OBJECT
public:
    static MovieBackendLoader& instance();

    // Default: the "viewer" folder of the installed layout (beside the executable in a build).
    void setViewerFolder(const QString& folder) { m_viewerFolder = folder; }
    QString viewerFolder() const;

    // Loads the module over the next event-loop turns, in steps that each leave the interface free soon.
    void loadSoon();
    // Loads the module now unless that was tried already; the backend, or null with error().
    MovieBackend* load();
    // Frees the module's backend (its web profile and pages) while the application still exists; call it
    // once every movie view is gone. The module is not loaded again afterwards.
    void release();

    bool attempted() const { return m_attempted; }
    MovieBackend* backend() const { return m_backend; }
    QString error() const { return m_error; }

Q_SIGNALS:
    // The attempt is over: backend() is set, or error() says why not.
    void finished();

private:
    MovieBackendLoader() = default;

    QString m_viewerFolder;
    MovieBackend* m_backend = nullptr;
    QObject* m_instance = nullptr; // the module's object behind m_backend
    QString m_error;
    bool m_attempted = false;
    bool m_scheduled = false;
    QThread* m_preload = nullptr; // maps the module's libraries while the interface goes on
};

} // namespace trevik
