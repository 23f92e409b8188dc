#pragma once

#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "ui/UserPrompts.h"

#include <QWidget>

namespace trevik::bench {

// The main window as the list options see it: a 1024 x 768 window whose main area holds the view host.
class BenchMainWindow : public MainWindowServices
{
public:
    BenchMainWindow() : pnlMain(new QWidget(&window)), host(pnlMain)
    {
        window.resize(1024, 768);
        pnlMain->setGeometry(0, 107, 1024, 541);
    }
    ViewHost& views() override { return host; }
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
    ViewHost host;
    TSelecao selecao;
};

// The wait message costs nothing here: the figures are the lists'.
class SilentPrompts : public UserPrompts
{
public:
    int MostraMensagem(const QString&, const QString&, bool, const QString&, int) override { return 0; }
    int MostraOpcoes(const QString&, const QString&, const QString&, const QString&, int) override
    {
        return 0;
    }
    int MostraAguarde(const QString&, const QString&) override { return 1; }
    int FechaAguarde() override { return 1; }
};

} // namespace trevik::bench
