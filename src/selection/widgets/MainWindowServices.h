#pragma once

#include <QRect>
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

    // The main area's views: mostra (FechaTelas, then one view filling pnlMain), sobrepoe (a view laid over
    // it), FechaTelas, VoltaPnlInfo1.
    virtual ViewHost& views() = 0;
    // The current selection; exists once the start-up has run.
    virtual const TSelecao& selecaoAtual() const = 0;
    // The window dialogs centre on and modal screens are owned by.
    virtual QWidget* janela() = 0;

    // The full-view toggle shared by the list, diagram-and-description, component, component detail and
    // wiring views: both menu bars take the visibility opposite to the top bar's, then the window repaints.
    virtual void alternaVisaoTotal() = 0;
    // Where Detalhar lays a detail view: exactly over the view whose geometry (in the main area) is given.
    virtual QRect areaDetalhar(const QRect& viewGeometry) const = 0;

    virtual void ListarOpcoes() = 0;
    virtual void DesabilitaBotoesOpcoes() = 0;
    virtual void ResetBotoesOpcao() = 0;
    // ResetBotoesOpcao, then the button highlighted (never the connectors button).
    virtual void DestacaOpcao(const QString& button) = 0;

    // While another program works for this one (the diagnosis): the window keeps painting, refuses clicks,
    // keys and closing, and shows aviso over its main area. An empty aviso gives the window back.
    virtual void setOcupada(const QString& aviso) = 0;
};

} // namespace trevik
