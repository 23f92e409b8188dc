/*
 * Works out a per-user folder path as text, without checking that it exists.
 */
#include "app/UserFolder.h"

#include <QDir>

namespace trevik {

QString userFolder(const char* variable, QStandardPaths::StandardLocation location, const QString& underHome)
{
    QString folder = qEnvironmentVariable(variable);
    // A variable set to an empty text counts as unset.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty())
        folder = QDir::home().filePath(underHome);
    return folder;
}

} // namespace trevik
