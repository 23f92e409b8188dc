#include "ViewerPage.h"

#include "ViewerUrls.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace trevik::web {

void ViewerPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                          const QString& source)
{
    static const QString prefix = QStringLiteral("trevik:");
    // The page's and the emulator's messages, for whoever looks into a movie that does not play.
    static const bool logAll = qEnvironmentVariableIsSet("TREVIK_VIEWER_LOG");
    if (logAll)
        qInfo("viewer: %s (%s:%d)", qPrintable(message), qPrintable(source), line);
    if (!message.startsWith(prefix))
        return;
    const QJsonObject event = QJsonDocument::fromJson(message.mid(prefix.size()).toUtf8()).object();
    Q_EMIT viewerEvent(event.value("kind").toString(), event.value("detail").toString());
}

bool ViewerPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // A movie's links and getURL calls are not followed; only the viewer page itself loads.
    return isMainFrame && url == QUrl(pageUrl);
}

} // namespace trevik::web
