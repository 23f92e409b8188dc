#pragma once

#include <QByteArray>
#include <QString>

namespace trevik {

// What tells one catalogue file from another, or from itself after a change: its size, its time of last
// change and a checksum of its first page (where SQLite counts every change it writes).
struct CatalogueIdentity
{
    qint64 size = -1;
    qint64 modified = 0; // milliseconds since the epoch
    QByteArray header;   // SHA-1 of the first 4096 bytes

    // size -1 when the file cannot be read.
    static CatalogueIdentity of(const QString& file);
    bool valid() const { return size >= 0; }
    bool operator==(const CatalogueIdentity&) const = default;
};

} // namespace trevik
