#pragma once

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

namespace trevik {

// The views of the main window's main area. At most one view fills pnlMain; the diagram-and-description
// and component detail views may lie over it. Views are created on first use, owned by the main window,
// and released by FechaTelas.
//
// A view plugs in by a name (its class name, listed in ViewNames.h) and a factory:
//     auto* list = host.show(view_names::kList, [](QWidget* parent) { return new TfrmListas(parent); });
class ViewHost
{
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    explicit ViewHost(QWidget* pnlMain);

    // The control the views follow when Tab moves through the window (the last of the navigator).
    void setTabPredecessor(QWidget* control) { m_tabPredecessor = control; }

    // FechaTelas, then the view of that name filling pnlMain (created by create(pnlMain) when absent), shown.
    QWidget* show(const QString& name, const Factory& create);
    // A view laid over the main area at rect (in pnlMain's coordinates), leaving the view under it open.
    QWidget* layOver(const QString& name, const Factory& create, const QRect& rect);
    // The open view of that name, or nullptr.
    QWidget* view(const QString& name) const;
    // Releases every open view, the overlays first: each is hidden at once and deleted once control is
    // back in the event loop, so the next view is painted in the same frame as their going.
    void FechaTelas();
    // Releases the diagram-and-description view only.
    void VoltaPnlInfo1();

    // Keeps the open views filling pnlMain (the window calls it when pnlMain changes size).
    void fitMainView();

private:
    QWidget* create(const QString& name, const Factory& factory, const QRect& rect);
    void release(const QString& name);

    QWidget* m_pnlMain;
    QWidget* m_tabPredecessor = nullptr;
    QHash<QString, QPointer<QWidget>> m_views;
    QString m_mainView;
};

} // namespace trevik
