#pragma once

#include <QString>

class QWidget;

namespace trevik {

class TSelecao;
class ViewHost;

// What the screens of the main area use of the main window. The main window implements it; the program
// hands it to each screen's option handler, so a screen never includes the window's class and the window
// never includes a screen.
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    // The main area's views: show (FechaTelas, then one view filling pnlMain), layOver (a view laid over
    // it), FechaTelas, VoltaPnlInfo1.
    virtual ViewHost& views() = 0;
    // The current selection; exists once the start-up has run.
    virtual const TSelecao& selection() const = 0;
    // The window dialogs centre on and modal screens are owned by.
    virtual QWidget* ownerWindow() = 0;
    // The title in the window's header, handed on to the diagnostic program.
    virtual QString title() const = 0;

    // The full-view toggle shared by the list, diagram-and-description, component, component detail and
    // wiring views: both menu bars take the visibility opposite to the top bar's, then the window repaints.
    virtual void toggleFullView() = 0;

    // While another program works for this one (the diagnosis): the window keeps painting, refuses clicks,
    // keys and closing, and shows notice over its main area. An empty notice gives the window back.
    virtual void setBusy(const QString& notice) = 0;
};

} // namespace trevik
