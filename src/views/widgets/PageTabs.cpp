/*
 * A tab widget whose tab captions follow the window titles of its pages. addPage() puts an event
 * filter on the page, so a later setWindowTitle() on it also renames its tab. Pages are addressed
 * by widget, and the index is looked up on each call.
 */
#include "views/widgets/PageTabs.h"

#include <QEvent>
#include <QTabBar>

namespace trevik {

PageTabs::PageTabs(QWidget* parent) : QTabWidget(parent)
{
    setDocumentMode(true);
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: 50px; padding: 0 14px; }"));
}

void PageTabs::addPage(QWidget* page, const QString& caption)
{
    addTab(page, QString());
    page->installEventFilter(this);
    page->setWindowTitle(caption);
    // In tab text a single "&" marks a shortcut, so "A & B" is set as "A && B" and reads as "A &
    // B".
    setTabText(indexOf(page), QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void PageTabs::setPageVisible(QWidget* page, bool visible)
{
    setTabVisible(indexOf(page), visible);
}

bool PageTabs::pageVisible(QWidget* page) const
{
    return isTabVisible(indexOf(page));
}

// When every tab is hidden, or there are none, the current tab is left alone and false is
// returned.
bool PageTabs::showFirstVisible()
{
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i)) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

bool PageTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        auto* page = static_cast<QWidget*>(watched);
        // The index is -1 for a page that is no longer a tab, since the filter stays installed on
        // it.
        const int index = indexOf(page);
        // Captions may be catalogue texts: an "&" is shown, not taken as a shortcut mark.
        if (index >= 0)
            setTabText(index, page->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    // The event is passed on, so the page still handles its own title change.
    return QTabWidget::eventFilter(watched, event);
}

} // namespace trevik
