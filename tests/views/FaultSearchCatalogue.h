#pragma once

#include "support/CatalogueTestFiles.h"

#include <QString>

namespace trevik::test {

// A small catalogue for the fault search. Released: FIAT (company 0) with PALIO (fault group 12 and the
// generic group 1) and VOLVO (another company's make) with XC (group 12). In development: TIPO of FIAT
// (group 13) and CHERY (in development, company 0) with TIGGO (group 12). All with system 100.
inline const char* const kFaultSearchCatalogueSql = R"SQL(
INSERT INTO MONTADORAS VALUES (1, 'Fiat', 'S', 'S'), (4, 'Volvo', 'S', 'N'), (5, 'Chery', 'N', 'S');
INSERT INTO assoc_empresa_montadora VALUES (0, 1), (0, 5), (1, 4);
INSERT INTO MODELOS VALUES (10, 1, 'Palio', 'S', 'N'), (12, 1, 'Tipo', 'N', 'S'), (40, 4, 'XC', 'S', 'N'),
                           (50, 5, 'Tiggo', 'N', 'S');
INSERT INTO SISTEMAS VALUES (100, 'Injeção', 'S', 'S');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ANO_DE, ANO_ATE, ID_GRUPO_INFO_FALHAS,
    CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS)
VALUES (10, 100, '1997', '--', 500, 12, 1), (12, 100, '2001', '--', 500, 13, 0), (40, 100, '2001', '--', 500, 12, 0),
       (50, 100, '2010', '--', 500, 12, 0);
INSERT INTO FALHAS VALUES (12, 7, 'P0171'), (12, 8, 'P0300'), (1, 1, 'P0100'), (13, 3, 'P0172');
INSERT INTO TRADUCAO_FALHAS VALUES
    (12, 7, 1, 'Mistura pobre'), (12, 7, 3, 'System too lean'), (12, 8, 1, 'Falha de combustão'),
    (1, 1, 1, 'Fluxo de ar'), (13, 3, 1, 'Mistura rica');
)SQL";

inline void writeFaultSearchCatalogue(const QString& fileName)
{
    writeCatalogue(fileName, QString::fromUtf8(kFaultSearchCatalogueSql));
}

} // namespace trevik::test
