#pragma once

#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

namespace trevik::bench {

// The main window as the views see it, with the handlers they register: a 1024 x 768 window whose main
// area is 1024 x 539, as on the program's window of that size.
class BenchMainWindow : public MainWindowServices
{
public:
    BenchMainWindow()
    {
        window.resize(1024, 768);
        pnlMain = new QWidget(&window);
        pnlMain->setGeometry(0, 129, 1024, 539);
        host = std::make_unique<ViewHost>(pnlMain);
    }
    ViewHost& views() override { return *host; }
    const TSelecao& selecaoAtual() const override { return selecao; }
    QWidget* janela() override { return &window; }
    void alternaVisaoTotal() override {}
    QRect areaDetalhar(const QRect& viewGeometry) const override { return viewGeometry; }
    void ListarOpcoes() override {}
    void DesabilitaBotoesOpcoes() override {}
    void ResetBotoesOpcao() override {}
    void DestacaOpcao(const QString&) override {}
    void setOcupada(const QString&) override {}

    QWidget window;
    QWidget* pnlMain;
    std::unique_ptr<ViewHost> host;
    TSelecao selecao;
    QHash<QString, std::function<void()>> handlers;
};

} // namespace trevik::bench
