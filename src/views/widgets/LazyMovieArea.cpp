#include "views/widgets/LazyMovieArea.h"

#include "views/widgets/MovieView.h"

namespace trevik {

MovieLender::~MovieLender()
{
    delete m_movie;
}

MovieView* MovieLender::lendTo(QWidget* area, const QString& path)
{
    // Made inside its first area: a movie control made as a window of its own would move its viewer page
    // between windows when it is placed.
    if (!m_movie)
        m_movie = new MovieView(area);
    if (m_borrower != area) {
        m_borrower = area;
        m_movie->setParent(area);
        m_movie->setObjectName(area->objectName() + QStringLiteral("Movie"));
    }
    m_movie->setGeometry(area->rect());
    m_movie->show();
    // Two tabs showing one picture (the same adapter twice) load it once.
    if (path != m_path) {
        m_path = path;
        m_movie->LoadMovie(path);
    }
    return m_movie;
}

LazyMovieArea::LazyMovieArea(QWidget* parent, MovieLender* lender) : QWidget(parent), m_lender(lender) {}

MovieView* LazyMovieArea::movie() const
{
    if (m_lender)
        return m_lender->borrower() == this ? m_lender->movie() : nullptr;
    return m_movie;
}

void LazyMovieArea::load(const QString& path)
{
    m_path = path;
    m_pending = true;
    if (m_lender && m_lender->borrower() == this && isVisible()) {
        m_pending = false;
        m_lender->lendTo(this, m_path);
    } else if (m_movie) {
        m_pending = false;
        m_movie->LoadMovie(m_path);
    }
}

void LazyMovieArea::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_lender) {
        m_pending = false;
        m_lender->lendTo(this, m_path);
        return;
    }
    if (!m_movie) {
        m_movie = new MovieView(this);
        m_movie->setObjectName(objectName() + QStringLiteral("Movie"));
        m_movie->setGeometry(rect());
        m_movie->show();
    }
    if (std::exchange(m_pending, false))
        m_movie->LoadMovie(m_path);
}

void LazyMovieArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (MovieView* own = movie())
        own->setGeometry(rect());
}

} // namespace trevik
