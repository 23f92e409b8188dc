/*
 * Reads the start of an open database through SQLite's own file object and pairs its hash with the
 * file's size and time of last change. A failure on the way returns the default identity, whose
 * size of -1 makes valid() false.
 */
#include "views/CatalogueIdentity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <sqlite3.h>

namespace trevik {

CatalogueIdentity CatalogueIdentity::of(sqlite3* connection)
{
    CatalogueIdentity identity;
    sqlite3_file* file = nullptr;
    const char* name = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!name || sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods)
        return identity;
    const QFileInfo info(QString::fromUtf8(name));
    QByteArray page(4096, '\0');
    const int read = file->pMethods->xRead(file, page.data(), int(page.size()), 0);
    // A file under 4096 bytes gives a short read, which is accepted: the rest of the buffer is
    // zeros, so the hash stays repeatable.
    if ((read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ) || !info.exists())
        return identity;
    identity.header = QCryptographicHash::hash(page, QCryptographicHash::Sha1);
    identity.size = info.size();
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    return identity;
}

} // namespace trevik
