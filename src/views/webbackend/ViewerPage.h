#pragma once

#include <QStringList>
#include <QWebEnginePage>

namespace trevik::web {

// The viewer page: it stays on its own document and reports through "trevik:" console messages.
// Scripts run before its document is ready wait for it.
class ViewerPage : public QWebEnginePage
{
    Q_OBJECT
public:
    ViewerPage(QWebEngineProfile* profile, QObject* parent);

    void run(const QString& script);
    // Compiles the emulator with an empty movie, so that the first real one need not wait for it.
    void warmUp();
    // The emulator was compiled by a warm-up.
    bool warm() const { return m_warm; }
    // A warm-up was asked for and has not ended: the page must not be frozen meanwhile.
    bool warming() const { return m_warming && !m_warm; }

Q_SIGNALS:
    // load: the number the host gave the load the event is about (0 for the page's own events).
    void viewerEvent(const QString& kind, int load, const QString& detail);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void onReady();

    QStringList m_waiting;
    bool m_ready = false;
    bool m_warm = false;
    bool m_warming = false;
};

} // namespace trevik::web
