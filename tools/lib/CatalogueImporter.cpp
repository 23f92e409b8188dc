/*
 * Loads a folder of CSV files into the catalogue tables of the same names, inside one transaction.
 * import() lists the files and opens the catalogue, then runs one FileImport per file in name
 * order; each looks up its table's column kinds, matches the header against them, then converts
 * and inserts record by record. Bad input surfaces as an ImportError thrown by fail(), and
 * import() rolls back before passing it on. Progress is the bytes of the finished files plus the
 * reader's position in the current one.
 */
#include "lib/CatalogueImporter.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueOpener.h"
#include "lib/CsvReader.h"
#include "catalogue/SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace trevik {
namespace {

enum class ColumnKind { Integer, Number, Text };

// Makes a name usable as an SQL identifier, which cannot be bound as a parameter: a"b becomes
// "a""b".
QString quoted(const QString& identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

struct TableColumn
{
    QString name;
    ColumnKind kind;
};

// Classes the declared types by what they contain, INT first: INTEGER gives Integer, VARCHAR(20)
// or no type gives Text, NUMERIC gives Number. An unknown table yields no rows and so an empty
// list, which run() takes to mean that the table does not exist.
std::vector<TableColumn> columnsOf(sqlite3* db, const QString& table)
{
    SqliteStatement statement(
        db, QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?) ORDER BY cid"));
    statement.bind({table});
    std::vector<TableColumn> columns;
    while (statement.step()) {
        const QString type = QString::fromUtf8(statement.columnBytes(1));
        const ColumnKind kind = type.contains(QLatin1String("INT")) ? ColumnKind::Integer
                                : type.contains(QLatin1String("CHAR")) ||
                                        type.contains(QLatin1String("TEXT")) ||
                                        type.contains(QLatin1String("CLOB")) || type.isEmpty()
                                    ? ColumnKind::Text
                                    : ColumnKind::Number;
        columns.push_back({QString::fromUtf8(statement.columnBytes(0)), kind});
    }
    return columns;
}

// Text passes unchanged, spaces and emptiness included; the other kinds are trimmed first. "12.5"
// gives 12.5 for Number but sets ok to false for Integer. An empty number is a null value with ok
// still true, so the caller must test ok and not the value.
QVariant valueFor(const QString& text, ColumnKind kind, bool& ok)
{
    ok = true;
    if (kind == ColumnKind::Text)
        return text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QVariant();
    // Number columns try a whole number first too, so a long one that fits 64 bits keeps all its
    // digits instead of being rounded to a double.
    const qlonglong whole = trimmed.toLongLong(&ok);
    if (ok)
        return whole;
    if (kind == ColumnKind::Integer)
        return QVariant();
    const double real = trimmed.toDouble(&ok);
    return ok ? QVariant(real) : QVariant();
}

class FileImport
{
public:
    FileImport(sqlite3* db, const QFileInfo& file) : m_db(db), m_file(file) {}

    qint64 run(const std::function<void(qsizetype)>& progress)
    {
        QFile input(m_file.absoluteFilePath());
        if (!input.open(QIODevice::ReadOnly))
            fail(0, 0, input.errorString());
        CsvReader reader(input.readAll());
        const std::vector<TableColumn> tableColumns = columnsOf(m_db, m_file.completeBaseName());
        if (tableColumns.empty())
            fail(0, 0, QStringLiteral("the catalogue has no table %1").arg(m_file.completeBaseName()));
        std::optional<CsvReader::Error> error;
        const std::optional<QStringList> header = reader.next(error);
        // next() returns nothing both for bad input and for an empty file, so error has to be
        // looked at first.
        if (error)
            fail(error->line, error->field, error->cause);
        if (!header)
            fail(0, 0, QStringLiteral("the file is empty; the first line must name the columns"));
        // The header's order, not the table's, governs the INSERT and the values bound to it.
        // Table columns that the header leaves out get their default.
        std::vector<TableColumn> columns = headerColumns(*header, tableColumns);

        QStringList names;
        QStringList places;
        for (const TableColumn& column : columns) {
            names.append(quoted(column.name));
            places.append(QStringLiteral("?"));
        }
        SqliteStatement insert(m_db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(quoted(m_file.completeBaseName()), names.join(QLatin1Char(',')),
                                              places.join(QLatin1Char(','))));
        qint64 rows = 0;
        while (const std::optional<QStringList> record = reader.next(error)) {
            // CsvReader hands back a blank line as one empty field, which would fail the count
            // check below in a table with more columns.
            if (record->size() == 1 && record->first().isEmpty())
                continue; // a blank line
            if (record->size() != qsizetype(columns.size()))
                fail(reader.recordLine(), 0,
                     QStringLiteral("%1 fields where the header has %2")
                         .arg(record->size())
                         .arg(columns.size()));
            QVariantList values;
            for (size_t i = 0; i < columns.size(); ++i) {
                bool ok = false;
                values.append(valueFor(record->at(qsizetype(i)), columns[i].kind, ok));
                if (!ok)
                    fail(reader.recordLine(), int(i) + 1,
                         QStringLiteral("\"%1\" is not %2")
                             .arg(record->at(qsizetype(i)).left(40), columns[i].kind == ColumnKind::Integer
                                                                         ? QStringLiteral("a whole number")
                                                                         : QStringLiteral("a number")),
                         columns[i].name);
            }
            try {
                insert.bind(values);
                insert.step();
            } catch (const CatalogueError& engine) {
                // Thrown again as an ImportError, the engine's message gains the file name and the
                // line.
                fail(reader.recordLine(), 0, engine.message());
            }
            ++rows;
            if (rows % 1024 == 0)
                progress(reader.position());
        }
        // The loop ends on bad input just as it does at the end of the file; without this test a
        // file broken halfway would count as complete.
        if (error)
            fail(error->line, error->field, error->cause);
        // For a file with fewer than 1024 rows this is the only report.
        progress(reader.position());
        return rows;
    }

private:
    std::vector<TableColumn> headerColumns(const QStringList& header,
                                           const std::vector<TableColumn>& tableColumns)
    {
        std::vector<TableColumn> columns;
        for (qsizetype i = 0; i < header.size(); ++i) {
            // Names match in any letter case, and the table's own spelling is what goes into the
            // SQL.
            const QString name = header.at(i).trimmed();
            const auto found =
                std::find_if(tableColumns.begin(), tableColumns.end(), [&](const TableColumn& column) {
                    return column.name.compare(name, Qt::CaseInsensitive) == 0;
                });
            if (found == tableColumns.end())
                fail(
                    1, int(i) + 1,
                    QStringLiteral("the table %1 has no column \"%2\"").arg(m_file.completeBaseName(), name));
            columns.push_back(*found);
        }
        return columns;
    }

    [[noreturn]] void fail(int line, int field, const QString& cause, const QString& column = QString()) const
    {
        QString where = m_file.fileName();
        if (line > 0)
            where += QStringLiteral(", line %1").arg(line);
        if (field > 0)
            where += column.isEmpty() ? QStringLiteral(", column %1").arg(field)
                                      : QStringLiteral(", column %1 (%2)").arg(field).arg(column);
        throw ImportError(QStringLiteral("%1: %2").arg(where, cause));
    }

    sqlite3* m_db;
    QFileInfo m_file;
};

} // namespace

qint64 CatalogueImporter::import(const QString& catalogueFile, const QString& folder,
                                 const Progress& progress)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw ImportError(QStringLiteral("The folder %1 does not exist").arg(folder));
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.csv"), QStringLiteral("*.CSV")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw ImportError(QStringLiteral("The folder %1 holds no TABLE.csv file").arg(folder));
    qint64 total = 0;
    for (const QFileInfo& file : files)
        total += file.size();

    // The folder is checked before this, so a wrong path fails without the catalogue being opened.
    SqliteDatabase db = CatalogueOpener::openExclusive(catalogueFile, CatalogueOpener::Verify::Nothing);
    db.exec(QStringLiteral("BEGIN"));
    qint64 rows = 0;
    qint64 before = 0;
    try {
        for (const QFileInfo& file : files) {
            const QString table = file.completeBaseName();
            rows += FileImport(db.handle(), file).run([&](qsizetype done) {
                if (progress)
                    progress(before + done, total, table);
            });
            before += file.size();
        }
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // Exceptions from the progress callback arrive here as well, so a caller that throws from
        // it ends the import with its rows undone.
        db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    return rows;
}

} // namespace trevik
