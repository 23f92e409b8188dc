/*
 * Collects what the area is asked to show and passes it to a rendering surface in one batch per
 * event-loop turn. Public calls record the file, a variable or an operation and end in schedule(),
 * which arranges a single flush(); that sends a pending load first and the queued operations after
 * it. The surface comes from attachSurface(), run at once when the module was already tried and
 * otherwise on the loader's finished signal; until then requests wait. Results return through the
 * surface's callbacks, which lead to finishLoad() and setZoomed().
 */
#include "views/widgets/MovieView.h"

#include "app/ProgramPaths.h"
#include "ui/TranslationTable.h"
#include "views/MediaPaths.h"
#include "views/widgets/MovieBackendLoader.h"

#include <QLabel>
#include <QTimer>

namespace trevik {

namespace {
QString g_mediaFolder;
} // namespace

MovieView::MovieView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // A screen asking for a movie area is the first need of the viewer: its engine starts now.
    MovieBackendLoader& loader = MovieBackendLoader::instance();
    // The loader emits finished() once, so a view made after the attempt would wait for ever on
    // the signal and attaches here instead.
    if (loader.attempted()) {
        attachSurface();
    } else {
        connect(&loader, &MovieBackendLoader::finished, this, &MovieView::attachSurface);
        loader.loadSoon();
    }
}

MovieView::~MovieView()
{
    // A surface handed back lets the next picture area start on a warm page.
    if (MovieBackend* backend = MovieBackendLoader::instance().backend(); backend && m_surface)
        backend->releaseSurface(m_surface.release());
}

void MovieView::setMediaFolder(const QString& folder)
{
    g_mediaFolder = folder;
}

QString MovieView::mediaFolder()
{
    return g_mediaFolder.isEmpty() ? programPaths().mediaFolder() : g_mediaFolder;
}

void MovieView::attachSurface()
{
    // After the first call either the surface or the notice exists, so a repeated call changes
    // nothing.
    if (m_surface || m_notice)
        return;
    MovieBackend* backend = MovieBackendLoader::instance().backend();
    if (!backend) {
        m_notice = new QLabel(this);
        m_notice->setObjectName(QStringLiteral("lblViewerUnavailable"));
        static TranslationTable texts{QStringLiteral("MovieView")};
        texts.apply(m_notice);
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setStyleSheet("color: #888; font-size: 11px;");
        m_notice->setGeometry(rect());
        m_notice->show();
        m_operations.clear();
        // Reported in a later turn, outside the loader's finished signal. The exchange clears the
        // flag, so a flush() still due finds no load and loadFinished goes out once.
        if (std::exchange(m_loadPending, false))
            QTimer::singleShot(0, this, [this] { finishLoad(false); });
        return;
    }
    MovieSurfaceEvents events;
    events.shown = [this] { finishLoad(true); };
    events.readyForKeys = [this] { Q_EMIT readyForKeys(); };
    events.drawn = [this] { Q_EMIT stepDrawn(); };
    events.zoomed = [this](bool zoomed) { setZoomed(zoomed); };
    events.failed = [this] {
        m_file.clear();
        setZoomed(false);
        // A page lost after its movie was shown leaves the area blank; that load was reported already.
        if (!m_loadReported)
            finishLoad(false);
    };
    m_surface.reset(backend->createSurface(this, std::move(events)));
    m_surface->setFullScreenAllowed(m_fullScreenAllowed);
    m_surface->widget()->setGeometry(rect());
    m_surface->widget()->show();
    // A flush() that ran before the surface existed left its requests queued and cleared
    // m_flushScheduled; nothing else would send them.
    if (m_loadPending || !m_operations.empty())
        flush();
}

