/*
 * Keeps one query's rows and a cursor over them. Open and setStatement both close the slot first,
 * so a result never stays beside another statement's text; the session runs the query and
 * showResult puts the cursor on the first row. m_eof turns true at once for an empty result,
 * otherwise when Next is called on the last row.
 */
#include "catalogue/QuerySlot.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/TvBdDezo.h"

namespace trevik {

QuerySlot::QuerySlot(TvBdDezo& session, QString name) : m_session(session), m_name(std::move(name)) {}

void QuerySlot::setStatement(const QString& sql)
{
    Close();
    m_sql = sql;
}

void QuerySlot::Open(const QVariantList& values)
{
    Close();
    showResult(m_session.readAll(m_sql, values, m_spare));
}

void QuerySlot::Close()
{
    // Must come before m_result is replaced, which would free the blocks.
    m_result.giveBlocksTo(m_spare);
    m_result = QueryResult();
    m_active = false;
    m_eof = true;
    m_row = 0;
}

void QuerySlot::showResult(QueryResult result)
{
    m_result = std::move(result);
    m_active = true;
    First();
}

void QuerySlot::First()
{
    m_row = 0;
    m_eof = m_result.rowCount() == 0;
}

void QuerySlot::Next()
{
    if (m_row + 1 < m_result.rowCount())
        ++m_row;
    else
        m_eof = true;
}

FieldValue QuerySlot::FieldByName(const QString& column) const
{
    if (!m_active)
        throw CatalogueError(
            QStringLiteral("%1 holds no result to read %2 from").arg(m_name, column),
            catalogueFailureText(m_session.catalogueFile(), QStringLiteral("strCatalogueNoResult"), column));
    const int index = m_result.columns()->find(column);
    if (index < 0)
        throw CatalogueError(
            QStringLiteral("%1: no column %2 in the result").arg(m_name, column),
            catalogueFailureText(m_session.catalogueFile(), QStringLiteral("strCatalogueLacks"), column));
    // An empty result still has its columns checked above, then yields a null cell.
    const Cell* cell = IsEmpty() ? nullptr : &m_result.cell(m_row, index);
    return FieldValue(&m_result, cell, index);
}

} // namespace trevik
