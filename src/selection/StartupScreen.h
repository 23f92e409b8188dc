#pragma once

#include <QString>

namespace trevik {

// What the start-up asks of the main window, in the order it asks.
class StartupScreen
{
public:
    virtual ~StartupScreen() = default;

    // Creates the empty current selection (and the navigator over it).
    virtual void criaSelecao() = 0;
    // No list on display; the homologation check box shown unticked with its label.
    virtual void mostraHomologacao() = 0;
    virtual void setTitulo(const QString& text) = 0;
    virtual void setEquipamento(const QString& text) = 0;
    virtual void setVersao(const QString& text) = 0;
    // Lays the window out for its size, which also puts the focus on the makes button.
    virtual void ajustaLayout() = 0;
};

} // namespace trevik
