#include "selection/NavigatorList.h"

#include "catalogue/TvBdDezo.h"
#include "selection/SystemEntryText.h"
#include "ui/ScreenText.h"

namespace trevik {
namespace {

NavigatorList startList(TTipoLista kind, const QString& voltar)
{
    NavigatorList list;
    list.kind = kind;
    list.entries = {voltar.toUpper(), QString()};
    if (kind == TTipoLista::Sistema)
        list.systems.resize(2);
    else
        list.codes = {-1, -1};
    return list;
}

void addNamedRows(QuerySlot& slot, const QString& nameColumn, const QString& codeColumn, NavigatorList& list)
{
    for (slot.First(); !slot.Eof(); slot.Next()) {
        list.entries << screenText(slot.FieldByName(nameColumn).AsString()).toUpper();
        list.codes << slot.FieldByName(codeColumn).AsInteger();
    }
    slot.Close();
}

QString filterLine(const QString& table, bool homologacao)
{
    return QStringLiteral("%1%2 = 'S'")
        .arg(table.isEmpty() ? QString() : table + QLatin1Char('.'),
             homologacao ? QStringLiteral("SIS_EM_DESENV") : QStringLiteral("LIBERADO"));
}

TSistemaRec systemRow(const QuerySlot& slot)
{
    const auto number = [&](const char* column) {
        return slot.FieldByName(QLatin1String(column)).AsInteger();
    };
    TSistemaRec row;
    row.id_sistema = number("CODIGO_SISTEMA");
    row.id_caracteristica = number("ID_CARACTERISTICA");
    row.id_grupo_componentes = number("ID_GRUPO_COMPONENTES");
    row.id_grupo_ee = number("ID_GRUPO_EE");
    row.id_grupo_info_falhas = number("ID_GRUPO_INFO_FALHAS");
    row.id_grupo_sintomas = number("ID_GRUPO_SINTOMAS");
    row.id_grupo_terminais_sinais = number("ID_GRUPO_TERMINAIS_SINAIS");
    row.id_grupo_verificacoes = number("ID_GRUPO_VERIFICACOES");
    row.codigo_grupo_parametros = number("CODIGO_GRUPO_PARAMETROS");
    row.codigo_grupo_visualgraph = number("CODIGO_GRUPO_VISUALGRAPH");
    row.codigo_grupo_atuadores = number("CODIGO_GRUPO_ATUADORES");
    row.codigo_grupo_ajustes = number("CODIGO_GRUPO_AJUSTES");
    row.codigo_grupo_falhas = number("CODIGO_GRUPO_FALHAS");
    row.local_conect = slot.FieldByName(QStringLiteral("LOCAL_CONECT")).AsString();
    return row;
}

} // namespace

NavigatorList ListaMontadoras(TvBdDezo& db, bool homologacao, const QString& voltar)
{
    NavigatorList list = startList(TTipoLista::Montadora, voltar);
    if (homologacao) {
        db.ExecutaSql(
            &db.ibqAux,
            QStringLiteral("SELECT * FROM MONTADORAS WHERE SIS_EM_DESENV = 'S' ORDER BY NOME_MONTADORA"));
    } else {
        // The company's makes as a sub-query: a company without makes gives an empty list, not a broken
        // statement.
        db.ExecutaSql(
            &db.ibqAux,
            QStringLiteral("SELECT * FROM MONTADORAS WHERE LIBERADO = 'S' AND CODIGO_MONTADORA IN "
                           "(SELECT id_montadora FROM assoc_empresa_montadora WHERE id_empresa = ?) "
                           "ORDER BY NOME_MONTADORA"),
            {kEmpresaMontadoras});
    }
    addNamedRows(db.ibqAux, QStringLiteral("NOME_MONTADORA"), QStringLiteral("CODIGO_MONTADORA"), list);
    return list;
}

NavigatorList ListaModelos(TvBdDezo& db, int codigoMontadora, bool homologacao, const QString& voltar)
{
    NavigatorList list = startList(TTipoLista::Modelo, voltar);
    db.ExecutaSql(
        &db.ibqAux,
        QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ? AND %1 ORDER BY NOME_MODELO")
            .arg(filterLine(QString(), homologacao)),
        {codigoMontadora});
    addNamedRows(db.ibqAux, QStringLiteral("NOME_MODELO"), QStringLiteral("CODIGO_MODELO"), list);
    list.selected = 0;
    return list;
}

NavigatorList ListaSistemas(TvBdDezo& db, int codigoModelo, bool homologacao, const QString& voltar)
{
    NavigatorList list = startList(TTipoLista::Sistema, voltar);
    QuerySlot& slot = db.ibqAux;
    slot.Close();
    slot.SqlClear();
    slot.SqlAdd(QStringLiteral(
        "SELECT A.CODIGO_MODELO, A.CODIGO_SISTEMA, A.ANO_DE, A.ANO_ATE, A.ID_CARACTERISTICA,"));
    slot.SqlAdd(QStringLiteral(
        "  A.ID_GRUPO_COMPONENTES, A.ID_GRUPO_EE, A.ID_GRUPO_INFO_FALHAS, A.CODIGO_GRUPO_FALHAS,"));
    slot.SqlAdd(
        QStringLiteral("  A.ID_GRUPO_SINTOMAS, A.ID_GRUPO_TERMINAIS_SINAIS, A.CODIGO_GRUPO_PARAMETROS,"));
    slot.SqlAdd(
        QStringLiteral("  A.CODIGO_GRUPO_VISUALGRAPH, A.CODIGO_GRUPO_ATUADORES, A.CODIGO_GRUPO_AJUSTES,"));
    slot.SqlAdd(QStringLiteral("  A.ID_GRUPO_VERIFICACOES, A.LOCAL_CONECT, A.CODIGO_MODELO_DEZO,"));
    slot.SqlAdd(QStringLiteral("  S.NOME_SISTEMA, S.LIBERADO, S.SIS_EM_DESENV"));
    slot.SqlAdd(QStringLiteral(
        "FROM SISTEMAS S INNER JOIN ASSOCIACAO_MODELO_GRUPOS A ON S.CODIGO_SISTEMA = A.CODIGO_SISTEMA"));
    slot.SqlAdd(QStringLiteral("WHERE A.CODIGO_MODELO = ?"));
    slot.SqlAdd(QStringLiteral("AND ") + filterLine(QStringLiteral("S"), homologacao));
    slot.Open({codigoModelo});
    for (slot.First(); !slot.Eof(); slot.Next()) {
        list.entries << screenText(
            systemEntryText(slot.FieldByName(QStringLiteral("NOME_SISTEMA")).AsString(),
                            slot.FieldByName(QStringLiteral("ANO_DE")).AsString(),
                            slot.FieldByName(QStringLiteral("ANO_ATE")).AsString()));
        list.systems.push_back(systemRow(slot));
    }
    slot.Close();
    return list;
}

} // namespace trevik
