#pragma once

#include <QWidget>

namespace trevik {

class MovieView;

// A picture area whose movie control is made, and its file loaded, only when the area is first shown:
// a tab that is never opened costs no viewer page. What the user sees is the same as with a movie
// control made at once.
class LazyMovieArea : public QWidget
{
    Q_OBJECT
public:
    explicit LazyMovieArea(QWidget* parent = nullptr);

    // The full path of the file to show (empty: blank); loaded now when the area is on screen.
    void load(const QString& path);
    const QString& plannedFile() const { return m_path; }
    // The movie control, once the area has been shown; nullptr before.
    MovieView* movie() const { return m_movie; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MovieView* m_movie = nullptr;
    QString m_path;
    bool m_pending = false;
};

} // namespace trevik
