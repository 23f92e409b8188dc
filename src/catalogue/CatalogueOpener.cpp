#include "catalogue/CatalogueOpener.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trevik {
namespace {

constexpr int kListedItems = 8;

[[noreturn]] void refuse(const QString& file, const QString& cause)
{
    throw CatalogueOpenError(
        QStringLiteral("The catalogue %1 cannot be opened: %2.").arg(QDir::toNativeSeparators(file), cause));
}

QString causeOf(int code, const QString& engineMessage)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("it is in use by another program");
    case SQLITE_NOTADB:
        return QStringLiteral("the file is not an SQLite database");
    case SQLITE_CORRUPT:
        return QStringLiteral("the file is damaged");
    default:
        return engineMessage;
    }
}

// A change writes the file and a journal beside it. Asked with the rights the engine will meet: the
// effective user's, and none on a read-only mount.
bool writable(const QString& path)
{
#ifdef Q_OS_UNIX
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

QString listed(const QStringList& missing)
{
    QString text = missing.mid(0, kListedItems).join(QStringLiteral(", "));
    if (missing.size() > kListedItems)
        text += QStringLiteral(" and %1 more").arg(missing.size() - kListedItems);
    return text;
}

} // namespace

SqliteDatabase CatalogueOpener::openExclusive(const QString& catalogueFile, Verify verify)
{
    const QFileInfo info(catalogueFile);
    if (!info.dir().exists())
        refuse(catalogueFile, QStringLiteral("the folder %1 does not exist")
                                  .arg(QDir::toNativeSeparators(info.absolutePath())));
    if (!info.exists())
        refuse(catalogueFile, QStringLiteral("the file does not exist"));
    if (!info.isFile())
        refuse(catalogueFile, QStringLiteral("it is not a file"));
    // SQLite would take an empty file for a new database and write its header into it.
    if (info.size() == 0)
        refuse(catalogueFile, QStringLiteral("the file is empty"));

    // Browsing only reads: a catalogue that cannot be written (a read-only share or mount) is opened for
    // reading, and the one change, the diagnosis's, is refused beforehand.
    SqliteDatabase db;
    try {
        db = writable(catalogueFile) && writable(info.absolutePath())
                 ? SqliteDatabase::openExisting(catalogueFile)
                 : SqliteDatabase::openReadOnly(catalogueFile);
    } catch (const CatalogueError& error) {
        refuse(catalogueFile, error.message());
    }
    sqlite3_busy_timeout(db.handle(), 0);

    // In exclusive locking mode the lock taken by this first transaction is kept until the connection
    // closes, so no other process can read the catalogue meanwhile. A catalogue opened for reading keeps
    // the shared lock of its first read instead: others may read it too, but nobody changes it meanwhile.
    const char* const begin = db.readOnly() ? "BEGIN" : "BEGIN EXCLUSIVE";
    for (const char* step : {"PRAGMA locking_mode=EXCLUSIVE", begin, "SELECT count(*) FROM sqlite_master"}) {
        const int rc = sqlite3_exec(db.handle(), step, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            refuse(catalogueFile, causeOf(sqlite3_extended_errcode(db.handle()), db.errorMessage()));
    }
    QStringList missing;
    try {
        if (verify == Verify::TablesAndColumns)
            missing = CatalogueSchema::missingItems(db.handle());
    } catch (const CatalogueError& error) {
        refuse(catalogueFile, causeOf(sqlite3_extended_errcode(db.handle()), error.message()));
    }
    // Ending the transaction without a commit guarantees nothing is written; the lock stays.
    if (sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        refuse(catalogueFile, db.errorMessage());
    if (!missing.isEmpty())
        refuse(catalogueFile, QStringLiteral("it lacks %1").arg(listed(missing)));
    return db;
}

} // namespace trevik