void MovieView::LoadMovie(const QString& path)
{
    Q_EMIT loadRequested(path);
    const std::optional<QString> file = resolveMediaFile(mediaFolder(), path);
    m_type = file ? sniffMediaFile(*file) : MediaSniff{};
    // A file of unknown type leaves m_file empty; flush() still passes that to the surface, then
    // reports the load as not shown.
    m_file = m_type.type == MediaType::Unknown ? QString() : *file;
    m_variables.clear();
    // Operations meant for the former movie are dropped: load A, Zoom(80), load B within one turn
    // shows B unzoomed.
    m_operations.clear();
    m_loadPending = true;
    // A new load starts on the whole page; the page confirms it when it was zoomed.
    setZoomed(false);
    schedule({});
}

void MovieView::SetVariable(const QString& name, const QString& text)
{
    Q_EMIT variableRequested(name, text);
    // A known name keeps its place and takes the new text: x=1, y=2, x=3 leaves x=3, y=2.
    auto same = std::find_if(m_variables.begin(), m_variables.end(), [&](const auto& v) { return v.first == name; });
    if (same != m_variables.end())
        same->second = text;
    else
        m_variables.append({name, text});
    if (m_type.type == MediaType::Flash && !m_file.isEmpty()) {
        m_loadPending = true;
        schedule({});
    }
}

void MovieView::Zoom(int factor)
{
    Q_EMIT zoomRequested(factor);
    if (factor > 0)
        schedule([factor](MovieSurface& surface) { surface.zoom(factor); });
}

void MovieView::SendKey(int virtualKey)
{
    Q_EMIT keyRequested(virtualKey);
    schedule([virtualKey](MovieSurface& surface) { surface.sendKey(virtualKey); });
}

void MovieView::Pan(int dx, int dy)
{
    Q_EMIT panRequested(dx, dy);
    schedule([dx, dy](MovieSurface& surface) { surface.pan(dx, dy); });
}

void MovieView::ShowWholePage()
{
    Q_EMIT wholePageRequested();
    // Only a new load undoes what the movie's own script did with its zoom keys.
    if (!m_file.isEmpty()) {
        // Queued zooms and keys would act on the fresh page. m_variables is kept, so the reload
        // carries the same texts.
        m_operations.clear();
        m_loadPending = true;
        setZoomed(false);
        schedule({});
    }
}

void MovieView::setZoomed(bool zoomed)
{
    if (std::exchange(m_zoomed, zoomed) != zoomed)
        Q_EMIT zoomedChanged(zoomed);
}

void MovieView::setFullScreenAllowed(bool allowed)
{
    m_fullScreenAllowed = allowed;
    if (m_surface)
        m_surface->setFullScreenAllowed(allowed);
}

void MovieView::schedule(std::function<void(MovieSurface&)> operation)
{
    if (operation)
        m_operations.push_back(std::move(operation));
    // LoadMovie, SetVariable and Zoom called in one handler share this one timer, so they cost one
    // load, with the variable in it, followed by the zoom.
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QTimer::singleShot(0, this, &MovieView::flush);
}

void MovieView::flush()
{
    m_flushScheduled = false;
    if (!m_surface) {
        // Without the module a load ends blank at once; before it, everything waits for it.
        if (m_notice) {
            m_operations.clear();
            if (std::exchange(m_loadPending, false))
                finishLoad(false);
        }
        return;
    }
    if (m_loadPending) {
        m_loadPending = false;
        // Reset before load(), so that a report made from inside that call is not overwritten.
        m_loadReported = false;
        m_surface->load(m_file, m_type, m_variables);
        if (m_file.isEmpty())
            finishLoad(false);
    }
    // The member is emptied before the loop, so an operation that queues another does not alter
    // the list being walked.
    for (auto& operation : std::exchange(m_operations, {}))
        operation(*m_surface);
}

void MovieView::finishLoad(bool shown)
{
    m_loadReported = true;
    Q_EMIT loadFinished(shown);
}

void MovieView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_surface)
        m_surface->widget()->setGeometry(rect());
    if (m_notice)
        m_notice->setGeometry(rect());
}

} // namespace trevik
