#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace trevik {

// What tells one catalogue file from another, or from itself after a change: its size, its time of last
// change and a checksum of its first page (where SQLite counts every change it writes). The page is read
// through a connection's own descriptor: opening and closing another one would end the session's lock.
struct CatalogueIdentity
{
    qint64 size = -1;
    qint64 modified = 0; // milliseconds since the epoch
    QByteArray header;   // SHA-1 of the first 4096 bytes

    // The identity of the main file of a connection; size -1 when it cannot be read.
    static CatalogueIdentity of(sqlite3* connection);
    bool valid() const { return size >= 0; }
    bool operator==(const CatalogueIdentity&) const = default;
};

} // namespace trevik
