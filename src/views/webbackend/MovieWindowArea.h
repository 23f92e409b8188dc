#pragma once

#include <QPointer>
#include <QWidget>

class QWebEngineView;
class QWindow;

namespace trevik::web {

// A picture area whose web view draws in a native window of its own, the child of a plain window that a
// container keeps in the area. A web view among the main window's widgets would have the whole window
// composed through OpenGL on every flush; this way only the view's own window is. Grabs, renders and prints
// of the area draw the view's own capture, since they do not see what another window shows.
class MovieWindowArea : public QWidget
{
public:
    MovieWindowArea(QWebEngineView* view, QWidget* parent);
    ~MovieWindowArea() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showView();
    void hideView();
    void followInput();
    void clipSoon();
    void clip();

    QPointer<QWebEngineView> m_view;
    QWindow* m_host;
    QWidget* m_container;
    bool m_clipPending = false;
};

} // namespace trevik::web
