/*
 * Answers the web engine's requests for the viewer's scheme, choosing the source by URL host.
 * registerFile files a path under a fresh token and hands out the URL holding it; requestStarted
 * looks that token up until forget drops it. Both page and media requests end in one file path,
 * and a path still empty means not found.
 */
#include "ViewerSchemeHandler.h"

#include "ViewerUrls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>
#include <QWebEngineUrlRequestJob>

namespace trevik::web {

namespace {
QByteArray mimeOfName(const QString& name)
{
    if (name.endsWith(".html"))
        return "text/html";
    if (name.endsWith(".js"))
        return "text/javascript";
    if (name.endsWith(".css"))
        return "text/css";
    if (name.endsWith(".wasm"))
        return "application/wasm";
    return "application/octet-stream";
}

// A single plain file name: no folders, nothing hidden.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/') && !name.contains('\\');
}
} // namespace

ViewerSchemeHandler::ViewerSchemeHandler(const QString& viewerFolder, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_ruffleFolder(QDir(viewerFolder).filePath("ruffle"))
{
}

QString ViewerSchemeHandler::registerFile(const QString& file, const QString& mimeType)
{
    // Id128 gives 32 hex digits without braces or dashes, so the token needs no escaping in the
    // URL.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    m_media.insert(token, {file, mimeType});
    return QStringLiteral("%1://%2/%3").arg(QString::fromLatin1(scheme), mediaHost, token);
}

void ViewerSchemeHandler::forget(const QString& url)
{
    // The path is "/<token>", so mid(1) yields the key; an unknown token removes nothing.
    m_media.remove(QUrl(url).path().mid(1));
}

void ViewerSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    QString file;
    QByteArray mime;
    if (url.host() == mediaHost) {
        const auto found = m_media.constFind(path.mid(1));
        if (found != m_media.constEnd()) {
            file = found->file;
            mime = found->mimeType.toLatin1();
        }
    } else if (url.host() == viewerHost) {
        const QString name = path.mid(1);
        // "ruffle/ruffle.js" leaves "ruffle.js" after its 7-character prefix; "ruffle/a/b" leaves
        // "a/b", which both checks refuse, so file stays empty.
        if (name.startsWith("ruffle/") && isPlainName(name.mid(7)))
            file = QDir(m_ruffleFolder).filePath(name.mid(7));
        else if (isPlainName(name))
            file = ":/viewer/" + name;
        mime = mimeOfName(name);
    }
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job owns the device, which must stay open while the reply is read.
    auto* device = new QFile(file, job);
    if (!device->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    job->reply(mime, device);
}

} // namespace trevik::web
