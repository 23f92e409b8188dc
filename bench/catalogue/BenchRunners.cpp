/*
 * Runs the same tree of queries by two routes and sums what is read. In both, a statement gets
 * values computed from the enclosing row, its columns are added up row by row, and the nested
 * queries run before the next row is fetched. The session route finds columns by name in a slot
 * picked by depth, while the raw route keeps prepared statements and column indexes from one run
 * to the next.
 */
#include "BenchRunners.h"

#include "catalogue/TvBdDezo.h"

#include <sqlite3.h>
#include <stdexcept>

namespace trevik::bench {

qint64 SessionRunner::run(const View& view)
{
    qint64 sum = 0;
    for (const Query& query : view.queries)
        sum += run(query, 0, [](const char*) { return qint64(0); });
    return sum;
}

qint64 SessionRunner::run(const Query& query, int depth, const RowValue& outer)
{
    // The enclosing row is still being read while an inner query runs, so each level needs its own
    // slot. The depth must stay within 0 to 2.
    QuerySlot* const slots[] = {&m_db.ibqAux, &m_db.ibqAux2, &m_db.ibqAux3};
    QuerySlot& slot = *slots[depth];
    m_db.ExecutaSql(&slot, query.sql, query.values(outer));
    qint64 sum = 0;
    forEachRow(slot, [&](const QuerySlot& current) {
        for (const Column& column : query.columns) {
            const FieldValue value = current.FieldByName(column.name);
            // Text adds its length and a number its value: a row with "ABC" and 7 adds 3 + 7 = 10.
            sum += column.text ? value.AsString().size() : value.AsInteger();
        }
        const RowValue row = [&current](const char* name) {
            return qint64(current.FieldByName(QString::fromLatin1(name)).AsInteger());
        };
        for (const Query& inner : query.perRow)
            sum += run(inner, depth + 1, row);
    });
    return sum;
}

// The statements belong to the runner, so it must be destroyed before the connection closes.
RawRunner::~RawRunner()
{
    for (const auto& entry : std::as_const(m_prepared))
        sqlite3_finalize(entry->statement);
}

RawRunner::Prepared& RawRunner::prepared(const Query& query)
{
    // The map holds pointers so that a reference handed out stays valid when a nested query adds
    // an entry and the map rehashes.
    std::shared_ptr<Prepared>& entry = m_prepared[query.sql];
    if (!entry) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = query.sql.toUtf8();
        if (sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        entry = std::make_shared<Prepared>(Prepared{statement, {}, {}});
        // Going from last to first lets the leftmost column win when names repeat, as insert
        // replaces: for a name at 0 and 3, 3 is stored and then overwritten by 0.
        for (int c = sqlite3_column_count(statement) - 1; c >= 0; --c)
            entry->byName.insert(QString::fromUtf8(sqlite3_column_name(statement, c)).toLower(), c);
        for (const Column& column : query.columns)
            entry->columns.push_back(entry->byName.value(column.name.toLower(), -1));
    }
    return *entry;
}

qint64 RawRunner::run(const View& view)
{
    qint64 sum = 0;
    for (const Query& query : view.queries)
        sum += run(query, [](const char*) { return qint64(0); });
    return sum;
}

qint64 RawRunner::run(const Query& query, const RowValue& outer)
{
    Prepared& p = prepared(query);
    // A stepped statement takes new values only after a reset. A nested query must differ in SQL
    // from those enclosing it, or it would reset the statement they are still stepping.
    sqlite3_reset(p.statement);
    const QVariantList values = query.values(outer);
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).typeId() == QMetaType::QString) {
            const QByteArray text = values.at(i).toString().toUtf8();
            // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, which is gone
            // at the end of this block.
            sqlite3_bind_text(p.statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(p.statement, i + 1, values.at(i).toLongLong());
        }
    }
    qint64 sum = 0;
    while (sqlite3_step(p.statement) == SQLITE_ROW) {
        for (size_t i = 0; i < query.columns.size(); ++i) {
            const int c = p.columns[i];
            if (query.columns[i].text)
                sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(p.statement, c)),
                                         sqlite3_column_bytes(p.statement, c))
                           .size();
            else
                sum += sqlite3_column_int(p.statement, c);
        }
        const RowValue row = [&p](const char* name) {
            return qint64(
                sqlite3_column_int64(p.statement, p.byName.value(QString::fromLatin1(name).toLower())));
        };
        for (const Query& inner : query.perRow)
            sum += run(inner, row);
    }
    return sum;
}

} // namespace trevik::bench
