/*
 * Finds the key setting for a terminal tool and checks only that it exists, not what it holds. The
 * path comes from the current program paths; when nothing is there, the error also names the demo
 * folder, worked out from the tool's own place.
 */
#include "lib/ToolFlxKey.h"

#include "app/ProgramPaths.h"
#include "app/TrevikError.h"
#include "loading/FlxKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trevik {

QString toolFlxKeyFile()
{
    const QString file = flxKeyFile(programPaths());
    if (QFileInfo::exists(file))
        return file;
    // The run command writes the demo's folder beside the build's bin folder.
    const QString demo =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../demo-home"));
    throw TrevikError(
        QStringLiteral("FLX key setting %1: the file does not exist; name the program folder with "
                       "--home DIR (the demo's is %2, which scripts/run.sh writes)")
            .arg(file, QDir::toNativeSeparators(demo)));
}

} // namespace trevik
