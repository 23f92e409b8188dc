/*
 * Prepares, binds, steps and reads one SQLite statement under a time limit. The usual order is
 * bind, step until it returns false, with the column readers used after each true, then reset.
 * While a step runs, SQLite calls overTime at intervals, and a true answer there ends the step
 * with SQLITE_INTERRUPT. Failures go through fail, which throws with the statement's text. The
 * limit is shared by the statements of the whole process.
 */
#include "catalogue/SqliteStatement.h"

#include "catalogue/CatalogueError.h"

#include <sqlite3.h>
#include <utility>

namespace trevik {
namespace {

// The progress handler looks at the clock every this many engine instructions (a few microseconds).
constexpr int kInstructionsPerCheck = 1000;

std::chrono::milliseconds initialTimeLimit()
{
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("TREVIK_STATEMENT_LIMIT_MS", &ok);
    // Text that is not a number, 0 and negative values fall back to the default.
    return ok && fromEnvironment > 0 ? std::chrono::milliseconds(fromEnvironment)
                                     : SqliteStatement::kDefaultTimeLimit;
}

std::chrono::milliseconds& currentTimeLimit()
{
    // Set on first use, so the environment is read once; setTimeLimit replaces the value
    // afterwards.
    static std::chrono::milliseconds limit = initialTimeLimit();
    return limit;
}

bool damagedFile(int code)
{
    // Extended codes keep the primary code in the low byte: 267 is 11 + 256, and 267 & 0xff gives
    // 11, SQLITE_CORRUPT.
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// Decides whether anything follows the first statement. "SELECT 1; " passes, but a comment after
// the semicolon counts as more text and is refused.
bool onlyBlanks(const char* tail)
{
    while (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';')
        ++tail;
    return *tail == '\0';
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql, bool keptLong) : m_db(db), m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const unsigned flags = keptLong ? SQLITE_PREPARE_PERSISTENT : 0;
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), flags, &m_statement, &tail) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(db)));
    // Text with only blanks or comments prepares without an error and leaves a null statement.
    if (!m_statement)
        fail(QStringLiteral("empty statement"));
    if (tail && !onlyBlanks(tail)) {
        // A constructor that throws never runs its destructor, so the statement has to be
        // finalized here.
        sqlite3_finalize(std::exchange(m_statement, nullptr));
        fail(QStringLiteral("only one statement may be run at a time"));
    }
}

SqliteStatement::~SqliteStatement()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)), m_sql(std::move(other.m_sql))
{
}

std::chrono::milliseconds SqliteStatement::timeLimit()
{
    return currentTimeLimit();
}

void SqliteStatement::setTimeLimit(std::chrono::milliseconds limit)
{
    currentTimeLimit() = limit;
}

int SqliteStatement::overTime(void* statement)
{
    const auto* self = static_cast<const SqliteStatement*>(statement);
    // Read at each check, so a changed limit also applies to a run already under way.
    return std::chrono::nanoseconds(self->m_run.nsecsElapsed()) > currentTimeLimit();
}

void SqliteStatement::fail(const QString& what) const
{
    // The statement is for the log; the user reads the file and the cause behind the engine's last result.
    throw CatalogueError(QStringLiteral("%1 (in \"%2\")").arg(what, m_sql.simplified()),
                         catalogueFailureText(m_db));
}

void SqliteStatement::bind(const QVariantList& values)
{
    // SQLite refuses to bind to a statement in the middle of a run, so the rewind comes first. It
    // keeps the old values, which is why they are cleared separately.
    reset();
    sqlite3_clear_bindings(m_statement);
    const int expected = sqlite3_bind_parameter_count(m_statement);
    if (expected != values.size())
        fail(QStringLiteral("the statement takes %1 values but %2 were given")
                 .arg(expected)
                 .arg(values.size()));
    for (int i = 0; i < expected; ++i) {
        const QVariant& value = values.at(i);
        // SQLite numbers its parameters from 1, the list from 0.
        const int place = i + 1;
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_statement, place);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Long:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(m_statement, place, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_statement, place, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes before returning; the local array
                // is gone by the time the statement is stepped.
                rc = sqlite3_bind_blob64(m_statement, place, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            // Types not listed above are bound as the text QVariant converts them to.
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text64(m_statement, place, text.constData(), sqlite3_uint64(text.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
}

bool SqliteStatement::step()
{
    // A statement is busy from its first step until it finishes or is reset, so the clock starts
    // once per run. The time a caller spends between rows counts towards the limit too.
    if (!sqlite3_stmt_busy(m_statement))
        m_run.start();
    // The handler belongs to the connection; it is set for this step only, since steps never nest.
    sqlite3_progress_handler(m_db, kInstructionsPerCheck, &SqliteStatement::overTime, this);
    const int rc = sqlite3_step(m_statement);
    // Removed at once, so that the connection does not keep a pointer to a statement that may be
    // destroyed before it.
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Code and message are taken before the reset, since later calls on the connection can
    // overwrite them.
    const int code = sqlite3_extended_errcode(m_db);
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_statement);
    // An interrupt can have another source, so the elapsed time is checked before the limit is
    // blamed. A limit of 1500 ms is reported as 1.5 s.
    if (rc == SQLITE_INTERRUPT && std::chrono::nanoseconds(m_run.nsecsElapsed()) > currentTimeLimit())
        fail(QStringLiteral("The catalogue is damaged: a query ran for more than %1 s and was stopped")
                 .arg(double(currentTimeLimit().count()) / 1000.0));
    if (damagedFile(code))
        fail(QStringLiteral("The catalogue file is damaged and needs to be restored from a copy (%1)")
                 .arg(message));
    fail(message);
}

void SqliteStatement::reset()
{
    // The return value only repeats the error of the last step, which step has already thrown.
    sqlite3_reset(m_statement);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

int SqliteStatement::columnType(int column) const
{
    return sqlite3_column_type(m_statement, column);
}

qint64 SqliteStatement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::columnDouble(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QByteArrayView SqliteStatement::columnBytes(int column, int type) const
{
    // SQLite's type codes start at 1, so 0 can stand for "not known".
    if (type == 0)
        type = sqlite3_column_type(m_statement, column);
    const void* data = type == SQLITE_BLOB
                           ? sqlite3_column_blob(m_statement, column)
                           : static_cast<const void*>(sqlite3_column_text(m_statement, column));
    // The length is asked for after the data, because reading a value as text may convert it: the
    // integer 42 becomes "42", 2 bytes. A NULL column gives a null pointer and length 0.
    return QByteArrayView(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, column));
}

bool SqliteStatement::readOnly() const
{
    return sqlite3_stmt_readonly(m_statement) != 0;
}

} // namespace trevik
