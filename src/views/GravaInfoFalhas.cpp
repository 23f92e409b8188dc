#include "views/GravaInfoFalhas.h"

#include "catalogue/TvBdDezo.h"

#include <QList>
#include <exception>

namespace trevik {
namespace {

struct InfoFalha
{
    int codigo = 0;
    QString texto;
    QString arquivo;
};

QList<InfoFalha> readSourceRows(TvBdDezo& db, int sistema)
{
    db.ExecutaSql(&db.ibqAux,
                  QStringLiteral("SELECT CODIGO_FALHA_SCANNER, TEXTO_FALHA, ARQUIVO_FALHA FROM INFO_FALHAS "
                                 "WHERE ID_GRUPO_INFO = ? ORDER BY CODIGO_FALHA_SCANNER"),
                  {sistema});
    QList<InfoFalha> rows;
    for (db.ibqAux.First(); !db.ibqAux.Eof(); db.ibqAux.Next())
        rows.append({db.ibqAux.FieldByName(QStringLiteral("CODIGO_FALHA_SCANNER")).AsInteger(),
                     db.ibqAux.FieldByName(QStringLiteral("TEXTO_FALHA")).AsString().remove(QLatin1Char('\'')),
                     db.ibqAux.FieldByName(QStringLiteral("ARQUIVO_FALHA")).AsString()});
    return rows;
}

void discardCopy(TvBdDezo& db)
{
    try {
        db.rollBack();
    } catch (const std::exception&) {
        // Left to the next copy, whose delete removes any half of this one before its own commit.
    }
}

} // namespace

void GravaInfoFalhas(TvBdDezo& db, int modelo, int sistema)
{
    Q_UNUSED(modelo);
    try {
        const QList<InfoFalha> rows = readSourceRows(db, sistema);
        if (rows.isEmpty())
            return;
        db.ExecutaSql(&db.ibqAux,
                      QStringLiteral("DELETE FROM INFO_FALHAS WHERE CODIGO_SISTEMA = ? AND ID_GRUPO_INFO IS NULL"),
                      {sistema});
        for (const InfoFalha& row : rows)
            db.ExecutaSql(&db.ibqAux,
                          QStringLiteral("INSERT INTO INFO_FALHAS (ID_GRUPO_INFO, CODIGO_SISTEMA, "
                                         "CODIGO_FALHA_SCANNER, TEXTO_FALHA, ARQUIVO_FALHA) "
                                         "VALUES (NULL, ?, ?, ?, ?)"),
                          {sistema, row.codigo, row.texto, row.arquivo});
        db.CommitRetaining();
    } catch (const std::exception&) {
        // Silently: the diagnostic program then reads the copy of the last launch, if any. Undone at once,
        // so that no later commit makes a half copy last.
        discardCopy(db);
    }
}

} // namespace trevik
