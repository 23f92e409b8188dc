/*
 * Works out which tables and columns a catalogue lacks by comparing it with the program's own SQL
 * script. The script is reduced to table and column names by a small text reader, once, and the
 * list is kept for later calls. missingItems then asks the connected database for its names and
 * looks up each expected one, with both sides case-folded.
 */
#include "catalogue/CatalogueSchema.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/SqliteStatement.h"

#include <QFile>
#include <QSet>

namespace trevik {
namespace {

// Steps the statement to its end and copies the first column of each row, so the names outlive the
// statement's next run.
QStringList readNames(SqliteStatement& statement, const QVariantList& values = {})
{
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

// Views count as tables here, so a view with the expected name and columns satisfies the check.
const QString kTablesQuery = QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                            "AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
const QString kColumnsQuery = QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid");

// Commas and parentheses inside comments would upset the splitting in definitionColumns, so
// comments go first. Quotes are not tracked: the script must not hold "--" inside a literal.
QString withoutComments(const QString& sql)
{
    QString result;
    for (const QStringView line : QStringView(sql).split(QLatin1Char('\n'))) {
        const qsizetype comment = line.indexOf(QLatin1String("--"));
        result += (comment < 0 ? line : line.left(comment));
        // The line break is put back so that words on neighbouring lines stay apart.
        result += QLatin1Char('\n');
    }
    return result;
}

// The column names of a table's definition, from just after its "(": the first word of each part
// between top-level commas, constraints left out; ends at the matching ")".
QStringList definitionColumns(QStringView sql)
{
    static const QStringList constraints = {QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                            QStringLiteral("CHECK"), QStringLiteral("FOREIGN"),
                                            QStringLiteral("CONSTRAINT")};
    QStringList columns;
    const auto addPart = [&](QStringView part) {
        part = part.trimmed();
        qsizetype end = 0;
        // Stopping at "(" as well as at a space makes "CHECK(A > 0)" yield "CHECK", which the
        // constraint list then leaves out.
        while (end < part.size() && !part[end].isSpace() && part[end] != QLatin1Char('('))
            ++end;
        const QString word = part.left(end).toString();
        if (!word.isEmpty() && !constraints.contains(word, Qt::CaseInsensitive))
            columns.append(word);
    };
    // The table's own "(" is already behind, hence depth 1. In "A INTEGER, B NUMERIC(10,2))" the
    // comma in "(10,2)" is met at depth 2 and skipped; the last ")" brings depth to 0 and adds B,
    // giving A and B.
    int depth = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < sql.size() && depth > 0; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth == 0)
            addPart(sql.mid(start, i - start));
        else if (c == QLatin1Char(',') && depth == 1) {
            addPart(sql.mid(start, i - start));
            start = i + 1;
        }
    }
    return columns;
}

// The script is the program's own and keeps to plain "CREATE TABLE name (column type ..., ...)"
// statements; reading them here spares every start the cost of running the script in SQLite (a test
// holds this reading to what SQLite makes of the script).
std::vector<CatalogueSchema::Table> tablesOfScript()
{
    static const QLatin1String createTable("CREATE TABLE ");
    const QString sql = withoutComments(CatalogueSchema::sql());
    std::vector<CatalogueSchema::Table> tables;
    // The search is case-sensitive and expects one space between the words. Everything from there
    // to the "(" becomes the name, so a clause such as "IF NOT EXISTS" would end up in it.
    for (qsizetype at = sql.indexOf(createTable); at >= 0; at = sql.indexOf(createTable, at)) {
        const qsizetype open = sql.indexOf(QLatin1Char('('), at);
        if (open < 0)
            break;
        const QString name = sql.mid(at + createTable.size(), open - at - createTable.size()).trimmed();
        tables.push_back({name, definitionColumns(QStringView(sql).mid(open + 1))});
        // Moving on to the "(" keeps the next search from finding the same statement again.
        at = open;
    }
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
    // Read on the first call only; if sql() throws, the list stays unset and the next call tries
    // again.
    static const std::vector<Table> tables = tablesOfScript();
    return tables;
}

QStringList CatalogueSchema::missingItems(sqlite3* db)
{
    SqliteStatement tablesQuery(db, kTablesQuery);
    const QSet<QString> present = folded(readNames(tablesQuery));
    // One statement for every table: preparing it costs more than running it.
    SqliteStatement columnsQuery(db, kColumnsQuery);
    QStringList missing;
    for (const Table& table : tables()) {
        if (!present.contains(table.name.toCaseFolded())) {
            missing.append(QStringLiteral("table %1").arg(table.name));
            // A missing table is reported once, without a line for each of its columns.
            continue;
        }
        const QSet<QString> columns = folded(readNames(columnsQuery, {table.name}));
        for (const QString& column : table.columns) {
            if (!columns.contains(column.toCaseFolded()))
                missing.append(QStringLiteral("column %1.%2").arg(table.name, column));
        }
    }
    return missing;
}

} // namespace trevik
