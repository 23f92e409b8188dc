#pragma once

#include "views/widgets/MovieView.h"

#include <QPointer>
#include <QWidget>

namespace trevik {


// One movie control lent to whichever of several picture areas is on screen: a view whose areas lie in
// tabs, of which one shows at a time, then costs one viewer page however many tabs it has.
class MovieLender : public QObject
{
    Q_OBJECT
public:
    explicit MovieLender(QObject* parent = nullptr) : QObject(parent) {}
    ~MovieLender() override;

    // The movie, made on first use, placed in area and showing path.
    MovieView* lendTo(QWidget* area, const QString& path);
    QWidget* borrower() const { return m_borrower; }
    MovieView* movie() const { return m_movie; }

private:
    QPointer<MovieView> m_movie;
    QPointer<QWidget> m_borrower;
    QString m_path;
};

// A picture area whose movie control is made, and its file loaded, only when the area is first shown:
// a tab that is never opened costs no viewer page. With a lender, the area borrows the lender's one
// control while it is on screen. What the user sees is the same as with a movie control made at once.
class LazyMovieArea : public QWidget
{
    Q_OBJECT
public:
    explicit LazyMovieArea(QWidget* parent = nullptr, MovieLender* lender = nullptr);

    // The full path of the file to show (empty: blank); loaded now when the area is on screen.
    void load(const QString& path);
    const QString& plannedFile() const { return m_path; }
    // The movie control while the area has one (after it was first shown; with a lender, while it holds
    // the lent one); nullptr otherwise.
    MovieView* movie() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MovieLender* m_lender;
    MovieView* m_movie = nullptr;
    QString m_path;
    bool m_pending = false;
};

} // namespace trevik
