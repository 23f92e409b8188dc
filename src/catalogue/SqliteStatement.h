#pragma once

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>
#include <QVariantList>
#include <chrono>

struct sqlite3;
struct sqlite3_stmt;

namespace trevik {

// One prepared statement. Values are always bound, never joined into the text; errors raise a
// CatalogueError that quotes the statement. A run (from its first step until it is done or reset) may
// last at most timeLimit(); a catalogue whose query runs longer (a table replaced by an endless view,
// say) is stopped there and reported as damaged, so no list or tool waits for ever. The bound is for
// what never ends, far above the longest read of a large catalogue on a slow machine; an endless list
// is stopped sooner, by the rows a screen reads (QueryResult).
class SqliteStatement
{
public:
    // kDefaultTimeLimit, or the milliseconds of TREVIK_STATEMENT_LIMIT_MS.
    static std::chrono::milliseconds timeLimit();
    static void setTimeLimit(std::chrono::milliseconds limit);
    static constexpr std::chrono::milliseconds kDefaultTimeLimit{30000};

    // A text holding more than one statement is refused, so a value can never smuggle in a second one.
    SqliteStatement(sqlite3* db, const QString& sql, bool keptLong = false);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Rewinds the statement and binds values to its "?" places in order; the count must match.
    void bind(const QVariantList& values);
    // True while a row is available.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    int columnType(int column) const;
    qint64 columnInt64(int column) const;
    double columnDouble(int column) const;
    // Text or blob bytes, valid until the next step; may contain NULs. type is columnType(column) when known.
    QByteArrayView columnBytes(int column, int type = 0) const;
    bool readOnly() const;
    const QString& sql() const { return m_sql; }

private:
    [[noreturn]] void fail(const QString& what) const;
    static int overTime(void* statement);

    QElapsedTimer m_run; // since the first step of this run

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    QString m_sql;
};

} // namespace trevik
