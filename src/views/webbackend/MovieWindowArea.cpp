#include "MovieWindowArea.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

#include <utility>

namespace trevik::web {

MovieWindowArea::MovieWindowArea(QWebEngineView* view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
    , m_host(new QWindow)
    , m_container(QWidget::createWindowContainer(m_host, this))
{
    m_container->setFocusPolicy(Qt::NoFocus);
    // The view is a window to the application, but never one whose closing ends it.
    m_view->setAttribute(Qt::WA_QuitOnClose, false);
    // Nor one that takes the activation from the window it shows in.
    m_view->setAttribute(Qt::WA_ShowWithoutActivating);
    m_view->installEventFilter(this);
    qApp->installEventFilter(this);
}

MovieWindowArea::~MovieWindowArea()
{
    // The host window takes its children with it; the view outlives the area.
    if (m_view)
        hideView();
}

void MovieWindowArea::showView()
{
    m_container->setGeometry(rect());
    m_view->setGeometry(rect());
    clipSoon();
    followInput();
    if (m_view->isVisible())
        return;
    QWindow* window = m_view->windowHandle();
    if (window)
        window->setParent(m_host);
    m_view->show();
    // The first show of a window without a parent widget takes it to the desktop: it is put back.
    window = m_view->windowHandle();
    if (window->parent() != m_host) {
        window->setParent(m_host);
        window->setPosition(0, 0);
    }
}

void MovieWindowArea::followInput()
{
    setFocusProxy(m_view->focusProxy());
    // The focus is never handed to the view's window, which would take the activation from the one the area is in.
    setFocusPolicy(Qt::NoFocus);
}

void MovieWindowArea::hideView()
{
    m_view->hide();
    // Out of the host while hidden, so that whatever window the area is in can go without taking it along.
    if (QWindow* window = m_view->windowHandle())
        window->setParent(nullptr);
}

bool MovieWindowArea::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        if (m_view && isVisible())
            showView();
        break;
    case QEvent::Hide:
        if (m_view)
            hideView();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool MovieWindowArea::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        if (const auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == window())
            clipSoon();
        break;
    default:
        break;
    }
    // The quit closes every shown window without a parent widget, and a window inside another refuses to
    // close, which would call the quit off.
    if (watched == qApp && event->type() == QEvent::Quit && m_view)
        hideView();
    // The area's focus goes where the view takes its input, a widget the view makes with each page's drawing.
    if (watched == m_view && event->type() == QEvent::ChildPolished)
        followInput();
    return QWidget::eventFilter(watched, event);
}

void MovieWindowArea::clipSoon()
{
    if (std::exchange(m_clipPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_clipPending = false;
        clip();
    });
}

void MovieWindowArea::clip()
{
    // A native window shows above every widget of its main window: what the widgets laid over the area
    // cover (a label raised over the drawing, a view laid over another) is cut out of it.
    QRegion shown(rect());
    const QWidget* child = this;
    for (const QWidget* parent = parentWidget(); parent && !child->isWindow(); parent = parent->parentWidget()) {
        const QPoint origin = mapTo(parent, QPoint());
        shown &= parent->rect().translated(-origin);
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible())
                shown -= sibling->geometry().translated(-origin);
        }
        child = parent;
    }
    if (shown == QRegion(rect()))
        shown = QRegion();
    else if (shown.isEmpty())
        shown = QRect(-1, -1, 1, 1); // an empty mask is no mask: one pixel outside the window hides all of it
    m_host->setMask(shown);
}

void MovieWindowArea::paintEvent(QPaintEvent*)
{
    // On the screen the view's window shows itself; anywhere else (a grab, a render, a print) the area draws
    // the view's capture in its place.
    QBackingStore* store = backingStore();
    const QPaintDevice* target = redirected(nullptr);
    if (!m_view || (store && target == store->paintDevice()))
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_view->grab());
}

} // namespace trevik::web
