#pragma once

#include "BenchViews.h"

#include <QHash>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace trevik {
class TvBdDezo;
}

namespace trevik::bench {

// Both runners return a checksum of what they read, so the two can be shown to do the same work.

// Runs a view as the program does: ExecutaSql on ibqAux, ibqAux2, ibqAux3 by nesting depth, columns by name.
class SessionRunner
{
public:
    explicit SessionRunner(TvBdDezo& db) : m_db(db) {}
    qint64 run(const View& view);

private:
    qint64 run(const Query& query, int depth, const RowValue& outer);
    TvBdDezo& m_db;
};

// Runs the same statements straight on SQLite: each prepared once, then bound, stepped and read by index.
class RawRunner
{
public:
    explicit RawRunner(sqlite3* db) : m_db(db) {}
    ~RawRunner();
    qint64 run(const View& view);

private:
    struct Prepared
    {
        sqlite3_stmt* statement;
        std::vector<int> columns;
        QHash<QString, int> byName;
    };
    Prepared& prepared(const Query& query);
    qint64 run(const Query& query, const RowValue& outer);

    sqlite3* m_db;
    QHash<QString, std::shared_ptr<Prepared>> m_prepared;
};

} // namespace trevik::bench
