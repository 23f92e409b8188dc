/*
 * Plays Flash movies in a web view that holds nothing but the emulator, and times each one up to
 * its first frame. The page, the emulator and the movies all come through a scheme handler
 * installed on a private profile. C++ starts a movie by running the page's play() function, and
 * the page answers by changing its document title, which is copied into m_title. Because of that,
 * open() has to succeed before play() is called, and the event loop must run while either of them
 * waits.
 */
#include "BarePage.h"

#include "BenchSupport.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace trevik::bench {

namespace {
const QByteArray kScheme = QByteArrayLiteral("trevik"); // registered by the viewer module
const QString kPageUrl = QStringLiteral("trevik://bare/page.html");

// Nothing but the emulator. fetch() does not reach custom schemes in this engine, so the emulator's own
// requests go through XMLHttpRequest, as on the viewer's page; the first frame is counted as there.
const char* kPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<style>html, body { margin: 0; width: 100%; height: 100%; overflow: hidden; background: #fff; }
ruffle-player { width: 100%; height: 100%; display: block; }</style>
<script>
"use strict";
window.fetch = (input) => new Promise((resolve, reject) => {
  const xhr = new XMLHttpRequest();
  xhr.open("GET", new URL(String(input && input.url ? input.url : input), document.baseURI).href);
  xhr.responseType = "arraybuffer";
  xhr.onload = () => resolve(new Response(xhr.response, { status: 200,
    headers: { "Content-Type": xhr.getResponseHeader("Content-Type") || "application/octet-stream" } }));
  xhr.onerror = () => reject(new TypeError("request failed"));
  xhr.send();
});
window.RufflePlayer = { config: { polyfills: false, autoplay: "on", unmuteOverlay: "hidden", splashScreen: false,
  letterbox: "off", scale: "showAll", quality: "high", allowNetworking: "none", preferredRenderer: "webgl",
  backgroundColor: null, logLevel: "error" } };
let player = null, loadId = 0, startedAt = 0;
function play(id, url) {
  if (!player) {
    player = window.RufflePlayer.newest().createPlayer();
    player.addEventListener("loadedmetadata", () => {
      const id = loadId;
      requestAnimationFrame(() => requestAnimationFrame(() => {
        if (id === loadId) document.title = "shown " + id + " " + Math.round(performance.now() - startedAt);
      }));
    });
    document.body.appendChild(player);
  }
  loadId = id;
  startedAt = performance.now();
  player.load({ url: url }).catch((e) => { document.title = "failed " + id; });
}
</script>
<script src="ruffle/ruffle.js"></script>
</head><body></body></html>
)html";

// Answers the page's requests: the page itself from memory, /ruffle/ from the emulator folder and
// /movie/ from the media folder.
class BareFiles : public QWebEngineUrlSchemeHandler
{
public:
    BareFiles(const QString& ruffleFolder, const QString& mediaFolder, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), m_ruffle(ruffleFolder), m_media(mediaFolder)
    {
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QString path = job->requestUrl().path();
        // Only the last part of the path is kept, so /movie/a/b.swf opens b.swf directly in the
        // media folder and subfolders are not served.
        const QString name = path.section('/', -1);
        if (path == "/page.html") {
            // The reply is read after this function returns, so the buffer belongs to the job and
            // lives as long as it does.
            auto* page = new QBuffer(job);
            page->setData(kPage);
            page->open(QIODevice::ReadOnly);
            job->reply("text/html", page);
            return;
        }
        const QString folder = path.startsWith("/ruffle/")  ? m_ruffle
                               : path.startsWith("/movie/") ? m_media
                                                            : "";
        const QString file = QDir(folder).filePath(name);
        // Also owned by the job, whether the request succeeds or fails. The name is checked before
        // the file is opened; a path ending in a slash has an empty name and is refused.
        auto* device = new QFile(file, job);
        if (folder.isEmpty() || name.isEmpty() || name.startsWith('.') ||
            !device->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The page's fetch() replacement copies this type into its Response, and browsers compile
        // WebAssembly from a stream only when it is application/wasm.
        job->reply(name.endsWith(".js")     ? "text/javascript"
                   : name.endsWith(".wasm") ? "application/wasm"
                                            : "application/octet-stream",
                   device);
    }

private:
    QString m_ruffle, m_media;
};
} // namespace

BarePage::BarePage(const QString& ruffleFolder, const QString& mediaFolder, QWidget* parent) : QObject(parent)
{
    m_profile = new QWebEngineProfile(this); // off the record, as the viewer's
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setSpellCheckEnabled(false);
    // The profile does not take ownership of a handler, so BarePage is made its parent. It has to
    // be installed before open() loads the first address.
    m_profile->installUrlSchemeHandler(kScheme, new BareFiles(ruffleFolder, mediaFolder, this));
    QWebEngineSettings* settings = m_profile->settings();
    // The first entry is written as std::pair to give the list its element type; the others follow
    // it. WebGL stays on because the page asks for the webgl renderer, and playback needs no user
    // gesture because no one clicks in a bench.
    for (const auto& [attribute, on] : {std::pair{QWebEngineSettings::JavascriptCanOpenWindows, false},
                                        {QWebEngineSettings::JavascriptCanAccessClipboard, false},
                                        {QWebEngineSettings::LocalContentCanAccessRemoteUrls, false},
                                        {QWebEngineSettings::LocalContentCanAccessFileUrls, false},
                                        {QWebEngineSettings::PluginsEnabled, false},
                                        {QWebEngineSettings::ErrorPageEnabled, false},
                                        {QWebEngineSettings::ShowScrollBars, false},
                                        {QWebEngineSettings::PlaybackRequiresUserGesture, false},
                                        {QWebEngineSettings::WebGLEnabled, true},
                                        {QWebEngineSettings::PdfViewerEnabled, false},
                                        {QWebEngineSettings::NavigateOnDropEnabled, false}})
        settings->setAttribute(attribute, on);
    // The view belongs to the parent widget and the page to the view, so deleting the view also
    // deletes the page.
    m_view = new QWebEngineView(parent);
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    connect(m_view, &QWebEngineView::titleChanged, this, [this](const QString& title) { m_title = title; });
}

// The profile is a child of this object and is destroyed only after this body has run, while Qt
// requires a profile to outlive its pages. The view therefore has to go here.
BarePage::~BarePage()
{
    delete m_view; // the page before its profile
}

// The emulator script is an ordinary blocking script, so it has been fetched and run by the time
// loading finishes. On a timeout ok is still false.
bool BarePage::open(int timeoutMs)
{
    bool loaded = false, ok = false;
    auto connection = connect(m_view, &QWebEngineView::loadFinished, this, [&](bool done) {
        loaded = true;
        ok = done;
    });
    m_view->load(QUrl(kPageUrl));
    waitUntil([&] { return loaded; }, timeoutMs);
    // The lambda writes to local variables, so a load that finishes after the timeout must no
    // longer reach it.
    disconnect(connection);
    return ok;
}

double BarePage::play(const QString& movieName, double* inPageMs)
{
    // A new number for each movie keeps a late title of an earlier one from counting. The space
    // after the number matters too: without it "shown 1" would also match "shown 12 340".
    const int id = ++m_loadId;
    const QString shown = QStringLiteral("shown %1 ").arg(id), failed = QStringLiteral("failed %1").arg(id);
    QElapsedTimer clock;
    clock.start();
    // Returns at once, without waiting for the script; the outcome arrives only through the title.
    m_view->page()->runJavaScript(QStringLiteral("play(%1, 'movie/%2')").arg(id).arg(movieName));
    const bool done = waitUntil([&] { return m_title.startsWith(shown) || m_title == failed; }, 60000);
    // Includes the delay until waitUntil next checks the title, which the page's own figure does
    // not.
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!done || !m_title.startsWith(shown))
        return -1;
    // For the title "shown 4 812" the third part gives 812. After a failure *inPageMs is left
    // untouched.
    if (inPageMs)
        *inPageMs = m_title.section(' ', 2, 2).toDouble();
    return ms;
}

} // namespace trevik::bench
