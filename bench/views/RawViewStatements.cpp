/*
 * Runs the views' statements on a connection of its own and adds up what they return. The public
 * methods pass their group numbers to run(), which prepares each SQL text once, binds the values
 * and reads every column of every row. Where one query depends on another, a row callback collects
 * the keys first and the next query starts after the loop has ended.
 */
#include "RawViewStatements.h"

#include "catalogue/CatalogueOpener.h"
#include "catalogue/SqliteStatement.h"
#include "views/CharacteristicsPage.h"
#include "views/ComponentQuery.h"
#include "views/ConnectorPlan.h"
#include "views/WiringPages.h"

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
    // The statements must be finalized before m_db closes the connection they were prepared on.
    m_statements.clear();
}

qint64 RawViewStatements::run(const QString& sql, const QVariantList& values,
                              const std::function<void(SqliteStatement&)>& row)
{
    // A reference into the hash, used until the last row: the row callback must not call run(),
    // because a new entry could move this one.
    std::shared_ptr<SqliteStatement>& statement = m_statements[sql];
    if (!statement)
        statement = std::make_shared<SqliteStatement>(m_db.handle(), sql, true);
    statement->reset();
    statement->bind(values);
    qint64 cells = 0;
    while (statement->step()) {
        // Every column as the views read it: texts as Qt strings, numbers as numbers.
        for (int c = 0; c < statement->columnCount(); ++c) {
            // A text adds its length in UTF-16 units and other types add their integer value, so a
            // row of "abc" and 5 adds 8.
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
    return run(ComponentSql::Componentes, {group});
}

// Follows one of two routes to the adapters, depending on the programming rows found for the model
// and system, then adds the characteristics.
qint64 RawViewStatements::connectors(int modelo, int sistema, int caracteristica)
{
    QList<qint64> programacoes;
    QString firstCommand;
    qint64 cells = run(ConnectorSql::ProgramacaoModeloSistema,
                       {sistema, modelo, ConnectorSql::SemConfiguracao}, [&](SqliteStatement& row) {
                           // Tested before the append below, so that only the first row sets the
                           // command.
                           if (programacoes.isEmpty())
                               firstCommand = QString::fromUtf8(row.columnBytes(3));
                           programacoes.append(row.columnInt64(2));
                       });
    // No programming rows, or a first command such as "C41", selects the direct cable's adapters;
    // otherwise each programming code is looked up for its multi-adapter.
    if (programacoes.isEmpty() || firstCommand.startsWith("C4")) {
        QList<qint64> codes;
        cells += run(ConnectorSql::SistemaAdaptador, {sistema, modelo, ConnectorSql::CaboDireto},
                     [&](SqliteStatement& row) { codes.append(row.columnInt64(0)); });
        for (const qint64 code : codes)
            cells += run(ConnectorSql::Adaptadores, {code});
    } else {
        for (const qint64 programacao : programacoes) {
            // -1 stands for no row found, and then no adapter query runs. With several rows the
            // last one counts.
            qint64 code = -1;
            cells += run(ConnectorSql::ProgramacaoMultiadaptador, {programacao},
                         [&](SqliteStatement& row) { code = row.columnInt64(0); });
            if (code >= 0)
                cells += run(ConnectorSql::Adaptadores, {code});
        }
    }
    return cells + run(ConnectorSql::Caracteristicas, {caracteristica});
}

qint64 RawViewStatements::characteristics(int ajustes, int atuadores, int visualgraph, int parametros)
{
    // Four independent queries, one per group number, so their order does not affect the sum.
    return run(CharacteristicsSql::Ajustes, {ajustes}) + run(CharacteristicsSql::Atuadores, {atuadores}) +
           run(CharacteristicsSql::VisualGraph, {visualgraph}) +
           run(CharacteristicsSql::ParametrosPorGrupo, {parametros});
}

qint64 RawViewStatements::wiring(int group)
{
    return run(WiringSql::EsquemaEletrico, {group});
}

} // namespace trevik::bench
