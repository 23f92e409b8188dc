#include "RawViewStatements.h"

#include "catalogue/CatalogueOpener.h"
#include "catalogue/SqliteStatement.h"

#include <sqlite3.h>

namespace trevik::bench {

// Opened as the session opens it: a connection that keeps its lock reads no file header and takes no
// lock per statement, and timing a plain one would charge those to the raw side.
RawViewStatements::RawViewStatements(const QString& file)
    : m_db(CatalogueOpener::openExclusive(file, CatalogueOpener::Verify::Nothing))
{
}

RawViewStatements::~RawViewStatements()
{
    m_statements.clear();
}

qint64 RawViewStatements::run(const QString& sql, const QVariantList& values,
                              const std::function<void(SqliteStatement&)>& row)
{
    std::shared_ptr<SqliteStatement>& statement = m_statements[sql];
    if (!statement)
        statement = std::make_shared<SqliteStatement>(m_db.handle(), sql, true);
    statement->reset();
    statement->bind(values);
    qint64 cells = 0;
    while (statement->step()) {
        // Every column as the views read it: texts as Qt strings, numbers as numbers.
        for (int c = 0; c < statement->columnCount(); ++c) {
            const int type = statement->columnType(c);
            if (type == SQLITE_TEXT)
                cells += QString::fromUtf8(statement->columnBytes(c, type)).size();
            else
                cells += statement->columnInt64(c);
        }
        if (row)
            row(*statement);
    }
    return cells;
}

qint64 RawViewStatements::components(int group)
{
    return run(QStringLiteral("SELECT * FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = ? ORDER BY TIPO_COMPONENTE, TITULO_COMPONENTE COLLATE NAME_ORDER"),
               {group});
}

qint64 RawViewStatements::connectors(int modelo, int sistema, int caracteristica)
{
    QList<qint64> programacoes;
    QString firstCommand;
    qint64 cells = run(QStringLiteral("SELECT S.CODIGO_MODELO, S.CODIGO_SISTEMA, S.PROGRAMACAO, M.COMANDO "
                       "FROM PROGRAMACAO_MODELO_SISTEMA S JOIN PROGRAMACAO_MULTIADAPTADOR M "
                       "ON M.PROGRAMACAO = S.PROGRAMACAO WHERE S.CODIGO_SISTEMA = ? AND S.CODIGO_MODELO = ? "
                       "AND COALESCE(M.COMANDO, '') <> ? ORDER BY S.rowid"),
                       {sistema, modelo, QStringLiteral("FFFFFFFF")}, [&](SqliteStatement& row) {
                           if (programacoes.isEmpty())
                               firstCommand = QString::fromUtf8(row.columnBytes(3));
                           programacoes.append(row.columnInt64(2));
                       });
    const QString adapter = QStringLiteral("SELECT NOME_ADAPTADOR, ARQUIVO_ADAPTADOR FROM ADAPTADORES WHERE CODIGO_ADAPTADOR = ?");
    if (programacoes.isEmpty() || firstCommand.startsWith("C4")) {
        QList<qint64> codes;
        cells += run(QStringLiteral("SELECT CODIGO_ADAPTADOR FROM SISTEMA_ADAPTADOR WHERE CODIGO_SISTEMA = ? AND CODIGO_MODELO = ? "
                     "AND CODIGO_ADAPTADOR <> ? ORDER BY rowid"),
                     {sistema, modelo, 50}, [&](SqliteStatement& row) { codes.append(row.columnInt64(0)); });
        for (const qint64 code : codes)
            cells += run(adapter, {code});
    } else {
        for (const qint64 programacao : programacoes) {
            qint64 code = -1;
            cells += run(QStringLiteral("SELECT ADAPTADOR FROM PROGRAMACAO_MULTIADAPTADOR WHERE PROGRAMACAO = ?"), {programacao},
                         [&](SqliteStatement& row) { code = row.columnInt64(0); });
            if (code >= 0)
                cells += run(adapter, {code});
        }
    }
    return cells + run(QStringLiteral("SELECT ARQUIVO_CARAC1, ARQUIVO_CARAC2 FROM CARACTERISTICAS WHERE ID_CARACTERISTICA = ?"),
                       {caracteristica});
}

qint64 RawViewStatements::characteristics(int ajustes, int atuadores, int visualgraph, int parametros)
{
    const auto parameters = [](const QString& table, const QString& column, const QString& extra) {
        return QStringLiteral("SELECT G.CODIGO_PARAMETRO%3, P.TITULO_PARAMETRO, T.TITULO_UNIDADE FROM %1 G "
                              "LEFT JOIN TRADUCAO_PARAMETRO P ON P.CODIGO_PARAMETRO = G.CODIGO_PARAMETRO "
                              "AND P.CODIGO_IDIOMA = 1 "
                              "LEFT JOIN UNIDADE_DOS_PARAMETROS U ON U.CODIGO_PARAMETRO = G.CODIGO_PARAMETRO "
                              "LEFT JOIN TRADUCAO_UNIDADES T ON T.CODIGO_UNIDADE = U.CODIGO_UNIDADE "
                              "AND T.CODIGO_IDIOMA = 1 WHERE G.%2 = ? ORDER BY P.TITULO_PARAMETRO COLLATE NAME_ORDER")
            .arg(table, column, extra);
    };
    return run(QStringLiteral("SELECT T.TITULO_AJUSTE FROM ASSOCIACAO_GRUPO_AJUSTES A JOIN TRADUCAO_AJUSTES T "
               "ON T.CODIGO_AJUSTES = A.CODIGO_AJUSTES WHERE A.CODIGO_GRUPO_AJUSTES = ? AND T.CODIGO_IDIOMA = 1 "
               "ORDER BY T.TITULO_AJUSTE COLLATE NAME_ORDER"),
               {ajustes}) +
           run(QStringLiteral("SELECT T.TITULO_ATUADOR FROM ASSOCIACAO_GRUPO_ATUADORES A JOIN TRADUCAO_ATUADORES T "
               "ON T.CODIGO_ATUADOR = A.CODIGO_ATUADOR WHERE A.CODIGO_GRUPO_ATUADORES = ? AND T.CODIGO_IDIOMA = 1 "
               "ORDER BY T.TITULO_ATUADOR COLLATE NAME_ORDER"),
               {atuadores}) +
           run(parameters("VISUALGRAPH", "CODIGO_GRUPO_VISUALGRAPH", ", G.LIMITE_INFERIOR, G.LIMITE_SUPERIOR"),
               {visualgraph}) +
           run(parameters("PARAMETROS_POR_GRUPO", "CODIGO_GRUPO_PARAMETROS", ""), {parametros});
}

qint64 RawViewStatements::wiring(int group)
{
    return run(QStringLiteral("SELECT ARQUIVO_ESQ_ELETRICO FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = ? ORDER BY ARQUIVO_ESQ_ELETRICO"),
               {group});
}

} // namespace trevik::bench
