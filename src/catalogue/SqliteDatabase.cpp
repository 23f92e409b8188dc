/*
 * Gives each SQLite handle a single owner. The public openers differ only in file name and flags
 * and meet in open(), which either throws or returns a connection with extended result codes and
 * the name order in place. Moving passes the handle on and leaves null behind, and destruction
 * goes through close(). There a handle marked by openUnlocked joins a process-wide list, while the
 * others go to sqlite3_close_v2.
 */
#include "catalogue/SqliteDatabase.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/NameCollation.h"

#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>
#include <mutex>
#include <utility>
#include <vector>

namespace trevik {

SqliteDatabase::~SqliteDatabase()
{
    close();
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_keptOpen(std::exchange(other.m_keptOpen, false))
{
}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept
{
    // Without this test a self-move would close the very connection it should keep.
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_keptOpen = std::exchange(other.m_keptOpen, false);
    }
    return *this;
}

SqliteDatabase SqliteDatabase::open(const QString& fileName, int flags)
{
    SqliteDatabase db;
    // A connection is only ever used by the thread that opened it, so SQLite's own locking is not needed.
    const int rc =
        sqlite3_open_v2(fileName.toUtf8().constData(), &db.m_handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle holding the detailed message; when it is
        // null, rc is all there is. Both values are read before the throw, because unwinding
        // destroys db and closes the handle.
        const QString cause = db.m_handle ? db.errorMessage() : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db.m_handle ? sqlite3_extended_errcode(db.m_handle) : rc;
        throw CatalogueError(QStringLiteral("Cannot open %1: %2").arg(fileName, cause),
                             catalogueFailureText(fileName, code, cause));
    }
    sqlite3_extended_result_codes(db.m_handle, 1);
    registerNameCollation(db.m_handle);
    return db;
}

SqliteDatabase SqliteDatabase::openExisting(const QString& fileName)
{
    return open(fileName, SQLITE_OPEN_READWRITE);
}

SqliteDatabase SqliteDatabase::openReadOnly(const QString& fileName)
{
    return open(fileName, SQLITE_OPEN_READONLY);
}

SqliteDatabase SqliteDatabase::openUnlocked(const QString& fileName)
{
    // The name goes in encoded, so no character of it is read as a parameter of the URI.
    const QString uri = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                        QStringLiteral("?immutable=1");
    // A file named "a?b.db" arrives here as "a%3Fb.db", so the query part holds immutable=1 alone.
    SqliteDatabase db = open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    db.m_keptOpen = true;
    return db;
}

SqliteDatabase SqliteDatabase::openOrCreate(const QString& fileName)
{
    return open(fileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteDatabase SqliteDatabase::inMemory()
{
    return open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void SqliteDatabase::exec(const QString& sql)
{
    char* error = nullptr;
    // Execution stops at the first failing statement; earlier ones keep their effect unless a
    // surrounding transaction is rolled back.
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : errorMessage();
        sqlite3_free(error);
        throw CatalogueError(message, catalogueFailureText(m_handle));
    }
}

bool SqliteDatabase::inTransaction() const
{
    // Autocommit is off while a transaction is open, hence the comparison with 0.
    return m_handle && sqlite3_get_autocommit(m_handle) == 0;
}

bool SqliteDatabase::readOnly() const
{
    return m_handle && sqlite3_db_readonly(m_handle, "main") == 1;
}

QString SqliteDatabase::errorMessage() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_handle));
}

namespace {

// The connections that must not close before the process ends (openUnlocked).
class KeptOpen
{
public:
    static void keep(sqlite3* handle)
    {
        sqlite3_db_release_memory(handle);
        static KeptOpen kept;
        // Connections of different threads may end up in this one list.
        const std::lock_guard lock(kept.m_mutex);
        kept.m_handles.push_back(handle);
    }
    ~KeptOpen()
    {
        for (sqlite3* handle : m_handles)
            sqlite3_close_v2(handle);
    }

private:
    std::mutex m_mutex;
    std::vector<sqlite3*> m_handles;
};

} // namespace

void SqliteDatabase::close()
{
    if (!m_handle)
        return;
    // Both members are reset as they are read, so a second close() does nothing.
    if (std::exchange(m_keptOpen, false))
        KeptOpen::keep(std::exchange(m_handle, nullptr));
    else
        sqlite3_close_v2(std::exchange(m_handle, nullptr));
}

} // namespace trevik
