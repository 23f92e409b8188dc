#pragma once

#include <QByteArray>

namespace trevik {

// Every byte to the descriptor, going on after a short write; a write that takes nothing counts as a full
// disk. False on any failure (errno says which).
bool writeAll(int fd, const QByteArray& bytes);
// The file's contents on the disk. A file system that cannot sync at all (EINVAL) keeps nothing in a cache
// to lose, so that counts as done.
bool syncFile(int fd);

} // namespace trevik
