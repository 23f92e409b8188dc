#pragma once

#include <QFile>
#include <QString>

namespace trevik {

// Opens path for reading only when it is a regular file (links followed). A FIFO would block the open
// until some writer came, and a device can be endless or act on being opened, so neither is read. The
// type is checked on the open descriptor, so the name cannot be swapped between check and use.
// On failure, reason (when given) says why in a few words.
bool openRegularFile(QFile& file, const QString& path, QString* reason = nullptr);

} // namespace trevik
