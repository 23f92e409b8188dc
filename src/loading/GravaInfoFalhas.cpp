#include "loading/GravaInfoFalhas.h"

#include "catalogue/TvBdDezo.h"

#include <QList>
#include <exception>

namespace trevik {

const QString FaultTextCopySql::InfoFalhas =
    QStringLiteral("SELECT CODIGO_FALHA_SCANNER, TEXTO_FALHA, ARQUIVO_FALHA FROM INFO_FALHAS "
                   "WHERE ID_GRUPO_INFO = ? ORDER BY CODIGO_FALHA_SCANNER");
const QString FaultTextCopySql::DeleteCopy =
    QStringLiteral("DELETE FROM INFO_FALHAS WHERE CODIGO_SISTEMA = ? AND ID_GRUPO_INFO IS NULL");
const QString FaultTextCopySql::InsertCopy = QStringLiteral(
    "INSERT INTO INFO_FALHAS (ID_GRUPO_INFO, CODIGO_SISTEMA, CODIGO_FALHA_SCANNER, TEXTO_FALHA, "
    "ARQUIVO_FALHA) VALUES (NULL, ?, ?, ?, ?)");

namespace {

struct SourceRow
{
    int code = 0;
    QString text;
    QString file;
};

QList<SourceRow> readSourceRows(TvBdDezo& db, int system)
{
    db.ExecutaSql(&db.ibqAux, FaultTextCopySql::InfoFalhas, {system});
    QList<SourceRow> rows;
    forEachRow(db.ibqAux, [&rows](const QuerySlot& row) {
        rows.append({row.FieldByName(QStringLiteral("CODIGO_FALHA_SCANNER")).AsInteger(),
                     row.FieldByName(QStringLiteral("TEXTO_FALHA")).AsString().remove(QLatin1Char('\'')),
                     row.FieldByName(QStringLiteral("ARQUIVO_FALHA")).AsString()});
    });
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
        const QList<SourceRow> rows = readSourceRows(db, sistema);
        if (rows.isEmpty())
            return;
        db.ExecutaSql(&db.ibqAux, FaultTextCopySql::DeleteCopy, {sistema});
        for (const SourceRow& row : rows)
            db.ExecutaSql(&db.ibqAux, FaultTextCopySql::InsertCopy, {sistema, row.code, row.text, row.file});
        db.CommitRetaining();
    } catch (const std::exception&) {
        // Silently: the diagnostic program then reads the copy of the last launch, if any. Undone at once,
        // so that no later commit makes a half copy last.
        discardCopy(db);
    }
}

} // namespace trevik
