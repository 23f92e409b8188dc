#include "catalogue/CatalogueSchema.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"

#include <QFile>
#include <QSet>

namespace trevik {
namespace {

QStringList readNames(sqlite3* db, const QString& sql, const QVariantList& values = {})
{
    SqliteStatement statement(db, sql);
    statement.bind(values);
    QStringList names;
    while (statement.step())
        names.append(QString::fromUtf8(statement.columnBytes(0)));
    return names;
}

QSet<QString> folded(const QStringList& names)
{
    QSet<QString> result;
    for (const QString& name : names)
        result.insert(name.toCaseFolded());
    return result;
}

const QString kTablesQuery = QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                            "AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
const QString kColumnsQuery = QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid");

std::vector<CatalogueSchema::Table> tablesOfScript()
{
    SqliteDatabase db = SqliteDatabase::inMemory();
    db.exec(CatalogueSchema::sql());
    std::vector<CatalogueSchema::Table> tables;
    for (const QString& name : readNames(db.handle(), kTablesQuery))
        tables.push_back({name, readNames(db.handle(), kColumnsQuery, {name})});
    return tables;
}

} // namespace

QString CatalogueSchema::sql()
{
    QFile file(QStringLiteral(":/catalogue/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw CatalogueError(QStringLiteral("The catalogue schema is missing from the program"));
    return QString::fromUtf8(file.readAll());
}

const std::vector<CatalogueSchema::Table>& CatalogueSchema::tables()
{
    static const std::vector<Table> tables = tablesOfScript();
    return tables;
}

QStringList CatalogueSchema::missingItems(sqlite3* db)
{
    const QSet<QString> present = folded(readNames(db, kTablesQuery));
    QStringList missing;
    for (const Table& table : tables()) {
        if (!present.contains(table.name.toCaseFolded())) {
            missing.append(QStringLiteral("table %1").arg(table.name));
            continue;
        }
        const QSet<QString> columns = folded(readNames(db, kColumnsQuery, {table.name}));
        for (const QString& column : table.columns) {
            if (!columns.contains(column.toCaseFolded()))
                missing.append(QStringLiteral("column %1.%2").arg(table.name, column));
        }
    }
    return missing;
}

} // namespace trevik
