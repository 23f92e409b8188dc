#pragma once

#include <QHash>
#include <QWebEngineUrlSchemeHandler>

namespace trevik::web {

// Serves the viewer's page from the module's resources, the emulator's files from the viewer
// folder, and exactly the media files registered for the current loads. Anything else: not found.
class ViewerSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    ViewerSchemeHandler(const QString& viewerFolder, QObject* parent);

    // A URL for file, valid until forget(url).
    QString registerFile(const QString& file, const QString& mimeType);
    void forget(const QString& url);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    struct Entry
    {
        QString file;
        QString mimeType;
    };
    QString m_ruffleFolder;
    QHash<QString, Entry> m_media; // by token
};

} // namespace trevik::web
