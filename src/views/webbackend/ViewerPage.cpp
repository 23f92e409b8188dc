#include "ViewerPage.h"

#include "ViewerUrls.h"

#include <QJsonDocument>
#include <QColor>
#include <QJsonObject>

namespace trevik::web {

ViewerPage::ViewerPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    setBackgroundColor(Qt::white);
    load(QUrl(pageUrl));
}

void ViewerPage::run(const QString& script)
{
    if (m_ready)
        runJavaScript(script);
    else
        m_waiting.append(script);
}

void ViewerPage::warmUp()
{
    m_warming = true;
    run(QStringLiteral("trevik.warmUp()"));
}

void ViewerPage::onReady()
{
    m_ready = true;
    // For measuring and for machines whose WebGL misdraws: "canvas" or "webgl".
    static const QString renderer = qEnvironmentVariable("TREVIK_VIEWER_RENDERER");
    if (renderer == "canvas" || renderer == "webgl")
        runJavaScript(QStringLiteral("RufflePlayer.config.preferredRenderer = '%1'").arg(renderer));
    for (const QString& script : std::exchange(m_waiting, {}))
        runJavaScript(script);
}

void ViewerPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                          const QString& source)
{
    static const QString prefix = QStringLiteral("trevik:");
    // The page's and the emulator's messages, for whoever looks into a movie that does not play.
    static const bool logAll = qEnvironmentVariableIsSet("TREVIK_VIEWER_LOG");
    if (logAll)
        qInfo("viewer: %s (%s:%d)", qPrintable(message), qPrintable(source), line);
    // The emulator ends a script that runs too long, says so in its log and goes on with the movie.
    if (message.contains(QLatin1String("has taken too long to execute"))) {
        Q_EMIT viewerEvent(QStringLiteral("scriptEnded"), 0, {});
        return;
    }
    if (!message.startsWith(prefix))
        return;
    const QJsonObject event = QJsonDocument::fromJson(message.mid(prefix.size()).toUtf8()).object();
    const QString kind = event.value("kind").toString();
    if (kind == "page")
        onReady();
    else if (kind == "warm")
        m_warm = true;
    Q_EMIT viewerEvent(kind, event.value("load").toInt(), event.value("detail").toString());
}

bool ViewerPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // A movie's links and getURL calls are not followed; only the viewer page itself loads.
    return isMainFrame && url == QUrl(pageUrl);
}

} // namespace trevik::web
