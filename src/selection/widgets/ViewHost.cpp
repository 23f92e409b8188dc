#include "selection/widgets/ViewHost.h"

#include "selection/widgets/ViewNames.h"

namespace trevik {
namespace {

// The view's controls that Tab reaches, in the view's own order (Qt chains only those, not the view).
QWidgetList tabStops(QWidget* view)
{
    QWidgetList stops;
    for (QWidget* w = view->nextInFocusChain(); w != view; w = w->nextInFocusChain())
        if (view->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            stops << w;
    return stops;
}

} // namespace

ViewHost::ViewHost(QWidget* pnlMain) : m_pnlMain(pnlMain) {}

QWidget* ViewHost::show(const QString& name, const Factory& factory)
{
    FechaTelas();
    QWidget* widget = create(name, factory, m_pnlMain->rect());
    m_mainView = name;
    return widget;
}

QWidget* ViewHost::layOver(const QString& name, const Factory& factory, const QRect& rect)
{
    release(name);
    return create(name, factory, rect);
}

QWidget* ViewHost::create(const QString& name, const Factory& factory, const QRect& rect)
{
    QWidget* widget = factory(m_pnlMain);
    widget->setParent(m_pnlMain);
    if (widget->objectName().isEmpty())
        widget->setObjectName(name);
    widget->setGeometry(rect);
    widget->show();
    widget->raise();
    // A new view joins the end of the window's focus chain; Tab goes in reading order instead, with an
    // overlay after the view under it.
    QWidget* before = m_tabPredecessor;
    if (QWidget* main = view(m_mainView); main && !tabStops(main).isEmpty())
        before = tabStops(main).last();
    for (QWidget* stop : tabStops(widget)) {
        if (before)
            QWidget::setTabOrder(before, stop);
        before = stop;
    }
    m_views.insert(name, widget);
    return widget;
}

QWidget* ViewHost::view(const QString& name) const
{
    return m_views.value(name).data();
}

void ViewHost::release(const QString& name)
{
    const QPointer<QWidget> widget = m_views.take(name);
    if (!widget)
        return;
    // A view may be releasing itself from its own handler: it goes once control is back in the loop.
    widget->hide();
    widget->deleteLater();
}

void ViewHost::FechaTelas()
{
    release(view_names::kDiagramDescription);
    release(view_names::kComponentDetail);
    const QStringList names = m_views.keys();
    for (const QString& name : names)
        release(name);
    m_mainView.clear();
    // The released views' windows are gone now that they are hidden. No event pump here: it painted a frame
    // with the main area empty, then the next view painted another, and each flush copies the whole window.
}

void ViewHost::VoltaPnlInfo1()
{
    release(view_names::kDiagramDescription);
}

void ViewHost::fitMainView()
{
    if (QWidget* main = view(m_mainView))
        main->setGeometry(m_pnlMain->rect());
}

} // namespace trevik
