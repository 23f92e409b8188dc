#pragma once

#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

namespace trevik::test {

// The main window as the screens see it: a 1024 x 768 window whose main area (1024 x 539, as on the
// program's window of that size) holds a real view host, the selection, and the option handlers the
// screens registered. Header only: its users link the widgets.
class FakeMainWindow : public MainWindowServices
{
public:
    FakeMainWindow()
    {
        window.resize(1024, 768);
        pnlMain = new QWidget(&window);
        pnlMain->setGeometry(0, 129, 1024, 539);
        host = std::make_unique<ViewHost>(pnlMain);
    }

    ViewHost& views() override { return *host; }
    const TSelecao& selecaoAtual() const override { return selecao; }
    QWidget* janela() override { return &window; }
    void alternaVisaoTotal() override { ++fullViewToggles; }
    QRect areaDetalhar(const QRect& viewGeometry) const override { return viewGeometry; }
    void ListarOpcoes() override {}
    void DesabilitaBotoesOpcoes() override {}
    void ResetBotoesOpcao() override {}
    void DestacaOpcao(const QString&) override {}
    void setOcupada(const QString&) override {}

    // Runs an option button's handler as the window would.
    void press(const QString& button) { handlers.value(button)(); }

    QWidget window;
    QWidget* pnlMain;
    std::unique_ptr<ViewHost> host;
    TSelecao selecao;
    int fullViewToggles = 0;
    QHash<QString, std::function<void()>> handlers;
};

} // namespace trevik::test
