#pragma once

#include "support/CatalogueTestFiles.h"

#include <QString>

namespace trevik::test {

// A small catalogue for the navigator: three released makes of company 0 (one named in lower case), one
// released make of another company, one make in development; models and systems with both flags.
inline const char* const kSelectionCatalogueSql = R"SQL(
INSERT INTO MONTADORAS VALUES (1, 'Fiat', 'S', 'N'), (2, 'Renault', 'S', 'N'), (3, 'volkswagen', 'S', 'N'),
                              (4, 'Volvo', 'S', 'N'), (5, 'Chery', 'N', 'S');
INSERT INTO assoc_empresa_montadora VALUES (0, 3), (0, 1), (0, 2), (0, 5), (1, 4);
INSERT INTO MODELOS VALUES (10, 1, 'Palio', 'S', 'N'), (11, 1, 'Uno', 'S', 'N'), (12, 1, 'Tipo', 'N', 'S'),
                           (20, 2, 'Clio', 'N', 'N'), (50, 5, 'Tiggo', 'N', 'S');
INSERT INTO SISTEMAS VALUES (100, 'Injeção MPFI{2}', 'S', 'N'), (101, 'ABS', 'S', 'N'),
                            (102, 'Airbag', 'N', 'S');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ANO_DE, ANO_ATE, ID_CARACTERISTICA,
    ID_GRUPO_COMPONENTES, ID_GRUPO_EE, ID_GRUPO_INFO_FALHAS, CODIGO_GRUPO_FALHAS, ID_GRUPO_SINTOMAS,
    ID_GRUPO_TERMINAIS_SINAIS, ID_GRUPO_VERIFICACOES, CODIGO_GRUPO_PARAMETROS, CODIGO_GRUPO_VISUALGRAPH,
    CODIGO_GRUPO_ATUADORES, CODIGO_GRUPO_AJUSTES, LOCAL_CONECT)
VALUES (10, 100, '1997', '--', 7, NULL, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 'C12'),
       (10, 101, '2005', '2010', 8, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 'C40'),
       (10, 102, '--', '--', 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '--'),
       (11, 101, NULL, '2001', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);
)SQL";

inline void writeSelectionCatalogue(const QString& fileName)
{
    writeCatalogue(fileName, QString::fromUtf8(kSelectionCatalogueSql));
}

} // namespace trevik::test
