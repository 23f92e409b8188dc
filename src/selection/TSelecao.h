#pragma once

#include "selection/TModelo.h"
#include "selection/TMontadora.h"
#include "selection/TSistema.h"

namespace trevik {

// The vehicle the user has chosen; one for the whole run, read by every view and only changed by the
// navigator.
class TSelecao
{
public:
    TMontadora Montadora;
    TModelo Modelo;
    TSistema Sistema;
    // Counts the choices of a system, the same one again included: what was gathered for one choice (the
    // job report's marks) knows when it is over.
    unsigned systemChoice = 0;

    void Clear()
    {
        Montadora.Clear();
        Modelo.Clear();
        Sistema.Clear();
    }
    bool IsSistema() const { return Sistema.Codigo != 0; }
};

} // namespace trevik
