/*
 * Compares two readings of the catalogue's schema script: the program's own list of tables and
 * columns, and the one SQLite reports after running the script in memory. Both are brought into
 * the same form, a list of table names with their columns in order, so a difference in names,
 * number or order fails the test.
 */
#include "catalogue/CatalogueSchema.h"
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

// What SQLite itself makes of the script: the reference the program's quick reading must match.
std::vector<std::pair<QString, QStringList>> tablesSqliteMakes()
{
    SqliteDatabase db = SqliteDatabase::inMemory();
    db.exec(CatalogueSchema::sql());
    // Ordered by rowid, the order in which the script creates the tables.
    SqliteStatement tables(db.handle(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                       "ORDER BY rowid"));
    SqliteStatement columns(db.handle(), QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    std::vector<std::pair<QString, QStringList>> result;
    tables.bind({});
    while (tables.step()) {
        const QString name = QString::fromUtf8(tables.columnBytes(0));
        QStringList names;
        // Binding again starts the statement afresh for the next table.
        columns.bind({name});
        while (columns.step())
            names.append(QString::fromUtf8(columns.columnBytes(0)));
        result.emplace_back(name, names);
    }
    return result;
}

TEST(CatalogueSchema, TablesAndColumnsAreThoseSqliteMakesOfTheScript)
{
    std::vector<std::pair<QString, QStringList>> read;
    for (const CatalogueSchema::Table& table : CatalogueSchema::tables())
        read.emplace_back(table.name, table.columns);
    const auto expected = tablesSqliteMakes();
    // Without this, two empty lists would count as a match.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(read, expected);
}

} // namespace
} // namespace trevik
