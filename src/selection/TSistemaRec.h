#pragma once

#include <QString>

namespace trevik {

// One row of the systems list: the system's code and the groups of information the catalogue holds for
// it on the chosen model (0: none of that kind).
struct TSistemaRec
{
    int id_sistema = -1;
    int id_caracteristica = 0;
    int id_grupo_componentes = 0;
    int id_grupo_ee = 0;
    int id_grupo_info_falhas = 0;
    int id_grupo_sintomas = 0;
    int id_grupo_terminais_sinais = 0;
    int id_grupo_verificacoes = 0;
    int codigo_grupo_parametros = 0;
    int codigo_grupo_visualgraph = 0;
    int codigo_grupo_atuadores = 0;
    int codigo_grupo_ajustes = 0;
    int codigo_grupo_falhas = 0;
    QString local_conect;

    bool operator==(const TSistemaRec&) const = default;
};

} // namespace trevik
