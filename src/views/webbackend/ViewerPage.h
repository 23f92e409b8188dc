#pragma once

#include <QWebEnginePage>

namespace trevik::web {

// The viewer page: it stays on its own document and reports through "trevik:" console messages.
class ViewerPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

Q_SIGNALS:
    void viewerEvent(const QString& kind, const QString& detail);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

} // namespace trevik::web
