#include "views/widgets/LazyMovieArea.h"

#include "views/widgets/MovieView.h"

namespace trevik {

LazyMovieArea::LazyMovieArea(QWidget* parent) : QWidget(parent) {}

void LazyMovieArea::load(const QString& path)
{
    m_path = path;
    m_pending = true;
    if (m_movie) {
        m_pending = false;
        m_movie->LoadMovie(m_path);
    }
}

void LazyMovieArea::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    if (m_movie)
        m_movie->setGeometry(rect());
}

} // namespace trevik
