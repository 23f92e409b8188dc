#pragma once

#include <QString>

struct sqlite3;

namespace trevik {

// Owns one SQLite connection. Every failure raises a CatalogueError carrying SQLite's own message.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens a file that must already exist, read-write; nothing is created.
    static SqliteDatabase openExisting(const QString& fileName);
    // Opens a file that must already exist, for reading only.
    static SqliteDatabase openReadOnly(const QString& fileName);
    // Opens a file that must already exist for reading, taking no lock: a reader beside a session of this
    // process that holds the file exclusively. Whoever uses it must notice a change of the file by other
    // means. Closing any descriptor of a file ends every lock the process holds on it, so a connection
    // opened this way keeps its descriptor, its memory given back, until the process ends.
    static SqliteDatabase openUnlocked(const QString& fileName);
    // Opens a file read-write, creating it when it does not exist.
    static SqliteDatabase openOrCreate(const QString& fileName);
    static SqliteDatabase inMemory();

    // Runs one or more statements that return nothing the caller needs.
    void exec(const QString& sql);
    QString errorMessage() const;
    bool isOpen() const { return m_handle != nullptr; }
    // True when the engine refuses every change: opened for reading, or a file it could only read.
    bool readOnly() const;
    // True between BEGIN and its end: COMMIT, ROLLBACK, or the engine's own rollback after an error
    // such as a full disk, which the connection's owner is not told about otherwise.
    bool inTransaction() const;
    sqlite3* handle() const { return m_handle; }
    void close();

private:
    static SqliteDatabase open(const QString& fileName, int flags);

    sqlite3* m_handle = nullptr;
    bool m_keptOpen = false; // closed at the process's end only
};

} // namespace trevik
