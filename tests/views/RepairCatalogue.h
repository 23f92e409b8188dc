/*
 * Supplies test data for the repair-information lists: SQL rows, a selection that points at them
 * and a function that writes them to a catalogue file. The ids in the selection and in the SQL
 * must change together, or the lists come up empty. Rows of neighbouring groups, such as 501, 52,
 * 62 and 72, are there to show up if a query forgets its filter, and NULL fields cover incomplete
 * records. P0100 stands in both fault groups 12 and 1 with different texts, so model 2 meets the
 * same code twice.
 */
#pragma once

#include "selection/TSelecao.h"
#include "support/CatalogueTestFiles.h"

#include <QString>

namespace trevik::test {

// A small catalogue for the repair-information lists. Model 1 uses system 10 with fault group 12 alone;
// model 2 uses it with the generic group 1 as well. The system's description group is 500; its symptoms,
// verifications and terminals groups are 51, 61 and 71.
inline const char* const kRepairCatalogueSql = R"SQL(
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS)
VALUES (1, 10, 12, 0), (2, 10, 12, 1), (3, 10, NULL, NULL);
INSERT INTO FALHAS VALUES (12, 7, 'P0300'), (12, 5, 'P0100'), (1, 1, 'P0100'), (1, 2, 'P0115'), (12, 9, 'P0999'),
                          (12, 8, NULL);
INSERT INTO TRADUCAO_FALHAS VALUES
    (12, 7, 1, 'Falha de combustão'), (12, 7, 3, 'Misfire detected'),
    (12, 5, 1, 'Fluxo de ar (grupo 12)'), (1, 1, 1, 'Fluxo de ar (genérico)'), (1, 2, 1, 'Temperatura'),
    (12, 9, 3, 'Only in English'), (12, 8, 1, NULL);
INSERT INTO INFO_FALHAS (ID_GRUPO_INFO, CODIGO_FALHA_SCANNER, TEXTO_FALHA, ARQUIVO_FALHA) VALUES
    (500, 7, 'Verifique as velas.¤Compare a compressão.', 'falha_p0300.swf'), (500, 5, 'Meça o sinal.', NULL),
    (501, 1, 'Outro sistema', 'x.swf'), (500, 7, 'Segunda linha', 'outra.swf');
INSERT INTO SINTOMAS VALUES (51, 'MOTOR NÃO PEGA', 'Verifique a bomba.'), (51, 'CONSUMO ELEVADO', NULL),
                            (52, 'OUTRO', 'x');
INSERT INTO VERIFICACOES VALUES
    (61, 1, 'SONDA', 'Meça a sonda.', 'v1.swf', '', ''),
    (61, 2, 'ROTAÇÃO', 'Observe o sinal.', 'v2.swf', 'video.swf', 'Texto do vídeo'),
    (61, 3, 'ROTAÇÃO', '', 'v3.swf', NULL, NULL),
    (62, 1, 'OUTRO GRUPO', 'x', '', '', '');
INSERT INTO VERIFICACOES_SINAIS VALUES (10, 2, 'terceiro', 's3.swf'), (10, 2, 'primeiro', 's1.swf'),
    (10, 2, 'segundo', 's2.swf'), (11, 1, 'de outro sistema', 'o.swf'), (61, 1, 'pelo grupo', 'g.swf');
INSERT INTO TERMINAIS_SINAIS VALUES (71, '15', 'Pós-chave', 'Tensão de bateria.', 'term_15.swf'),
    (71, '1', 'Massa', 'Menos de 0,5 Ω.', ''), (71, NULL, NULL, NULL, NULL), (72, '4', 'Outro', '', '');
)SQL";

// Only the model code follows the argument; the name, the system and the group ids stay the same.
// Passing 2 adds the generic faults, and 3 selects the model whose fault group is NULL.
inline TSelecao repairSelection(int modelo = 1)
{
    TSelecao s;
    s.Montadora = {1, QStringLiteral("FIAT")};
    s.Modelo = {modelo, QStringLiteral("PALIO")};
    s.Sistema.Codigo = 10;
    s.Sistema.Nome = QStringLiteral("INJEÇÃO");
    s.Sistema.id_grupo_info_falhas = 500;
    s.Sistema.id_grupo_sintomas = 51;
    s.Sistema.id_grupo_verificacoes = 61;
    s.Sistema.id_grupo_terminais_sinais = 71;
    return s;
}

// Call it before opening the catalogue. The SQL holds accented text, so it is converted explicitly
// from UTF-8.
inline void writeRepairCatalogue(const QString& fileName)
{
    writeCatalogue(fileName, QString::fromUtf8(kRepairCatalogueSql));
}

} // namespace trevik::test
