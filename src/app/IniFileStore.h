#pragma once

#include <QByteArray>
#include <QString>

namespace trevik {

struct IniFileContents
{
    enum State { Missing, Read, Unreadable } state = Missing;
    QByteArray bytes;
};

IniFileContents readIniFile(const QString& fileName);

// Replaces the whole file through a temporary file in its folder, synced to the disk before a rename, so
// that a crash or a full disk leaves either the whole new contents or the old ones; the file keeps its
// permissions, and a link keeps pointing at it. Never creates the folder. A file with no write permission
// at all counts as read-only even for a user the system would let through, as the read-only attribute
// does on Windows. Throws IniWriteError, the file as it was, when any step fails.
void replaceIniFile(const QString& fileName, const QByteArray& bytes);

} // namespace trevik
