/*
 * Reads one component group into a list of records. The statement fixes the order, and
 * readComponents copies the rows as they come, so the list keeps that order.
 */
#include "views/ComponentQuery.h"

#include "catalogue/TvBdDezo.h"

namespace trevik {

// NAME_ORDER applies to the title only; the kind is compared by its own column's rules. The
// columns are read by name below, so SELECT * doesn't depend on their position.
const QString ComponentSql::Componentes =
    QStringLiteral("SELECT * FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = ? "
                   "ORDER BY TIPO_COMPONENTE, TITULO_COMPONENTE COLLATE NAME_ORDER");

TListaComponentes readComponents(TvBdDezo& db, int componentGroup)
{
    db.ExecutaSql(&db.ibqAux, ComponentSql::Componentes, {componentGroup});
    TListaComponentes list;
    // RecordCount refers to the statement just run, so it must come after ExecutaSql.
    list.reserve(db.ibqAux.RecordCount());
    forEachRow(db.ibqAux, [&list](const QuerySlot& q) {
        TComponente c;
        c.Titulo = q.FieldByName(QStringLiteral("TITULO_COMPONENTE")).AsString();
        c.Texto = q.FieldByName(QStringLiteral("TEXTO_COMPONENTE")).AsString();
        c.Imagem = q.FieldByName(QStringLiteral("ARQUIVO_IMAGEM_COMPONENTE")).AsString();
        c.Video = q.FieldByName(QStringLiteral("ARQUIVO_VIDEO_COMPONENTE")).AsString();
        c.Texto_Video = q.FieldByName(QStringLiteral("TEXTO_VIDEO")).AsString();
        c.Sinal = q.FieldByName(QStringLiteral("ARQUIVO_SINAL_COMPONENTE")).AsString();
        c.Imagem_Verif = q.FieldByName(QStringLiteral("ARQUIVO_VERIF_COMPONENTE")).AsString();
        c.Texto_Verif = q.FieldByName(QStringLiteral("TEXTO_VERIF_COMPONENTE")).AsString();
        c.Tipo = componentKindFromCatalogue(q.FieldByName(QStringLiteral("TIPO_COMPONENTE")).AsString());
        list.append(c);
    });
    return list;
}

} // namespace trevik
