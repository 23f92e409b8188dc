#include "catalogue/QueryResult.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/SqliteStatement.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <sqlite3.h>

namespace trevik {
namespace {

// The statement is rewound first, so that the session can run it again. The user reads the file and the
// text of causeKey.
[[noreturn]] void stopReading(SqliteStatement& statement, const QString& why, const QString& file,
                              const QString& causeKey)
{
    statement.reset();
    throw CatalogueError(why, catalogueFailureText(file, causeKey));
}

} // namespace

ColumnIndex::ColumnIndex(const QStringList& names) : m_names(names)
{
    // The first of two equal names wins, as the original engine's field lookup did.
    for (int i = int(names.size()) - 1; i >= 0; --i) {
        m_exact.insert(names.at(i), i);
        m_folded.insert(names.at(i).toCaseFolded(), i);
    }
}

int ColumnIndex::find(const QString& name) const
{
    // A view reads every cell by name: over a few columns, comparing names costs less than hashing one.
    if (m_names.size() <= kScannedColumns) {
        // Compared as plain code units: the general comparison of two texts costs more than the scan.
        const auto at = std::find_if(m_names.cbegin(), m_names.cend(), [&name](const QString& column) {
            return column.size() == name.size() &&
                   std::memcmp(column.constData(), name.constData(), size_t(name.size()) * sizeof(QChar)) == 0;
        });
        if (at != m_names.cend())
            return int(at - m_names.cbegin());
    } else if (const auto exact = m_exact.constFind(name); exact != m_exact.constEnd()) {
        return exact.value();
    }
    return m_folded.value(name.toCaseFolded(), -1);
}

void QueryResult::giveBlocksTo(QueryResult& spare)
{
    // Larger blocks go back to the allocator: a slot that once read a long list must not hold it.
    constexpr size_t kKeptCells = 1024;
    constexpr size_t kKeptText = 16 * 1024;
    if (m_cells.capacity() == 0 || m_cells.capacity() > kKeptCells || m_texts.capacity() > kKeptText ||
        spare.m_cells.capacity() != 0)
        return;
    spare.m_cells = std::move(m_cells);
    spare.m_texts = std::move(m_texts);
    spare.m_cells.clear();
    spare.m_texts.clear();
    m_cells = {};
    m_texts = {};
}

QueryResult QueryResult::read(SqliteStatement& statement, std::shared_ptr<const ColumnIndex> columns,
                              QueryResult& spare, const QString& file)
{
    QueryResult result;
    result.m_cells = std::exchange(spare.m_cells, {});
    result.m_texts = std::exchange(spare.m_texts, {});
    result.m_cells.clear();
    result.m_texts.clear();
    result.m_columns = std::move(columns);
    result.m_file = file;
    const int width = result.columnCount();
    // Growing from nothing would copy a list of tens of rows several times; a single-row look-up, the
    // commonest statement, stays within small blocks the allocator hands out cheaply.
    result.m_cells.reserve(size_t(width) * 16);
    result.m_texts.reserve(512);
    while (statement.step()) {
        if (result.m_rowCount == kMaxRows)
            stopReading(statement,
                        QStringLiteral("The catalogue is damaged: a query gave more than %1 rows, "
                                       "more than any screen shows, and was stopped (in \"%2\")")
                            .arg(kMaxRows)
                            .arg(statement.sql().simplified()),
                        file, QStringLiteral("strCatalogueDamaged"));
        for (int c = 0; c < width; ++c) {
            Cell cell;
            const int type = statement.columnType(c);
            switch (type) {
            case SQLITE_INTEGER:
                cell.kind = Cell::Integer;
                cell.integer = statement.columnInt64(c);
                break;
            case SQLITE_FLOAT:
                cell.kind = Cell::Real;
                cell.real = statement.columnDouble(c);
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const QByteArrayView bytes = statement.columnBytes(c, type);
                if (qsizetype(result.m_texts.size()) + bytes.size() >
                    qsizetype(std::numeric_limits<quint32>::max()))
                    stopReading(statement,
                                QStringLiteral("The result of \"%1\" is too large to read")
                                    .arg(statement.sql().simplified()),
                                file, QStringLiteral("strCatalogueTooLarge"));
                cell.kind = Cell::Text;
                cell.text.offset = quint32(result.m_texts.size());
                cell.text.size = quint32(bytes.size());
                result.m_texts.append(bytes.data(), size_t(bytes.size()));
                break;
            }
            default:
                cell.integer = 0;
                break;
            }
            result.m_cells.push_back(cell);
        }
        ++result.m_rowCount;
    }
    statement.reset();
    return result;
}

QByteArrayView QueryResult::textOf(const Cell& cell) const
{
    return QByteArrayView(m_texts.data() + cell.text.offset, cell.text.size);
}

} // namespace trevik
