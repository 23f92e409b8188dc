#pragma once

#include "selection/TSistemaRec.h"

#include <QString>

namespace trevik {

// The chosen system with the group identifiers copied from its list row; code 0 while none is chosen.
struct TSistema
{
    int Codigo = 0;
    QString Nome;
    int id_caracteristica = 0;
    int id_grupo_verificacoes = 0;
    int id_grupo_ee = 0;
    int id_grupo_info_falhas = 0;
    int id_grupo_terminais_sinais = 0;
    int id_grupo_sintomas = 0;
    int id_grupo_componentes = 0;
    int codigo_grupo_atuadores = 0;
    int codigo_grupo_ajustes = 0;
    int codigo_grupo_parametros = 0;
    int codigo_grupo_visualgraph = 0;
    QString local_conect;
    int codigo_grupo_falhas = 0;

    // The groups stay: only a new choice replaces them.
    void Clear()
    {
        Codigo = 0;
        Nome.clear();
    }

    // Takes the code, the twelve groups and the connector location of a list row.
    void CopiaDe(const TSistemaRec& row);
};

} // namespace trevik
