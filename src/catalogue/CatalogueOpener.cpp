#include "catalogue/CatalogueOpener.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueSchema.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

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
    case SQLITE_READONLY:
        return QStringLiteral("the file cannot be written");
    default:
        return engineMessage;
    }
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

    SqliteDatabase db;
    try {
        db = SqliteDatabase::openExisting(catalogueFile);
    } catch (const CatalogueError& error) {
        refuse(catalogueFile, error.message());
    }
    if (sqlite3_db_readonly(db.handle(), "main") == 1)
        refuse(catalogueFile, QStringLiteral("the file cannot be written"));
    sqlite3_busy_timeout(db.handle(), 0);

    // In exclusive locking mode the lock taken by this first transaction is kept until the connection
    // closes, so no other process can read the catalogue meanwhile.
    for (const char* step : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE"}) {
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
