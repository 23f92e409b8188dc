#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

namespace trevik {

class SqliteStatement;

// Column names of a statement's result, found in any letter case.
class ColumnIndex
{
public:
    explicit ColumnIndex(const QStringList& names);
    // -1 when there is no such column.
    int find(const QString& name) const;
    const QStringList& names() const { return m_names; }

private:
    static constexpr qsizetype kScannedColumns = 16;
    QStringList m_names;
    QHash<QString, int> m_exact;
    QHash<QString, int> m_folded;
};

// One value as the catalogue stored it. Texts live in the result's byte store, so walking a large
// result costs no allocation per cell.
struct Cell
{
    enum Kind : unsigned char { Null, Integer, Real, Text };
    struct TextSpan
    {
        quint32 offset;
        quint32 size;
    };
    Kind kind = Null;
    union {
        qint64 integer;
        double real;
        TextSpan text;
    };
};

// Every row of one statement, read at once so that the record count is known and later statements on
// other slots never disturb it.
class QueryResult
{
public:
    // More rows than any screen lists: a result that reaches it comes from an endless view or a runaway
    // statement, and is stopped there instead of filling memory until the time bound.
    static constexpr int kMaxRows = 500000;

    QueryResult() = default;
    // Steps the (bound) statement to its end, into the blocks spare holds (spare is left without them);
    // a CatalogueError after kMaxRows rows. The errors, and those of the values read, name file.
    static QueryResult read(SqliteStatement& statement, std::shared_ptr<const ColumnIndex> columns,
                            QueryResult& spare, const QString& file);
    // Hands this result's blocks to spare when they are small and spare has none, so the next result
    // of a slot, mostly a look-up of a row or two, needs no allocation.
    void giveBlocksTo(QueryResult& spare);

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columns ? int(m_columns->names().size()) : 0; }
    const ColumnIndex* columns() const { return m_columns.get(); }
    // The catalogue file the rows come from.
    const QString& file() const { return m_file; }
    const Cell& cell(int row, int column) const
    {
        return m_cells[size_t(row) * size_t(columnCount()) + size_t(column)];
    }
    QByteArrayView textOf(const Cell& cell) const;

private:
    std::shared_ptr<const ColumnIndex> m_columns;
    QString m_file;
    std::vector<Cell> m_cells;
    std::string m_texts;
    int m_rowCount = 0;
};

} // namespace trevik
