#include "BenchViews.h"

namespace trevik::bench {
namespace {

Query adapterById(const char* outerColumn)
{
    return {QStringLiteral("SELECT * FROM ADAPTADORES WHERE CODIGO_ADAPTADOR = ?"),
            [outerColumn](const RowValue& outer) { return QVariantList{outer(outerColumn)}; },
            {{"NOME_ADAPTADOR", true}, {"ARQUIVO_ADAPTADOR", true}},
            {}};
}

Query programmingCommand()
{
    return {QStringLiteral("SELECT * FROM PROGRAMACAO_MULTIADAPTADOR WHERE PROGRAMACAO = ?"),
            [](const RowValue& outer) { return QVariantList{outer("PROGRAMACAO")}; },
            {{"COMANDO", true}, {"ADAPTADOR", false}},
            {adapterById("ADAPTADOR")}};
}

Query parameters(const char* table, const char* groupColumn, qint64 group, std::vector<Column> extra)
{
    std::vector<Column> columns = {{"TITULO_PARAMETRO", true}, {"TITULO_UNIDADE", true}};
    columns.insert(columns.end(), extra.begin(), extra.end());
    return {
        QStringLiteral(
            "SELECT * FROM %1 p"
            " LEFT JOIN TRADUCAO_PARAMETRO t ON t.CODIGO_PARAMETRO = p.CODIGO_PARAMETRO AND t.CODIGO_IDIOMA "
            "= 1"
            " LEFT JOIN UNIDADE_DOS_PARAMETROS u ON u.CODIGO_PARAMETRO = p.CODIGO_PARAMETRO"
            " LEFT JOIN TRADUCAO_UNIDADES n ON n.CODIGO_UNIDADE = u.CODIGO_UNIDADE AND n.CODIGO_IDIOMA = 1"
            " WHERE p.%2 = ? ORDER BY t.TITULO_PARAMETRO COLLATE NAME_ORDER")
            .arg(QString::fromLatin1(table), QString::fromLatin1(groupColumn)),
        [group](const RowValue&) { return QVariantList{group}; },
        columns,
        {}};
}

} // namespace

std::vector<View> programViews(const Selection& s)
{
    const auto values = [](QVariantList list) { return [list](const RowValue&) { return list; }; };
    const qint64 g = s.group;
    std::vector<View> views;
    views.push_back(
        {QStringLiteral("makes"),
         {{QStringLiteral("SELECT * FROM MONTADORAS WHERE LIBERADO = 'S' AND CODIGO_MONTADORA IN "
                          "(SELECT id_montadora FROM assoc_empresa_montadora WHERE id_empresa = ?) "
                          "ORDER BY NOME_MONTADORA COLLATE NAME_ORDER"),
           values({0}),
           {{"NOME_MONTADORA", true}, {"CODIGO_MONTADORA", false}},
           {}}}});
    views.push_back(
        {QStringLiteral("models"),
         {{QStringLiteral(
               "SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ? AND LIBERADO = 'S' "
               "ORDER BY NOME_MODELO COLLATE NAME_ORDER"),
           values({s.make}),
           {{"NOME_MODELO", true}, {"CODIGO_MODELO", false}},
           {}}}});
    views.push_back(
        {QStringLiteral("systems"),
         {{QStringLiteral(
               "SELECT A.CODIGO_MODELO, A.CODIGO_SISTEMA, A.ANO_DE, A.ANO_ATE, A.ID_CARACTERISTICA,\n"
               "A.ID_GRUPO_COMPONENTES, A.ID_GRUPO_EE, A.ID_GRUPO_INFO_FALHAS, A.CODIGO_GRUPO_FALHAS,\n"
               "A.ID_GRUPO_SINTOMAS, A.ID_GRUPO_TERMINAIS_SINAIS, A.CODIGO_GRUPO_PARAMETROS,\n"
               "A.CODIGO_GRUPO_VISUALGRAPH, A.CODIGO_GRUPO_ATUADORES, A.CODIGO_GRUPO_AJUSTES,\n"
               "A.ID_GRUPO_VERIFICACOES, A.LOCAL_CONECT, A.CODIGO_MODELO_DEZO,\n"
               "S.NOME_SISTEMA, S.LIBERADO, S.SIS_EM_DESENV\n"
               "FROM SISTEMAS S JOIN ASSOCIACAO_MODELO_GRUPOS A ON S.CODIGO_SISTEMA = A.CODIGO_SISTEMA\n"
               "WHERE A.CODIGO_MODELO = ?\n"
               "AND S.LIBERADO = 'S'\n"
               "ORDER BY S.NOME_SISTEMA COLLATE NAME_ORDER, A.ANO_DE"),
           values({s.model}),
           {{"NOME_SISTEMA", true},
            {"ANO_DE", true},
            {"ANO_ATE", true},
            {"CODIGO_SISTEMA", false},
            {"ID_CARACTERISTICA", false},
            {"ID_GRUPO_COMPONENTES", false},
            {"ID_GRUPO_EE", false},
            {"ID_GRUPO_INFO_FALHAS", false},
            {"ID_GRUPO_SINTOMAS", false},
            {"ID_GRUPO_TERMINAIS_SINAIS", false},
            {"ID_GRUPO_VERIFICACOES", false},
            {"CODIGO_GRUPO_PARAMETROS", false},
            {"CODIGO_GRUPO_VISUALGRAPH", false},
            {"CODIGO_GRUPO_ATUADORES", false},
            {"CODIGO_GRUPO_AJUSTES", false},
            {"CODIGO_GRUPO_FALHAS", false},
            {"LOCAL_CONECT", true}},
           {}}}});
    views.push_back(
        {QStringLiteral("faults (2000, with descriptions)"),
         {{QStringLiteral(
               "SELECT * FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_SISTEMA = ? AND CODIGO_MODELO = ?"),
           values({s.system, s.model}),
           {{"CODIGO_GRUPO_FALHAS", false}, {"USA_FALHAS_GENERICAS", false}},
           {}},
          {QStringLiteral(
               "SELECT F.CODIGO_GRUPO_FALHAS AS grupo, F.CODIGO_FALHA_SCANNER AS scanner,"
               " F.CODIGO_FALHA_PC AS pc, T.CODIGO_IDIOMA, T.TITULO_FALHA AS titulo"
               " FROM FALHAS F JOIN TRADUCAO_FALHAS T ON T.CODIGO_FALHA_SCANNER = F.CODIGO_FALHA_SCANNER"
               " AND T.CODIGO_GRUPO_FALHAS = F.CODIGO_GRUPO_FALHAS"
               " WHERE (F.CODIGO_GRUPO_FALHAS = ? OR F.CODIGO_GRUPO_FALHAS = ?) AND T.CODIGO_IDIOMA = ?"
               " ORDER BY F.CODIGO_GRUPO_FALHAS, F.CODIGO_FALHA_PC"),
           values({g, s.genericGroup, 1}),
           {{"scanner", false}, {"pc", true}, {"titulo", true}},
           {{QStringLiteral("SELECT * FROM INFO_FALHAS WHERE ID_GRUPO_INFO = ? AND CODIGO_FALHA_SCANNER = ?"),
             [g](const RowValue& outer) {
                 return QVariantList{g, outer("scanner")};
             },
             {{"TEXTO_FALHA", true}, {"ARQUIVO_FALHA", true}},
             {}}}}}});
    views.push_back(
        {QStringLiteral("symptoms"),
         {{QStringLiteral("SELECT * FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = ? ORDER BY TITULO_SINTOMA COLLATE NAME_ORDER"),
           values({g}),
           {{"TITULO_SINTOMA", true}, {"TEXTO_SINTOMA", true}},
           {}}}});
    views.push_back(
        {QStringLiteral("verifications with signals"),
         {{QStringLiteral(
               "SELECT * FROM VERIFICACOES WHERE ID_GRUPO_VERIFICACOES = ? ORDER BY TITULO_VERIFICACAO COLLATE NAME_ORDER"),
           values({g}),
           {{"CODIGO_VERIFICACAO", false},
            {"TITULO_VERIFICACAO", true},
            {"TEXTO_VERIFICACAO", true},
            {"ARQUIVO_VERIFICACAO", true},
            {"ARQUIVO_VIDEO_VERIFICACAO", true},
            {"TEXTO_VIDEO_VERIFICACAO", true}},
           {{QStringLiteral("SELECT * FROM VERIFICACOES_SINAIS WHERE ID_GRUPO_VERIFICACOES = ? AND "
                            "CODIGO_VERIFICACAO = ?"),
             [s](const RowValue& outer) {
                 return QVariantList{s.system, outer("CODIGO_VERIFICACAO")};
             },
             {{"TEXTO_SINAL_VERIFICACAO", true}, {"ARQUIVO_SINAL_VERIFICACAO", true}},
             {}}}}}});
    views.push_back({QStringLiteral("terminals"),
                     {{QStringLiteral("SELECT * FROM TERMINAIS_SINAIS WHERE ID_GRUPO_TERMINAIS = ?"),
                       values({g}),
                       {{"CODIGO_TERMINAL", true},
                        {"TITULO_TERMINAL", true},
                        {"TEXTO_TERMINAL", true},
                        {"ARQUIVO_SINAL_TERMINAL", true}},
                       {}}}});
    views.push_back({QStringLiteral("components"),
                     {{QStringLiteral("SELECT * FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = ? ORDER BY "
                                      "TIPO_COMPONENTE, TITULO_COMPONENTE"),
                       values({g}),
                       {{"TIPO_COMPONENTE", true},
                        {"TITULO_COMPONENTE", true},
                        {"TEXTO_COMPONENTE", true},
                        {"ARQUIVO_IMAGEM_COMPONENTE", true},
                        {"ARQUIVO_VIDEO_COMPONENTE", true},
                        {"TEXTO_VIDEO", true},
                        {"ARQUIVO_SINAL_COMPONENTE", true},
                        {"ARQUIVO_VERIF_COMPONENTE", true},
                        {"TEXTO_VERIF_COMPONENTE", true}},
                       {}}}});
    views.push_back(
        {QStringLiteral("wiring pages"),
         {{QStringLiteral(
               "SELECT * FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = ? ORDER BY ARQUIVO_ESQ_ELETRICO"),
           values({g}),
           {{"ARQUIVO_ESQ_ELETRICO", true}},
           {}}}});
    views.push_back(
        {QStringLiteral("connectors"),
         {{QStringLiteral("SELECT P.CODIGO_MODELO, P.CODIGO_SISTEMA, P.PROGRAMACAO, M.COMANDO"
                          " FROM PROGRAMACAO_MODELO_SISTEMA P JOIN PROGRAMACAO_MULTIADAPTADOR M ON "
                          "M.PROGRAMACAO = P.PROGRAMACAO"
                          " WHERE P.CODIGO_SISTEMA = ? AND P.CODIGO_MODELO = ? AND M.COMANDO <> 'FFFFFFFF'"),
           values({s.system, s.model}),
           {{"PROGRAMACAO", false}, {"COMANDO", true}},
           {programmingCommand()}},
          {QStringLiteral("SELECT * FROM SISTEMA_ADAPTADOR WHERE CODIGO_SISTEMA = ? AND CODIGO_MODELO = ? "
                          "AND CODIGO_ADAPTADOR <> 50"),
           values({s.system, s.model}),
           {{"CODIGO_ADAPTADOR", false}},
           {adapterById("CODIGO_ADAPTADOR")}},
          {QStringLiteral("SELECT * FROM CARACTERISTICAS WHERE ID_CARACTERISTICA = ?"),
           values({g}),
           {{"ARQUIVO_CARAC1", true}, {"ARQUIVO_CARAC2", true}},
           {}}}});
    views.push_back(
        {QStringLiteral("characteristics"),
         {{QStringLiteral(
               "SELECT * FROM ASSOCIACAO_GRUPO_AJUSTES A JOIN TRADUCAO_AJUSTES T ON T.CODIGO_AJUSTES = "
               "A.CODIGO_AJUSTES"
               " WHERE A.CODIGO_GRUPO_AJUSTES = ? AND T.CODIGO_IDIOMA = 1 ORDER BY T.TITULO_AJUSTE"),
           values({g}),
           {{"TITULO_AJUSTE", true}},
           {}},
          {QStringLiteral(
               "SELECT * FROM ASSOCIACAO_GRUPO_ATUADORES A JOIN TRADUCAO_ATUADORES T ON T.CODIGO_ATUADOR = "
               "A.CODIGO_ATUADOR"
               " WHERE A.CODIGO_GRUPO_ATUADORES = ? AND T.CODIGO_IDIOMA = 1 ORDER BY T.TITULO_ATUADOR"),
           values({g}),
           {{"TITULO_ATUADOR", true}},
           {}},
          parameters("VISUALGRAPH", "CODIGO_GRUPO_VISUALGRAPH", g,
                     {{"LIMITE_INFERIOR", true}, {"LIMITE_SUPERIOR", true}}),
          parameters("PARAMETROS_POR_GRUPO", "CODIGO_GRUPO_PARAMETROS", g, {})}});
    views.push_back(
        {QStringLiteral("diagnosis launch look-ups"),
         {{QStringLiteral("SELECT * FROM SISTEMA_POR_BLOCO WHERE COD_SISTEMA = ? AND COD_VEICULO = ? ORDER "
                          "BY BLOCO_POR_VERSAO_CHAVE"),
           values({s.system, s.model}),
           {{"BLOCO_POR_VERSAO_CHAVE", false}},
           {}},
          {QStringLiteral(
               "SELECT * FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_MODELO = ? AND CODIGO_SISTEMA = ?"),
           values({s.model, s.system}),
           {{"CODIGO_MODELO_DEZO", false}, {"CODIGO_FLX", false}},
           {}},
          {QStringLiteral("SELECT * FROM INFO_FLX WHERE CODIGO_FLX = ?"),
           values({s.flx}),
           {{"ARQUIVO_FLX", true}},
           {}},
          {QStringLiteral("SELECT * FROM PROGRAMACAO_MODELO_SISTEMA WHERE CODIGO_MODELO = ? AND "
                          "CODIGO_SISTEMA = ? AND PROGRAMACAO <> 34"),
           values({s.model, s.system}),
           {{"PROGRAMACAO", false}},
           {programmingCommand()}}}});
    return views;
}

} // namespace trevik::bench
