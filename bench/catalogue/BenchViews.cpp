/*
 * Builds the list of views that the runners execute, each a tree of SQL statements with the values
 * to bind and the columns to read. Nothing is run here: the values are functions called later,
 * which return a list fixed by the selection, take a column from the enclosing row, or combine the
 * two. A look-up hangs from the statement whose rows feed it, and the trees go at most three
 * levels deep. Values are bound by position, so their order must follow the parameters of the SQL
 * constant beside them.
 */
#include "BenchViews.h"

#include "loading/DiagnosisLaunch.h"
#include "selection/NavigatorList.h"
#include "views/CharacteristicsPage.h"
#include "views/ComponentQuery.h"
#include "views/ConnectorPlan.h"
#include "views/RepairInfoLists.h"
#include "views/WiringPages.h"

namespace trevik::bench {
namespace {

// A look-up run for each row of the enclosing statement with the value of one of its columns.
Query perRowLookUp(const QString& sql, const char* outerColumn, std::vector<Column> columns,
                   std::vector<Query> perRow = {})
{
    // The lambda keeps only the pointer to the column name, so the name must outlive the query;
    // the callers here pass string literals. If the enclosing row holds 12 in that column, the
    // statement runs with 12 as its one value.
    return {sql, [outerColumn](const RowValue& outer) { return QVariantList{outer(outerColumn)}; },
            std::move(columns), std::move(perRow)};
}

// The last level of a connector chain, with no look-ups of its own. The column is a parameter
// because the two enclosing statements name the adapter code differently: ADAPTADOR and
// CODIGO_ADAPTADOR.
Query connectorAdapter(const char* outerColumn)
{
    return perRowLookUp(ConnectorSql::Adaptadores, outerColumn,
                        {{"NOME_ADAPTADOR", true}, {"ARQUIVO_ADAPTADOR", true}});
}

} // namespace

std::vector<View> programViews(const Selection& s)
{
    // Wraps a fixed list as a function that ignores the enclosing row. The list is captured by
    // copy because the function is called after programViews has returned.
    const auto values = [](QVariantList list) { return [list](const RowValue&) { return list; }; };
    // One group number serves every statement below that is bound to a group, whichever kind of
    // group it selects.
    const qint64 g = s.group;
    std::vector<View> views;
    views.push_back({QStringLiteral("makes"),
                     {{NavigatorSql::MontadorasLiberadas,
                       values({kCompanyMakes}),
                       {{"NOME_MONTADORA", true}, {"CODIGO_MONTADORA", false}},
                       {}}}});
    // The make comes from the selection and not from a row of the view before, and the same holds
    // for the model below. No view depends on the result of another, so each can be timed alone.
    views.push_back({QStringLiteral("models"),
                     {{NavigatorSql::ModelosLiberados,
                       values({s.make}),
                       {{"NOME_MODELO", true}, {"CODIGO_MODELO", false}},
                       {}}}});
    // The widest view, with 17 columns per row, so the cost of finding columns by name shows most
    // here: 100 rows mean 1700 look-ups in the session and none by name in the raw runner.
    views.push_back({QStringLiteral("systems"),
                     {{NavigatorSql::SistemasLiberados,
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
    // Two statements in sequence at the same level. The second does not use what the first read:
    // its values come from the selection, with the group given twice because the statement has two
    // places for it.
    views.push_back({QStringLiteral("faults (2000, with descriptions)"),
                     {{RepairInfoSql::Associacao,
                       values({s.system, s.model}),
                       {{"CODIGO_GRUPO_FALHAS", false}, {"USA_FALHAS_GENERICAS", false}},
                       {}},
                      {RepairInfoSql::Falhas,
                       values({1, g, g, s.genericGroup}),
                       {{"scanner", false},
                        {"pc", true},
                        {"titulo", true},
                        {"TEXTO_FALHA", true},
                        {"ARQUIVO_FALHA", true}},
                       {}}}});
    views.push_back(
        {QStringLiteral("symptoms"),
         {{RepairInfoSql::Sintomas, values({g}), {{"TITULO_SINTOMA", true}, {"TEXTO_SINTOMA", true}}, {}}}});
    // The signals are looked up once for each verification, so 12 verifications make 13 statements
    // in all. This view therefore measures the cost of starting a small statement more than that
    // of reading rows.
    views.push_back({QStringLiteral("verifications with signals"),
                     {{RepairInfoSql::Verificacoes,
                       values({g}),
                       {{"CODIGO_VERIFICACAO", false},
                        {"TITULO_VERIFICACAO", true},
                        {"TEXTO_VERIFICACAO", true},
                        {"ARQUIVO_VERIFICACAO", true},
                        {"ARQUIVO_VIDEO_VERIFICACAO", true},
                        {"TEXTO_VIDEO_VERIFICACAO", true}},
                       {{RepairInfoSql::SinaisVerificacao,
                         [s](const RowValue& outer) {
                             // Two values are needed, one fixed and one from the row, so
                             // perRowLookUp, which passes a single value, does not fit. The
                             // selection is captured by copy, since the reference given to
                             // programViews may be gone when this runs.
                             return QVariantList{s.system, outer("CODIGO_VERIFICACAO")};
                         },
                         {{"TEXTO_SINAL_VERIFICACAO", true}, {"ARQUIVO_SINAL_VERIFICACAO", true}},
                         {}}}}}});
    // CODIGO_TERMINAL is read as text, unlike the other CODIGO columns in this list, so it adds
    // its length and not its value to the checksum.
    views.push_back({QStringLiteral("terminals"),
                     {{RepairInfoSql::Terminais,
                       values({g}),
                       {{"CODIGO_TERMINAL", true},
                        {"TITULO_TERMINAL", true},
                        {"TEXTO_TERMINAL", true},
                        {"ARQUIVO_SINAL_TERMINAL", true}},
                       {}}}});
    views.push_back({QStringLiteral("components"),
                     {{ComponentSql::Componentes,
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
    views.push_back({QStringLiteral("wiring pages"),
                     {{WiringSql::EsquemaEletrico, values({g}), {{"ARQUIVO_ESQ_ELETRICO", true}}, {}}}});
    // The first statement is the root of a three-level chain: each PROGRAMACAO gives rows with an
    // ADAPTADOR, and each of these gives the adapter's names. That uses all three slots of the
    // session, so no further level can be added below it. The second statement reaches the adapter
    // in two levels, and the third has no look-ups.
    views.push_back({QStringLiteral("connectors"),
                     {{ConnectorSql::ProgramacaoModeloSistema,
                       values({s.system, s.model, ConnectorSql::SemConfiguracao}),
                       {{"PROGRAMACAO", false}, {"COMANDO", true}},
                       {perRowLookUp(ConnectorSql::ProgramacaoMultiadaptador, "PROGRAMACAO",
                                     {{"ADAPTADOR", false}}, {connectorAdapter("ADAPTADOR")})}},
                      {ConnectorSql::SistemaAdaptador,
                       values({s.system, s.model, ConnectorSql::CaboDireto}),
                       {{"CODIGO_ADAPTADOR", false}},
                       {connectorAdapter("CODIGO_ADAPTADOR")}},
                      {ConnectorSql::Caracteristicas,
                       values({g}),
                       {{"ARQUIVO_CARAC1", true}, {"ARQUIVO_CARAC2", true}},
                       {}}}});
    // Four independent statements, all bound to the same group and run one after the other at the
    // top level, so they reuse the first slot in turn.
    views.push_back({QStringLiteral("characteristics"),
                     {{CharacteristicsSql::Ajustes, values({g}), {{"TITULO_AJUSTE", true}}, {}},
                      {CharacteristicsSql::Atuadores, values({g}), {{"TITULO_ATUADOR", true}}, {}},
                      {CharacteristicsSql::VisualGraph,
                       values({g}),
                       {{"TITULO_PARAMETRO", true},
                        {"TITULO_UNIDADE", true},
                        {"LIMITE_INFERIOR", true},
                        {"LIMITE_SUPERIOR", true}},
                       {}},
                      {CharacteristicsSql::ParametrosPorGrupo,
                       values({g}),
                       {{"TITULO_PARAMETRO", true}, {"TITULO_UNIDADE", true}},
                       {}}}});
    // Mind the order of the values: the first statement takes system and then model, while the
    // second and the last take model and then system. Both are plain integers, so a swap would
    // raise no error and would just select other rows. The last statement again goes three levels
    // deep, from PROGRAMACAO through ADAPTADOR to the adapter's name.
    views.push_back({QStringLiteral("diagnosis launch look-ups"),
                     {{DiagnosisLaunchSql::SistemaPorBloco,
                       values({s.system, s.model}),
                       {{"BLOCO_POR_VERSAO_CHAVE", false}},
                       {}},
                      {DiagnosisLaunchSql::Associacao,
                       values({s.model, s.system}),
                       {{"CODIGO_MODELO_DEZO", false}, {"CODIGO_FLX", false}},
                       {}},
                      {DiagnosisLaunchSql::InfoFlx, values({s.flx}), {{"ARQUIVO_FLX", true}}, {}},
                      {DiagnosisLaunchSql::ProgramacaoModeloSistema,
                       values({s.model, s.system}),
                       {{"PROGRAMACAO", false}},
                       {perRowLookUp(DiagnosisLaunchSql::ProgramacaoMultiadaptador, "PROGRAMACAO",
                                     {{"COMANDO", true}, {"ADAPTADOR", false}},
                                     {perRowLookUp(DiagnosisLaunchSql::Adaptadores, "ADAPTADOR",
                                                   {{"NOME_ADAPTADOR", true}})})}}}});
    return views;
}

} // namespace trevik::bench
