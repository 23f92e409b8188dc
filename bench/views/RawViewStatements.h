#pragma once

#include "catalogue/SqliteDatabase.h"

#include <QHash>
#include <QVariantList>
#include <functional>
#include <memory>

namespace trevik {
class SqliteStatement;
}

namespace trevik::bench {

// The statements each view runs, straight on SQLite: the views' own named statements, each prepared once,
// then bound, stepped and every column read as the views read it. Each returns a checksum of what it read.
class RawViewStatements
{
public:
    explicit RawViewStatements(const QString& file);
    ~RawViewStatements();

    qint64 components(int group);
    qint64 connectors(int modelo, int sistema, int caracteristica);
    qint64 characteristics(int ajustes, int atuadores, int visualgraph, int parametros);
    qint64 wiring(int group);

private:
    // Runs sql with values; each row is handed to row (may be empty) after its cells are read.
    qint64 run(const QString& sql, const QVariantList& values,
               const std::function<void(SqliteStatement&)>& row = {});

    SqliteDatabase m_db;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
};

} // namespace trevik::bench
