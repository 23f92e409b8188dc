/*
 * Takes over the chosen system from one row of the systems list by plain member assignment,
 * without checking the values.
 */
#include "selection/TSistema.h"

namespace trevik {

void TSistema::CopiaDe(const TSistemaRec& row)
{
    // The row has no name, so Nome keeps its old text; a default row gives code -1, not 0.
    Codigo = row.id_sistema;
    id_caracteristica = row.id_caracteristica;
    id_grupo_verificacoes = row.id_grupo_verificacoes;
    id_grupo_ee = row.id_grupo_ee;
    id_grupo_info_falhas = row.id_grupo_info_falhas;
    id_grupo_terminais_sinais = row.id_grupo_terminais_sinais;
    id_grupo_sintomas = row.id_grupo_sintomas;
    id_grupo_componentes = row.id_grupo_componentes;
    codigo_grupo_atuadores = row.codigo_grupo_atuadores;
    codigo_grupo_ajustes = row.codigo_grupo_ajustes;
    codigo_grupo_parametros = row.codigo_grupo_parametros;
    codigo_grupo_visualgraph = row.codigo_grupo_visualgraph;
    local_conect = row.local_conect;
    codigo_grupo_falhas = row.codigo_grupo_falhas;
}

} // namespace trevik
